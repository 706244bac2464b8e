#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <algorithm>
#include <vector>

namespace {

struct Catalogue {
    QString name;
    QStringList directories;
    // Owned by the application, so that it goes with it.
    QPointer<QTranslator> translator;
};

// The host's own first; then those the owners added, in the order they came.
std::vector<Catalogue>& catalogues()
{
    static std::vector<Catalogue> list{{QStringLiteral("skhost"), {}, nullptr}};
    return list;
}

QString& currentLanguage()
{
    static QString language = QStringLiteral("en");
    return language;
}

QStringList directoriesOf(const Catalogue& catalogue)
{
    return catalogue.directories.isEmpty() ? translationDirectories() : catalogue.directories;
}

// A loaded translator for `catalogue` in `language`, or null with the reason in `why`.
QTranslator* load(const Catalogue& catalogue, const QString& language, QString* why)
{
    const QString fileName = QStringLiteral("%1_%2.qm").arg(catalogue.name, language);
    const QStringList dirs = directoriesOf(catalogue);
    QString found;
    for (const QString& dir : dirs) {
        if (QFileInfo(QDir(dir).filePath(fileName)).isFile()) {
            found = QDir(dir).filePath(fileName);
            break;
        }
    }
    if (found.isEmpty()) {
        *why = QStringLiteral("%1 not found in %2").arg(fileName, dirs.join(QStringLiteral(", ")));
        return nullptr;
    }
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(found) || translator->isEmpty()) {
        delete translator;
        *why = QStringLiteral("%1: not a translation file").arg(found);
        return nullptr;
    }
    return translator;
}

void remove(Catalogue& catalogue)
{
    if (catalogue.translator) {
        QCoreApplication::removeTranslator(catalogue.translator);
        delete catalogue.translator;
    }
}

void install(Catalogue& catalogue, QTranslator* translator)
{
    remove(catalogue);
    QCoreApplication::installTranslator(translator);
    catalogue.translator = translator;
}

} // namespace

QString translationLanguage(const QString& requested, const QLocale& system)
{
    if (requested.isEmpty())
        return system.language() == QLocale::French ? QStringLiteral("fr") : QStringLiteral("en");
    if (requested == QLatin1String("fr") || requested == QLatin1String("en"))
        return requested;
    return QString();
}

QStringList translationDirectories()
{
    // The same place beside the program in the build tree and in an installed prefix.
    const QDir bin(QCoreApplication::applicationDirPath());
    return {QDir::cleanPath(bin.absoluteFilePath(QStringLiteral("../share/sktax/translations")))};
}

bool installTranslations(const QString& language, QString* error)
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (!QCoreApplication::instance())
        return fail(QStringLiteral("translations need a running application"));

    const QString wanted = translationLanguage(language);
    if (wanted.isEmpty())
        return fail(QStringLiteral("no translation for the language \"%1\" (fr or en)").arg(language));
    if (wanted == QLatin1String("en")) {
        for (Catalogue& catalogue : catalogues())
            remove(catalogue);
        currentLanguage() = wanted;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::Canada));
        return true;
    }

    // Every catalogue or none: a missing one leaves the language in use as it was.
    std::vector<QTranslator*> loaded;
    for (const Catalogue& catalogue : catalogues()) {
        QString why;
        QTranslator* translator = load(catalogue, wanted, &why);
        if (!translator) {
            for (QTranslator* t : loaded)
                delete t;
            return fail(why);
        }
        loaded.push_back(translator);
    }
    for (std::size_t i = 0; i < loaded.size(); ++i)
        install(catalogues()[i], loaded[i]);
    currentLanguage() = wanted;
    // Amounts are typed and shown as the language writes them.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::Canada));
    return true;
}

QString installedLanguage()
{
    // The translators go with the application that owned them.
    return catalogues().front().translator ? currentLanguage() : QStringLiteral("en");
}

QLocale installedLocale()
{
    return installedLanguage() == QLatin1String("fr") ? QLocale(QLocale::French, QLocale::Canada)
                                                      : QLocale(QLocale::English, QLocale::Canada);
}

bool addTranslationCatalogue(const QString& name, const QStringList& directories, QString* error)
{
    std::vector<Catalogue>& list = catalogues();
    auto it = std::find_if(list.begin(), list.end(), [&](const Catalogue& c) { return c.name == name; });
    if (it == list.end())
        it = list.insert(list.end(), Catalogue{name, directories, nullptr});
    else
        it->directories = directories;

    const QString language = installedLanguage();
    if (language == QLatin1String("en"))
        return true;
    QString why;
    QTranslator* translator = load(*it, language, &why);
    if (!translator) {
        // What it held before came from its old place.
        remove(*it);
        if (error)
            *error = why;
        return false;
    }
    install(*it, translator);
    return true;
}
