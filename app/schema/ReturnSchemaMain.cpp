// Writes the published descriptions of the return file, run by the build:
//   sktax_return_schema schema MODULE OUT   the JSON Schema, with the module's forms
//   sktax_return_schema result MODULE OUT   the result document's JSON Schema, likewise
//   sktax_return_schema page PAGE OUT       the user page PAGE with its key tables written anew

#include "ResultSchema.h"
#include "ReturnDocument.h"
#include "ReturnSchema.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cstdio>
#include <cstring>

namespace {

bool write(const char* path, const QByteArray& bytes)
{
    QSaveFile out(QFile::decodeName(path));
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) < 0 || !out.commit()) {
        std::fprintf(stderr, "sktax_return_schema: cannot write %s\n", path);
        return false;
    }
    return true;
}

// A return with every form, so that a schema lists the fields of each.
bool buildEveryForm(const char* module, ReturnDocument* doc)
{
    QString why;
    if (!doc->loadModule(QFile::decodeName(module), &why)) {
        std::fprintf(stderr, "sktax_return_schema: %s\n", qPrintable(why));
        return false;
    }
    ReturnInput input;
    for (const FormKind& kind : kReturnForms)
        input.forms.emplace_back(QLatin1String(kind.key), JsonValue::object());
    InputError error;
    if (!doc->build(input, &error)) {
        std::fprintf(stderr, "sktax_return_schema: %s\n", qPrintable(error.describe()));
        return false;
    }
    return true;
}

int schema(const char* module, const char* outPath, JsonValue (*describe)(const ReturnDocument&))
{
    ReturnDocument doc;
    if (!buildEveryForm(module, &doc))
        return 1;
    return write(outPath, writeJson(describe(doc))) ? 0 : 1;
}

int page(const char* pagePath, const char* outPath)
{
    QFile in(QFile::decodeName(pagePath));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "sktax_return_schema: cannot read %s\n", pagePath);
        return 1;
    }
    QString written;
    QString why;
    if (!withKeyTables(QString::fromUtf8(in.readAll()), &written, &why)) {
        std::fprintf(stderr, "sktax_return_schema: %s: %s\n", pagePath, qPrintable(why));
        return 1;
    }
    in.close();
    return write(outPath, written.toUtf8()) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "schema") == 0)
        return schema(argv[2], argv[3], returnFileSchema);
    if (argc == 4 && std::strcmp(argv[1], "result") == 0)
        return schema(argv[2], argv[3], resultDocumentSchema);
    if (argc == 4 && std::strcmp(argv[1], "page") == 0)
        return page(argv[2], argv[3]);
    std::fprintf(stderr, "usage: sktax_return_schema schema|result MODULE OUT | page PAGE OUT\n");
    return 2;
}
