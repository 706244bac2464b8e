#include "BatchLinesCheck.h"

#include "JsonLines.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

struct Line {
    JsonLinesReader::Status status;
    long long number;
    std::string text;
};

std::vector<Line> plainReading(const std::string& stream, int limit)
{
    std::vector<Line> lines;
    long long number = 0;
    for (size_t start = 0; start < stream.size();) {
        size_t end = stream.find('\n', start);
        const size_t next = end == std::string::npos ? stream.size() : end + 1;
        if (end == std::string::npos)
            end = stream.size();
        std::string text = stream.substr(start, end - start);
        start = next;
        ++number;
        while (!text.empty() && text.back() == '\r')
            text.pop_back();
        if (text.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        if (text.size() > static_cast<size_t>(limit))
            lines.push_back({JsonLinesReader::Status::TooLong, number, std::string()});
        else
            lines.push_back({JsonLinesReader::Status::Line, number, text});
    }
    return lines;
}

} // namespace

std::string checkBatchLines(const unsigned char* data, std::size_t size)
{
    if (size < 3)
        return std::string();
    const int limit = data[0];
    const size_t piece = size_t(data[1]) + 1;
    const int buffer = int(data[2]) + 1;
    const std::string stream(reinterpret_cast<const char*>(data) + 3, size - 3);

    QByteArray text;
    size_t at = 0;
    int mostKept = 0;
    JsonLinesReader reader(
        [&](char* into, qint64 room) -> qint64 {
            mostKept = std::max(mostKept, text.capacity());
            const size_t n = std::min({piece, static_cast<size_t>(room), stream.size() - at});
            std::memcpy(into, stream.data() + at, n);
            at += n;
            return static_cast<qint64>(n);
        },
        limit, buffer);
    const std::vector<Line> expected = plainReading(stream, limit);
    for (size_t i = 0;; ++i) {
        const JsonLinesReader::Status status = reader.next(&text);
        mostKept = std::max(mostKept, text.capacity());
        if (status == JsonLinesReader::Status::Failed)
            return "the reader failed on a stream that cannot fail";
        if (status == JsonLinesReader::Status::End) {
            if (i != expected.size())
                return "the reader ended after " + std::to_string(i) + " lines of " + std::to_string(expected.size());
            break;
        }
        if (i >= expected.size())
            return "the reader gave a line beyond the last, numbered " + std::to_string(reader.lineNumber());
        const Line& e = expected[i];
        if (status != e.status || reader.lineNumber() != e.number || text.toStdString() != e.text)
            return "line " + std::to_string(e.number) + ": the reader gave line " + std::to_string(reader.lineNumber()) +
                   (status == JsonLinesReader::Status::TooLong ? " as too long" : " as \"" + text.toStdString() + "\"");
    }
    if (reader.next(&text) != JsonLinesReader::Status::End)
        return "the reader gave more after its end";
    if (at != stream.size() || reader.bytesRead() != static_cast<qint64>(stream.size()))
        return "the reader did not read the stream exactly once";
    if (mostKept > std::max(limit, 0))
        return "the reader kept " + std::to_string(mostKept) + " bytes of a line, beyond the limit of " + std::to_string(limit);
    return std::string();
}
