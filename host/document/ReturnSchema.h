#pragma once
// The published descriptions of the return file: its JSON Schema (draft 2020-12), from the key
// tables and the forms' own field and worksheet lists, and the key tables of its user page.

#include "Json.h"

class ReturnDocument;

// `doc` holds a return built with every provincial form, whose fields and worksheets the schema
// lists form by form; a field is marked "set by the calculation" when the calculation replaces
// what is entered in it.
JsonValue returnFileSchema(const ReturnDocument& doc);

// The key tables of the user page (Markdown): per section of the file a heading, what the section
// is and a table of its keys.
QString returnFileKeyTables();

// `page` with the lines between its two key-table markers replaced by returnFileKeyTables();
// false, with the reason, when it does not have both markers, in order.
bool withKeyTables(const QString& page, QString* out, QString* error);
