// sktax ui-dump: the widget tree of a form's pages, as JSON, for tests.

#include "CommandLine.h"
#include "FormPageBuilder.h"
#include "PageWidgetTree.h"

#include "BaseTaxPage.h"
#include "ReturnDocument.h"

#include <QApplication>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

QString formKeys()
{
    QStringList keys;
    for (const FormKind& k : kReturnForms)
        keys << QLatin1String(k.key);
    return keys.join(QStringLiteral(", "));
}

} // namespace

int runUiDump(CommandLine& line)
{
    QString key, module;
    // The tree stays in the pages' own English unless a language is asked for.
    LanguageOption language;
    const int usage = parseCommandLine(line,
                                       {{"--module", "a file name", &module},
                                        {"--lang", nullptr, &language}},
                                       {&key, QStringLiteral("more than one form given"),
                                        QStringLiteral("no form given (one of %1)").arg(formKeys()), nullptr});
    if (usage >= 0)
        return usage;
    if (!findFormKind(key))
        return usageError(line.name, QStringLiteral("unknown form '%1' (one of %2)").arg(key, formKeys()));

    chooseOffscreenPlatformIfNeeded(false);
    quietOffscreenNotices();
    QApplication app(line.argc, line.argv);
    if (language.given && !useLanguage(language))
        return kExitInput;

    // A return that holds the form and nothing else; the pages need its data object only.
    ReturnInput input;
    input.forms.emplace_back(key, JsonValue::object());
    ReturnDocument doc;
    QString why;
    const QString path = modulePath(module);
    if (!doc.loadModule(path, &why)) {
        printError(QStringLiteral("%1: %2").arg(path, why));
        return kExitInput;
    }
    InputError error;
    if (!doc.build(input, &error)) {
        printError(QStringLiteral("%1: %2").arg(key, error.describe()));
        return kExitInput;
    }

    JsonValue out = JsonValue::object();
    out.insert(QStringLiteral("form"), JsonValue::string(key));
    JsonValue& pages = out.insert(QStringLiteral("pages"), JsonValue::array());
    {
        // A form without pages (T1284) gives an empty list.
        std::vector<std::unique_ptr<BaseTaxPage>> built;
        for (BaseTaxPage* p : buildFormPages(*doc.taxpayer().form(key), nullptr))
            built.emplace_back(p);
        for (const auto& p : built)
            pages.append(pageTreeJson(*p));
    } // the pages go before the forms they show

    const QByteArray text = writeJson(out);
    std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stdout);
    return std::fflush(stdout) == 0 ? kExitDone : kExitInput;
}
