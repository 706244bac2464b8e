// Writes the JSON Schema of the return file: `sktax_return_schema MODULE OUT`, run by the build.

#include "ReturnDocument.h"
#include "ReturnSchema.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: sktax_return_schema MODULE OUT\n");
        return 2;
    }
    ReturnDocument doc;
    QString why;
    if (!doc.loadModule(QFile::decodeName(argv[1]), &why)) {
        std::fprintf(stderr, "sktax_return_schema: %s\n", qPrintable(why));
        return 1;
    }
    // A return with every form, so that the schema lists the fields of each.
    ReturnInput input;
    for (const FormKind& kind : kReturnForms)
        input.forms.emplace_back(QLatin1String(kind.key), JsonValue::object());
    InputError error;
    if (!doc.build(input, &error)) {
        std::fprintf(stderr, "sktax_return_schema: %s\n", qPrintable(error.describe()));
        return 1;
    }
    QSaveFile out(QFile::decodeName(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(writeJson(returnFileSchema(doc))) < 0 || !out.commit()) {
        std::fprintf(stderr, "sktax_return_schema: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
