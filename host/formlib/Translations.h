#pragma once
// The language of the pages and worksheet pages: French from sktax_fr.qm, or English, the texts
// as the pages hold them. Only what is shown changes; the forms' values, the module's messages,
// the e-file and saved returns read the same in either language.

#include <QLocale>
#include <QString>
#include <QStringList>

// Where sktax_<language>.qm is looked for, in order: ../share/sktax/translations beside the
// program, then the build tree's own folder.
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
