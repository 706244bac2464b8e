#pragma once
// Runs the bytes of a return file the whole way through, as `sktax calc --json --efile --save`
// does, and says what is wrong with what came out. Shared by the fuzz target and the test that
// replays its findings.

#include "Helpers.h"
#include "Json.h"
#include "ModulePath.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <string>

// Reads `size` bytes as a return file; when they are refused, checks that the refusal is one
// line naming a place; otherwise builds, calculates, checks and files the return, makes its
// result document and its saved return, and reads the saved return back from its tree. Answers
// "" when every number that came out is finite, the texts of both documents would read back as
// written (each text, number and key, no key twice), every e-file return line is well formed and
// counted, the saved return fits the file's limit, its forms hold what was saved and it gives the
// same result again; otherwise what was wrong.
std::string checkReturnBytes(const char* data, std::size_t size, const QString& modulePath);

// What the text of `tree` would show when read again, without writing and reading all of it:
// every number finite and, with `numbersReadBack`, written in a form that reads back as the
// same number; every object's keys distinct; every text and key that the writer escapes read
// back as itself. Answers "" or the fault with its path.
std::string checkWrittenTree(const JsonValue& tree, bool numbersReadBack);

// The e-file text of one return: nothing but return lines of four text lines each, `count` of
// them, and a value map of no more entries, each finite. Answers "" or what is wrong.
std::string checkEfileText(const QByteArray& text, int count, const NetfileValueMap& values);
