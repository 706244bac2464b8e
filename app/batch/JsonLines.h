#pragma once
// The returns of a JSON Lines stream, one a line. A line longer than a return file may be is
// told as such and passed over to its end without being kept, so that the memory a stream takes
// is bounded by that size, whatever the stream holds.

#include "ReturnFile.h"

#include <QByteArray>

#include <functional>
#include <vector>

class JsonLinesReader {
public:
    // Reads at most `room` bytes into `into`: how many, 0 at the end, -1 on a fault (errno set).
    using Read = std::function<qint64(char* into, qint64 room)>;
    // The bytes of a descriptor, a read interrupted by a signal being tried again.
    static Read fromDescriptor(int fd);

    // `limit`: the longest line taken, without its line end, in bytes (at least 0).
    explicit JsonLinesReader(Read read, int limit = kMaxReturnFileBytes, int bufferBytes = 64 * 1024);

    enum class Status {
        Line,    // `text` holds the line, without its line end and the carriage returns before it
        TooLong, // the line is longer than the limit; `text` is empty
        End,     // no more lines
        Failed,  // the stream could not be read (errno in readError())
    };
    // The next line that is not blank (blank: only spaces, tabs and carriage returns); blank
    // lines count, but are not given.
    Status next(QByteArray* text);

    // The number of the line `next` gave last, from 1.
    qint64 lineNumber() const { return m_lineNumber; }
    qint64 bytesRead() const { return m_bytesRead; }
    int readError() const { return m_readError; }
    int limit() const { return m_limit; }

private:
    bool fill();

    Read m_read;
    int m_limit;
    std::vector<char> m_buffer;
    size_t m_begin = 0;
    size_t m_end = 0;
    bool m_atEnd = false;
    qint64 m_lineNumber = 0;
    qint64 m_bytesRead = 0;
    int m_readError = 0;
};
