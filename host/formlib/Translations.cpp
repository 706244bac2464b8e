#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace {

// Owned by the application, so that it goes with it.
QPointer<QTranslator>& installedTranslator()
{
    static QPointer<QTranslator> translator;
    return translator;
}

QString& currentLanguage()
{
    static QString language = QStringLiteral("en");
    return language;
}

void removeInstalled()
{
    QPointer<QTranslator>& translator = installedTranslator();
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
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
        removeInstalled();
        currentLanguage() = wanted;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::Canada));
        return true;
    }

    const QString fileName = QStringLiteral("sktax_%1.qm").arg(wanted);
    const QStringList dirs = translationDirectories();
    QString found;
    for (const QString& dir : dirs) {
        if (QFileInfo(QDir(dir).filePath(fileName)).isFile()) {
            found = QDir(dir).filePath(fileName);
            break;
        }
    }
    if (found.isEmpty())
        return fail(QStringLiteral("%1 not found in %2").arg(fileName, dirs.join(QStringLiteral(", "))));

    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(found) || translator->isEmpty()) {
        delete translator;
        return fail(QStringLiteral("%1: not a translation file").arg(found));
    }
    removeInstalled();
    QCoreApplication::installTranslator(translator);
    installedTranslator() = translator;
    currentLanguage() = wanted;
    // Amounts are typed and shown as the language writes them.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::Canada));
    return true;
}

QString installedLanguage()
{
    // The translator goes with the application that owned it.
    return installedTranslator() ? currentLanguage() : QStringLiteral("en");
}
