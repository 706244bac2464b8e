#pragma once
// The printed return: every form of the calculated return (and the spouse's) laid out for paper
// from its pages' own texts and bindings, in the installed language. Each sheet has a header
// (form, tax year, whose return, province) and "Page N of M" in its footer; the children chart
// and the worksheets whose lines are in use follow their form. Screen-only controls (buttons,
// worksheet icons, drop-down arrows, empty date boxes) are not printed.

#include <QString>
#include <QStringList>

class QPagedPaintDevice;
class ReturnDocument;

// Lays the return out on `device` (a QPrinter or QPdfWriter whose page size the caller set).
// False, with the reason in `error`, when the device cannot be painted on.
bool printReturn(ReturnDocument& doc, QPagedPaintDevice& device, QString* error);

// Every English text of the printed return's own that goes through the translation, each once.
QStringList printedReturnTexts();
