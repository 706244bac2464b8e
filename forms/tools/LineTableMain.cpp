// Writes the module's line table: every printed line of the forms' member tables (the FORM_LINE
// rows beside the members), with its number, field, how its amount reads, and its words with the
// translation context where the module's catalogue holds them. The build puts the table beside
// the module, so that a program reads the lines of the module it loads, not of its own sources.
//
//     skprov_linetable OUTPUT.json

#include "HostTypes.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QString>

#include <cstddef>
#include <cstdio>
#include <iterator>

namespace {

enum class Show { Value, Rate, Count };

struct Line {
    const char* line;
    const char* field;
    Show show;
    const char* context;
    const char* words;
};

// A row's words are QT_TRANSLATE_NOOP(context, words); here the context is kept beside them.
#undef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, words) context, words
#define FORM_MEMBER(list, Class, name, args)
#define FORM_LINE(line, name, show, words) {line, #name, Show::show, words},
const Line kSK428[] = {
#include "TaxData_SK_Tax.def"
};
const Line kSch2[] = {
#include "TaxData_SK_Sch2.def"
};
const Line kSch11[] = {
#include "TaxData_SK_Sch11.def"
};
const Line kRC360[] = {
#include "TaxData_SK_RC360.def"
};
const Line kT1237[] = {
#include "CTaxData_T1237.def"
};
const Line kT1284[] = {
#include "CTaxData_T1284.def"
};
#undef FORM_LINE
#undef FORM_MEMBER

struct Form {
    int type;
    const Line* lines;
    std::size_t count;
};

template <std::size_t N>
constexpr Form form(int type, const Line (&lines)[N])
{
    return {type, lines, N};
}

// In the order the module's forms are listed in the return.
const Form kForms[] = {
    form(FORM_SK_TAX, kSK428), form(FORM_SK_SCH2, kSch2),  form(FORM_SK_SCH11, kSch11),
    form(FORM_SK_RC360, kRC360), form(FORM_T1237, kT1237), form(FORM_T1284, kT1284),
};

QString showName(Show show)
{
    switch (show) {
    case Show::Value:
        return QStringLiteral("value");
    case Show::Rate:
        return QStringLiteral("rate");
    case Show::Count:
        return QStringLiteral("count");
    }
    return QString();
}

QJsonDocument lineTable()
{
    QJsonArray forms;
    for (const Form& f : kForms) {
        QJsonArray lines;
        for (std::size_t i = 0; i < f.count; ++i) {
            const Line& l = f.lines[i];
            lines.append(QJsonObject{{QStringLiteral("line"), QString::fromUtf8(l.line)},
                                     {QStringLiteral("field"), QString::fromUtf8(l.field)},
                                     {QStringLiteral("show"), showName(l.show)},
                                     {QStringLiteral("context"), QString::fromUtf8(l.context)},
                                     {QStringLiteral("words"), QString::fromUtf8(l.words)}});
        }
        forms.append(QJsonObject{{QStringLiteral("formType"), f.type}, {QStringLiteral("lines"), lines}});
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("forms"), forms}});
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: skprov_linetable OUTPUT.json\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(lineTable().toJson(QJsonDocument::Indented)) < 0
        || !out.commit()) {
        std::fprintf(stderr, "skprov_linetable: %s: %s\n", argv[1], out.errorString().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
