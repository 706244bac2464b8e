#pragma once
// Runs the bytes of a return file the whole way through, as `sktax calc --json --efile --save`
// does, and says what is wrong with what came out. Shared by the fuzz target and the test that
// replays its findings.

#include "Helpers.h"
#include "ModulePath.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <string>

// Reads `size` bytes as a return file; when they are refused, checks that the refusal is one
// line naming a place; otherwise builds, calculates, checks and files the return, writes its
// result document and its saved return, and reads the saved return back. Answers "" when every
// number that came out is finite, every e-file return line is well formed and counted, and the
// saved return gives the same result again; otherwise what was wrong.
std::string checkReturnBytes(const char* data, std::size_t size, const QString& modulePath);

// The e-file text of one return: nothing but return lines of four text lines each, `count` of
// them, and a value map of no more entries, each finite. Answers "" or what is wrong.
std::string checkEfileText(const QByteArray& text, int count, const NetfileValueMap& values);
