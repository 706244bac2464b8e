#pragma once
// The printed return: every form of the calculated return (and the spouse's) laid out for paper
// from its pages' own texts and bindings, in the installed language. Each sheet has a header
// (form, tax year, whose return, province) and "Page N of M" in its footer; the children chart
// and the worksheets whose lines are in use follow their form. Screen-only controls (buttons,
// worksheet icons, drop-down arrows, empty date boxes) are not printed.

#include <QString>
#include <QStringList>

#include <vector>

class CField;
class QPagedPaintDevice;
class ReturnDocument;

// Lays the return out on `device` (a QPrinter or QPdfWriter whose page size the caller set).
// False, with the reason in `error`, when the device cannot be painted on.
bool printReturn(ReturnDocument& doc, QPagedPaintDevice& device, QString* error);

// One field whose value the printed return lays out on a form's sheets: the form's key, the field,
// and the name its page binds it under (a copy's "_1" name where only the copy stands on paper).
struct PrintedField {
    QString form;
    const CField* field;
    QString name;
};

// What printReturn() lays out from the fields of the forms of the taxpayer's return (or the
// spouse's), in the order it prints them, without painting anything.
std::vector<PrintedField> printedFields(ReturnDocument& doc, bool spouse = false);

// Every English text of the printed return's own that goes through the translation, each once.
QStringList printedReturnTexts();
