// Every shipped example and every input the fuzz target once failed on must go the whole way
// through (read or refused, calculated, checked, filed, saved and read back) without a fault.

#include "ReturnCheck.h"
#include "tests/support/RowName.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Runs whole returns, e-file texts and JSON trees through the shared checks, which answer with a
// fault text that is empty when nothing is wrong. The first suite takes its inputs from two
// folders of the source tree and expects no fault. The other suites turn the checks on themselves:
// their rows pair a small input with the start of the fault it must produce, so that a check that
// stopped noticing anything would fail here.
struct ReplayFile {
    std::string name; // the row's name: folder and file, as an identifier
    QString path;
};

std::vector<ReplayFile> replayFiles()
{
    std::vector<ReplayFile> files;
    const QString root = QStringLiteral(SK_SOURCE_DIR);
    // The prefix keeps a file name that occurs in both folders from giving two equal row names:
    // "a.json" becomes "example_a_json" in one and "regression_a_json" in the other.
    const struct {
        const char* folder;
        const char* prefix;
    } folders[] = {{"examples", "example_"}, {"fuzz/regressions/fuzz_return", "regression_"}};
    for (const auto& f : folders) {
        const QDir dir(root + QLatin1Char('/') + QLatin1String(f.folder));
        for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
            // Comparing with a std::string compares the text, not the two pointers. Among the
            // examples "a.json" is kept, while "a.expected.json" is skipped although it also ends
            // in ".json". Regression inputs may have any extension.
            if (f.folder == std::string("examples")
                && (!name.endsWith(QLatin1String(".json")) || name.endsWith(QLatin1String(".expected.json"))))
                continue;
            if (name.startsWith(QLatin1Char('.')) || name == QLatin1String("README.md"))
                continue;
            std::string id = f.prefix;
            for (const QChar c : name)
                id += c.isLetterOrNumber() ? static_cast<char>(c.toLatin1()) : '_';
            files.push_back({id, dir.filePath(name)});
        }
    }
    return files;
}

class Replay : public ::testing::TestWithParam<ReplayFile> {};

TEST_P(Replay, goesTheWholeWayWithoutAFault)
{
    QFile in(GetParam().path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << GetParam().path.toStdString();
    const QByteArray bytes = in.readAll();
    // The size is passed along, so a zero byte inside a file does not cut the input short.
    EXPECT_EQ(checkReturnBytes(bytes.constData(), static_cast<size_t>(bytes.size()), modulePath()), "");
}

INSTANTIATE_TEST_SUITE_P(Files, Replay, ::testing::ValuesIn(replayFiles()),
                         RowName<ReplayFile>());

// The checks themselves catch what they are there for.
struct ReturnRow {
    const char* name;
    const char* input;
    // When false, the check is given a path with no module behind it, to provoke the loading
    // fault.
    bool withModule;
    const char* fault; // the start of what the check must say; "" for a clean run
};

class ReturnChecks : public ::testing::TestWithParam<ReturnRow> {};

TEST_P(ReturnChecks, sayWhatIsWrong)
{
    const ReturnRow& c = GetParam();
    const QString module = c.withModule ? modulePath() : QStringLiteral("./nowhere.so");
    // The length comes from strlen, so a row's input cannot contain a zero byte.
    const std::string fault = checkReturnBytes(c.input, std::strlen(c.input), module);
    // A clean row needs its own branch: an empty prefix matches the start of any text, so the
    // comparison below would accept every fault.
    if (*c.fault == '\0')
        EXPECT_EQ(fault, "");
    else
        EXPECT_EQ(fault.substr(0, std::strlen(c.fault)), c.fault) << fault;
}

// A refused input counts as a clean run. The syntax error and the unknown field both expect an
// empty text, whereas a module that cannot be loaded is a fault even for the empty return.
INSTANTIATE_TEST_SUITE_P(
    Inputs, ReturnChecks,
    ::testing::Values(ReturnRow{"emptyReturnRunsClean", "{}", true, ""},
                      ReturnRow{"coupledReturnRunsClean", R"({"spouse": {"present": true}, "coupled": {}})", true, ""},
                      ReturnRow{"syntaxErrorIsARefusalNotAFault", "{\"federal\": [", true, ""},
                      ReturnRow{"unknownFieldIsARefusalNotAFault", R"({"forms": {"SK428": {"fld_zz": 1}}})", true, ""},
                      ReturnRow{"missingModuleIsAFault", "{}", false, "cannot load the module: "}),
    RowName<ReturnRow>());

struct EfileRow {
    const char* name;
    const char* text;
    // The number of return lines the forms claim to have written, which the check compares with
    // the lines it finds in the text.
    int count;
    const char* fault; // the start of what the check must say; "" when the text is sound
};

// One well-formed return line of 18 + 39 + 41 + 19 = 117 bytes, newlines included. Rows that put
// something bad right after it therefore expect the fault at byte 117; changing this text changes
// that number.
const char kLine[] = "<comm:ReturnLine>\n<comm:FieldCode>58040</comm:FieldCode>\n"
                     "<comm:FieldValue>16065</comm:FieldValue>\n</comm:ReturnLine>\n";

class EfileChecks : public ::testing::TestWithParam<EfileRow> {};

TEST_P(EfileChecks, refuseWhatTheFormsNeverWrite)
{
    const EfileRow& c = GetParam();
    QByteArray text(c.text);
    // The match is case-sensitive, so only the placeholder is replaced and the "Line" inside the
    // ReturnLine tags stays as it is.
    text.replace("LINE", kLine);
    const std::string fault = checkEfileText(text, c.count, NetfileValueMap());
    if (*c.fault == '\0')
        EXPECT_EQ(fault, "");
    else
        EXPECT_EQ(fault.substr(0, std::strlen(c.fault)), c.fault) << fault;
}

// The rows fix the exact layout: a carriage return, a missing closing tag, "nan", code 0 or one
// trailing character makes a line malformed, and the reported byte is where that line starts. A
// negative value and one with a leading space are sound. In countedOneMore the text itself is
// sound and only the count of 2 against 1 line is wrong.
INSTANTIATE_TEST_SUITE_P(
    Texts, EfileChecks,
    ::testing::Values(
        EfileRow{"nothingWritten", "", 0, ""},
        EfileRow{"twoLinesCountedTwo", "LINELINE", 2, ""},
        EfileRow{"negativeCents", "<comm:ReturnLine>\n<comm:FieldCode>58360</comm:FieldCode>\n"
                                  "<comm:FieldValue>-250</comm:FieldValue>\n</comm:ReturnLine>\n", 1, ""},
        EfileRow{"twoCharacterText", "<comm:ReturnLine>\n<comm:FieldCode>59120</comm:FieldCode>\n"
                                     "<comm:FieldValue> 3</comm:FieldValue>\n</comm:ReturnLine>\n", 1, ""},
        EfileRow{"countedOneMore", "LINE", 2, "e-file holds 1 return lines but counted 2"},
        EfileRow{"closingLineMissing", "<comm:ReturnLine>\n<comm:FieldCode>58040</comm:FieldCode>\n"
                                       "<comm:FieldValue>1</comm:FieldValue>\n", 1, "malformed e-file return line at byte 0"},
        EfileRow{"carriageReturn", "<comm:ReturnLine>\r\n<comm:FieldCode>58040</comm:FieldCode>\n"
                                   "<comm:FieldValue>1</comm:FieldValue>\n</comm:ReturnLine>\n", 1, "malformed e-file return line at byte 0"},
        EfileRow{"nanPrinted", "LINE<comm:ReturnLine>\n<comm:FieldCode>58080</comm:FieldCode>\n"
                               "<comm:FieldValue>nan</comm:FieldValue>\n</comm:ReturnLine>\n", 2, "malformed e-file return line at byte 117"},
        EfileRow{"codeZero", "<comm:ReturnLine>\n<comm:FieldCode>0</comm:FieldCode>\n"
                             "<comm:FieldValue>1</comm:FieldValue>\n</comm:ReturnLine>\n", 1, "malformed e-file return line at byte 0"},
        EfileRow{"textAfterTheLastLine", "LINEx", 1, "malformed e-file return line at byte 117"}),
    RowName<EfileRow>());


// The written-tree check finds what a reader of the text would refuse or read otherwise.
struct TreeRow {
    const char* name;
    const char* fault; // the start of what the check must say; "" for a sound tree
    // A plain function pointer, which a lambda without captures converts to. The tree is thus
    // built inside the test, not while the rows are registered.
    JsonValue (*make)();
};

// Inserts the members in the order given. The keyTwice row relies on insert keeping both of two
// equal keys, since otherwise there would be no duplicate to find.
JsonValue objectOf(std::initializer_list<std::pair<const char*, JsonValue>> members)
{
    JsonValue o = JsonValue::object();
    for (const auto& m : members)
        o.insert(QString::fromUtf8(m.first), m.second);
    return o;
}

class TreeChecks : public ::testing::TestWithParam<TreeRow> {};

TEST_P(TreeChecks, findWhatTheTextWouldNotGiveBack)
{
    const std::string fault = checkWrittenTree(GetParam().make(), true);
    if (*GetParam().fault == '\0')
        EXPECT_EQ(fault, "");
    else
        EXPECT_EQ(fault.substr(0, std::strlen(GetParam().fault)), GetParam().fault) << fault;
}

INSTANTIATE_TEST_SUITE_P(
    Trees, TreeChecks,
    ::testing::Values(
        TreeRow{"soundTree", "",
                [] {
                    // Covers what must survive the trip through text: a fraction, a newline, a
                    // quote and an accent in a key, a tab and a euro sign in a value, and negative
                    // zero.
                    return objectOf({{"a", JsonValue::number(0.1)},
                                     {"b\n\"\u00e9", JsonValue::string(QStringLiteral("tab\there \u20ac"))},
                                     {"c", JsonValue::number(-0.0)}});
                }},
        TreeRow{"keyTwice", "key \"a\" given twice in $.f",
                [] { return objectOf({{"f", objectOf({{"a", JsonValue::number(1)}, {"a", JsonValue::number(2)}})}}); }},
        TreeRow{"notFinite", "a non-finite number at $.x[1]",
                [] {
                    JsonValue list = JsonValue::array();
                    // A finite number comes first, so the check must name the second element,
                    // $.x[1], counting from 0.
                    list.append(JsonValue::number(1));
                    list.append(JsonValue::number(std::nan("")));
                    return objectOf({{"x", list}});
                }},
        TreeRow{"loneSurrogate", "the text at $.t does not read back as itself",
                [] { return objectOf({{"t", JsonValue::string(QString(QChar(0xd800)))}}); }},
        TreeRow{"keyWithALoneSurrogate", "the key at $",
                [] {
                    // Built without objectOf, which reads its keys as UTF-8 and so could not pass
                    // on half of a surrogate pair.
                    JsonValue o = JsonValue::object();
                    o.insert(QString(QChar(0xdc00)), JsonValue::null());
                    return o;
                }}),
    RowName<TreeRow>());

} // namespace
