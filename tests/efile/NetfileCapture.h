#pragma once
// The three members of the e-file parameter record, with the stream written into memory so
// that a test reads back exactly what a form wrote.

#include "Helpers.h"
#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

class NetfileCapture {
public:
    enum Stream { WithStream, NullStream };

    explicit NetfileCapture(Stream stream = WithStream)
    {
        if (stream == WithStream)
            m_fp = open_memstream(&m_buffer, &m_size);
        param.fp = m_fp;
        param.pLineCount = &count;
        param.pValueMap = &values;
    }

    ~NetfileCapture()
    {
        if (m_fp)
            std::fclose(m_fp);
        std::free(m_buffer);
    }

    NetfileCapture(const NetfileCapture&) = delete;
    NetfileCapture& operator=(const NetfileCapture&) = delete;

    // Everything written so far.
    std::string text()
    {
        if (!m_fp)
            return {};
        std::fflush(m_fp);
        return std::string(m_buffer, m_size);
    }

    NetfileGenObjParamStru param;
    int count = 0;
    NetfileValueMap values;

private:
    FILE* m_fp = nullptr;
    char* m_buffer = nullptr;
    std::size_t m_size = 0;
};

// One return line as the e-file reads it: four text lines, each ending in a line feed.
inline std::string returnLine(int code, const std::string& value)
{
    return "<comm:ReturnLine>\n<comm:FieldCode>" + std::to_string(code)
         + "</comm:FieldCode>\n<comm:FieldValue>" + value + "</comm:FieldValue>\n</comm:ReturnLine>\n";
}

