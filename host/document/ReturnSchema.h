#pragma once
// The JSON Schema (draft 2020-12) of the return file, from the return file's key tables and the
// forms' own field and worksheet lists.

#include "Json.h"

class ReturnDocument;

// `doc` holds a return built with every provincial form, whose fields and worksheets the schema
// lists form by form.
JsonValue returnFileSchema(const ReturnDocument& doc);
