#pragma once
// The JSON Schema (draft 2020-12) of the result document of `sktax calc --json`, with the
// explanations of `--explain`, from the forms' own field and worksheet lists.

#include "Json.h"

class ReturnDocument;

// `doc` holds a return built with every provincial form, whose fields and worksheets the schema
// lists form by form.
JsonValue resultDocumentSchema(const ReturnDocument& doc);
