#pragma once
// Names the rows of a parameterised test by their `name` member, so that a failure reads
// `Suite/Test/rowName` instead of a number.

#include <gtest/gtest.h>

#include <string>

template <class Row>
struct RowName {
    std::string operator()(const testing::TestParamInfo<Row>& info) const
    {
        return std::string(info.param.name);
    }
};
