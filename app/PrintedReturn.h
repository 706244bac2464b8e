#pragma once
// The calculated return as printed forms, on a printer or into a PDF.

#include <QString>

class QPagedPaintDevice;
class ReturnDocument;

// Lays out every form of the calculated return (and the spouse's) on `device`, a QPrinter or
// QPdfWriter whose page size the caller set, in the current language. False, with the reason
// in `error`, when nothing could be drawn.
bool printReturn(ReturnDocument& doc, QPagedPaintDevice& device, QString* error);
