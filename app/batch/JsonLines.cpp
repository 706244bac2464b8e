/*
 * Cuts a byte stream into lines through one fixed buffer and gives those that are not blank, one
 * for each call of next(). When the buffer is used up fill() reads it anew, and next() joins the
 * pieces of a line that spans several reads. The end and a read fault are remembered, so the
 * stream is not read again after either.
 */
#include "JsonLines.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

JsonLinesReader::Read JsonLinesReader::fromDescriptor(int fd)
{
    return [fd](char* into, qint64 room) -> qint64 {
        for (;;) {
            const ssize_t n = ::read(fd, into, static_cast<size_t>(room));
            if (n >= 0 || errno != EINTR)
                return n;
        }
    };
}

// The buffer has at least one byte: a read with no room would answer 0 and pass for the end.
JsonLinesReader::JsonLinesReader(Read read, int limit, int bufferBytes)
    : m_read(std::move(read)), m_limit(std::max(limit, 0)), m_buffer(static_cast<size_t>(std::max(bufferBytes, 1)))
{
}

bool JsonLinesReader::fill()
{
    if (m_atEnd)
        return false;
    const qint64 n = m_read(m_buffer.data(), static_cast<qint64>(m_buffer.size()));
    if (n <= 0) {
        m_atEnd = true;
        // EIO stands in for an errno of 0, because 0 in m_readError means no fault.
        if (n < 0)
            m_readError = errno != 0 ? errno : EIO;
        return false;
    }
    m_begin = 0;
    m_end = static_cast<size_t>(std::min<qint64>(n, static_cast<qint64>(m_buffer.size())));
    m_bytesRead += static_cast<qint64>(m_end);
    return true;
}

JsonLinesReader::Status JsonLinesReader::next(QByteArray* text)
{
    for (;;) {
        text->resize(0);
        bool any = false;     // a byte of this line, or its line end, was read
        bool blank = true;
        bool tooLong = false; // beyond the limit; nothing more of the line is kept
        for (;;) {
            if (m_begin == m_end && !fill())
                break;
            any = true;
            const char* start = m_buffer.data() + m_begin;
            const size_t available = m_end - m_begin;
            const char* newline = static_cast<const char*>(std::memchr(start, '\n', available));
            const size_t piece = newline ? static_cast<size_t>(newline - start) : available;
            for (size_t i = 0; i < piece && blank; ++i)
                blank = start[i] == ' ' || start[i] == '\t' || start[i] == '\r';
            if (!tooLong) {
                // What passes the limit may only be the carriage returns before the line end.
                const size_t room = static_cast<size_t>(m_limit - text->size());
                // With a limit of 4, "abcd" and two carriage returns keep "abcd"; an "e" after
                // them finds no room and makes the line too long, so no line is given with a byte
                // dropped from its middle.
                const size_t kept = std::min(piece, room);
                // Room grows as usual, but never beyond the limit.
                const int needed = text->size() + static_cast<int>(kept);
                // With a limit of 180 and a capacity of 100, a need of 150 reserves 180, not the
                // doubled 200.
                if (needed > text->capacity())
                    text->reserve(static_cast<int>(std::min<qint64>(m_limit, std::max<qint64>(needed, 2 * qint64(text->capacity())))));
                text->append(start, static_cast<int>(kept));
                for (size_t i = kept; i < piece && !tooLong; ++i)
                    tooLong = start[i] != '\r';
                if (tooLong)
                    *text = QByteArray();
            }
            m_begin += piece + (newline ? 1 : 0);
            if (newline)
                break;
        }
        // Tested first, so that a line cut short by a fault is not given as a whole one.
        if (m_readError != 0) {
            text->resize(0);
            return Status::Failed;
        }
        // A last line without a line end has set `any` and is still given.
        if (!any)
            return Status::End;
        ++m_lineNumber;
        // Tested before the length, so that an overlong line of spaces is passed over too.
        if (blank)
            continue;
        if (tooLong)
            return Status::TooLong;
        int length = text->size();
        while (length > 0 && text->at(length - 1) == '\r')
            --length;
        text->resize(length);
        return Status::Line;
    }
}
