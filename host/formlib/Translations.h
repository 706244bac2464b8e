#pragma once
// The language of what is shown: French from each owner's catalogue (the host's skhost_fr.qm, and
// every catalogue an owner adds: the program's, the module's), or English, the texts as the
// sources hold them. Only what is shown changes; the forms' values, the module's messages,
// the e-file and saved returns read the same in either language.

#include <QLocale>
#include <QString>
#include <QStringList>

// Where the host's catalogue skhost_<language>.qm (and the program's) is looked for:
// ../share/sktax/translations beside the program, in the build tree as installed.
QStringList translationDirectories();

// The language that `requested` stands for: "fr" or "en" as given, and for "" the system
// locale's language ("fr" when it is French, else "en"). Empty for any other language.
QString translationLanguage(const QString& requested, const QLocale& system = QLocale::system());

// Installs the translation for `language` in the running application: "fr", "en", or "" for the
// language of the system locale (French when it is French, else English). It replaces the one
// installed before; English needs no file. Call it before the pages are built: pages built
// earlier keep their texts. QLocale's default becomes fr_CA or en_CA, which amounts follow.
// False, with the reason in `error`, for another language, a missing
// or unreadable file, or no application; the language in use then stays as it was.
bool installTranslations(const QString& language, QString* error = nullptr);

// The language in use after the last successful call: "fr" or "en" ("en" before any call).
QString installedLanguage();
// The locale that numbers are written in for that language: fr_CA or en_CA, whatever else the
// machine's locale says.
QLocale installedLocale();

// Adds the catalogue `<name>_<language>.qm`, looked for in `directories` in order, to those the
// language brings: installed now if a language other than English is in use, and again at each
// installTranslations(). Adding a name again replaces its directories. False, with the reason in
// `error`, when it cannot be installed now (its texts then show in English); it stays added, so
// that a later language tries again.
bool addTranslationCatalogue(const QString& name, const QStringList& directories,
                             QString* error = nullptr);
