#pragma once
// The printed lines of the module's forms, as the module's build lists them beside the module
// (skprov_lines.json): per form, each line's number, the field its amount is read from, how the
// amount reads, and its words with the translation context of the module's catalogue that holds
// their French. The report and the explanations take the lines from the module they load, so a
// module of another build prints its own lines.

#include "ReturnDocument.h"

#include <QString>

#include <memory>
#include <vector>

struct FormLine {
    enum class Show { Value, Rate, Count };
    QString line;    // the form's line number, "" for a line without one
    QString field;   // as the form registers it, or as its page binds it
    Show show = Show::Value;
    QString context; // where the module's catalogue holds the words
    QString words;   // in English, as the sources hold them

    // The words in the installed language, through the module's catalogue.
    QString shownWords() const;
};

struct FormLines {
    int formType = 0;
    QString key; // the return file's key of the form
    std::vector<FormLine> lines;
};

class LineTable {
public:
    // The table beside the module at `modulePath`, read once per process. Null, with one line
    // naming the file and what is wrong in `error`, when it is missing or not a line table.
    static std::shared_ptr<const LineTable> read(const QString& modulePath, QString* error);
    // The table of the module that made the forms of `doc`.
    static std::shared_ptr<const LineTable> of(const ReturnDocument& doc, QString* error);

    // In the module's order; only forms the return file knows.
    const std::vector<FormLines>& forms() const { return m_forms; }
    // Null for a form the table does not list.
    const FormLines* form(const QString& key) const;
    // The line number of `field` on the form `key`; "" when no line of it shows the field.
    QString lineOf(const QString& key, const QString& field) const;

    const QString& file() const { return m_file; }

private:
    QString m_file;
    std::vector<FormLines> m_forms;
};
