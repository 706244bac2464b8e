#pragma once
// Runs bytes through batch's JSON Lines reader and says where it parts from the plain reading of
// the same bytes. Shared by the fuzz target and the test that replays its findings.

#include <cstddef>
#include <string>

// The first three bytes choose the limit of a line (0 to 255 bytes), the size of the pieces the
// stream comes in (1 to 256) and the reader's buffer (1 to 256); the rest is the stream. The
// plain reading: the stream split at each line feed (a last line without one counts), each line
// without the carriage returns at its end; a line of spaces, tabs and carriage returns is blank
// and not given; one longer than the limit is too long. Answers "" when the reader gives exactly
// those lines, in order, with their numbers, reads the whole stream once and never keeps more of
// a line than the limit; otherwise what differs.
std::string checkBatchLines(const unsigned char* data, std::size_t size);
