#pragma once
// Shared by the check tests: rows named by their `name` member, and the messages a check
// appended after a message that was already in the host's list.

#include "HostTypes.h"
#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

// The host's list as a check receives it: never empty, so that a check that clears it shows.
inline std::list<CString> listWithEarlierMessage()
{
    return {CString("an earlier message")};
}

// The list after the check, as texts; the earlier message must still lead it.
inline std::vector<std::string> appendedAfterEarlier(const std::list<CString>& messages)
{
    std::vector<std::string> texts;
    for (const CString& m : messages)
        texts.push_back(m.toStdString());
    EXPECT_FALSE(texts.empty());
    if (!texts.empty()) {
        EXPECT_EQ(texts.front(), "an earlier message");
        texts.erase(texts.begin());
    }
    return texts;
}
