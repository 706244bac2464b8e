// The published JSON Schema of the return file against the loader, both ways: every example and
// every saved return is valid, every key the schema names is one the loader takes, and what the
// loader refuses for an unknown key the schema refuses too. And the user page of the file, whose
// key tables the build writes from the loader's.

#include "SktaxRun.h"

#include "ReturnDocument.h"
#include "ReturnFile.h"
#include "ReturnSchema.h"
#include "tests/support/RowName.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// A validator of the part of JSON Schema that the return file's schema uses: type, enum,
// properties, additionalProperties false, items, minItems, maxItems, minimum, maximum,
// pattern, anyOf and $ref into $defs.
class Validator {
public:
    // Keeps a reference and no copy, so the root schema must outlive the validator. The root is
    // needed beside the schema at hand because references are looked up in the root's $defs,
    // however deep the check has gone.
    explicit Validator(const JsonValue& root) : m_root(root) {}

    // "" when `v` is valid, else the first fault with its path.
    QString check(const JsonValue& v, const JsonValue& schema, const QString& path) const
    {
        // A $ref stands for the whole schema: its target's verdict is returned, and keywords
        // beside it are not looked at. The prefix "#/$defs/" is cut off by length alone, so
        // "#/$defs/federal.t2203" looks up the one key "federal.t2203", dot included.
        if (const JsonValue* r = schema.find(QStringLiteral("$ref"))) {
            const QString name = r->toString().mid(QStringLiteral("#/$defs/").size());
            const JsonValue* target = m_root.find(QStringLiteral("$defs")) ? m_root.find(QStringLiteral("$defs"))->find(name) : nullptr;
            if (!target)
                return path + QStringLiteral(": no definition ") + name;
            return check(v, *target, path);
        }
        // The first alternative without a fault settles it, and keywords beside anyOf are not
        // read. When none fits, the faults of the alternatives are dropped for one general text.
        if (const JsonValue* any = schema.find(QStringLiteral("anyOf"))) {
            for (const JsonValue& alternative : any->items()) {
                if (check(v, alternative, path).isEmpty())
                    return QString();
            }
            return path + QStringLiteral(": none of anyOf");
        }
        // The type is one name or a list of names, and one match is enough: with ["number",
        // "null"], 5 and null pass and "5" is a wrong type.
        if (const JsonValue* t = schema.find(QStringLiteral("type"))) {
            bool matched = false;
            if (t->isString())
                matched = hasType(v, t->toString());
            for (const JsonValue& one : t->items())
                matched = matched || hasType(v, one.toString());
            if (!matched)
                return path + QStringLiteral(": wrong type");
        }
        // Compared as written JSON, so kind counts as well as value: the number 1 is not the
        // string "1", whose text has quotes.
        if (const JsonValue* e = schema.find(QStringLiteral("enum"))) {
            bool found = false;
            for (const JsonValue& one : e->items())
                found = found || writeJson(one) == writeJson(v);
            if (!found)
                return path + QStringLiteral(": not in enum");
        }
        // Both bounds are inclusive: with a maximum of 100, 100 passes and 101 does not.
        if (v.isNumber()) {
            if (const JsonValue* low = schema.find(QStringLiteral("minimum")); low && v.toNumber() < low->toNumber())
                return path + QStringLiteral(": below minimum");
            if (const JsonValue* high = schema.find(QStringLiteral("maximum")); high && v.toNumber() > high->toNumber())
                return path + QStringLiteral(": above maximum");
        }
        if (v.isString()) {
            // hasMatch() accepts a match anywhere in the text, so a pattern meant for the whole
            // string needs its own ^ and $. An expression that does not compile matches nothing
            // and shows up as a fault of the value.
            if (const JsonValue* p = schema.find(QStringLiteral("pattern"))) {
                if (!QRegularExpression(p->toString()).match(v.toString()).hasMatch())
                    return path + QStringLiteral(": does not match the pattern");
            }
        }
        if (v.isArray()) {
            // The count is judged before the entries, so an overlong list is reported under its
            // own path whatever it holds; everyListIsLimitedAlikeByTheLoaderAndTheSchema compares
            // that text exactly.
            const double n = static_cast<double>(v.items().size());
            if (const JsonValue* low = schema.find(QStringLiteral("minItems")); low && n < low->toNumber())
                return path + QStringLiteral(": too few items");
            if (const JsonValue* high = schema.find(QStringLiteral("maxItems")); high && n > high->toNumber())
                return path + QStringLiteral(": too many items");
            if (const JsonValue* items = schema.find(QStringLiteral("items"))) {
                for (size_t i = 0; i < v.items().size(); ++i) {
                    const QString fault = check(v.items()[i], *items, jsonPathIndex(path, static_cast<int>(i)));
                    if (!fault.isEmpty())
                        return fault;
                }
            }
        }
        // Walks the keys the value has, not those the schema names, so a key left out is no fault
        // and a test can give one key alone.
        if (v.isObject()) {
            const JsonValue* properties = schema.find(QStringLiteral("properties"));
            const JsonValue* additional = schema.find(QStringLiteral("additionalProperties"));
            for (const JsonValue::Member& m : v.members()) {
                const JsonValue* sub = properties ? properties->find(m.first) : nullptr;
                if (!sub) {
                    // A key the schema does not name is refused where additionalProperties is the
                    // literal false. Otherwise it passes, and what it holds goes unchecked.
                    if (additional && additional->isBool() && !additional->toBool())
                        return jsonPathKey(path, m.first) + QStringLiteral(": not in the schema");
                    continue;
                }
                const QString fault = check(m.second, *sub, jsonPathKey(path, m.first));
                if (!fault.isEmpty())
                    return fault;
            }
        }
        return QString();
    }

private:
    // A type name outside this list matches nothing, so a misspelt type in the schema turns up as
    // "wrong type" instead of passing unnoticed.
    static bool hasType(const JsonValue& v, const QString& type)
    {
        if (type == QLatin1String("null"))
            return v.isNull();
        if (type == QLatin1String("boolean"))
            return v.isBool();
        if (type == QLatin1String("number"))
            return v.isNumber();
        // JSON has one kind of number, so an integer is a number without a fraction: 3.0 passes,
        // while 3.5 differs from its trunc() of 3.
        if (type == QLatin1String("integer"))
            return v.isNumber() && v.toNumber() == std::trunc(v.toNumber());
        if (type == QLatin1String("string"))
            return v.isString();
        if (type == QLatin1String("array"))
            return v.isArray();
        if (type == QLatin1String("object"))
            return v.isObject();
        return false;
    }

    const JsonValue& m_root;
};

// EXPECT and not ASSERT, as gtest's ASSERT macros need a function that returns void. After a
// syntax error the test is marked failed but goes on with whatever readJson() left in v.
JsonValue parse(const QByteArray& text)
{
    JsonValue v;
    JsonSyntaxError e;
    EXPECT_TRUE(readJson(text, &v, &e)) << e.message.toStdString();
    return v;
}

// Read from the build directory, so the schema has to be built before these tests run. The static
// is parsed once, on first use, and lives to the end of the program, which lets Validator and the
// tests keep references into it.
const JsonValue& schema()
{
    static const JsonValue s = parse(readFileBytes(QStringLiteral(SK_BINARY_DIR "/share/sktax/return.schema.json")));
    return s;
}

// The root schema goes in twice, as the holder of $defs and as the schema the text is checked
// against. Starting the path at "$" makes faults name places the way the loader's messages do.
QString validate(const QByteArray& text)
{
    return Validator(schema()).check(parse(text), schema(), QStringLiteral("$"));
}

// A key can be refused in two places, by readReturnFile() on the text and by build() on the input
// read from it, and both count. `why` is written on failure alone; a module that does not load
// also gives false, with its own message there.
bool loads(const QByteArray& text, QString* why)
{
    ReturnInput input;
    InputError e;
    if (!readReturnFile(text, &input, &e)) {
        *why = e.describe();
        return false;
    }
    ReturnDocument doc;
    QString module;
    if (!doc.loadModule(QStringLiteral(SK_MODULE), &module)) {
        *why = module;
        return false;
    }
    if (!doc.build(input, &e)) {
        *why = e.describe();
        return false;
    }
    return true;
}

// The list is fixed here, so a new example is not tested until its name is added.
const char* const kExamples[] = {"couple-children", "coupled-sch2",      "farmer-t1237",     "graduate-rc360",
                                 "newcomer-183",    "senior-medical",    "single-first-home"};

// Goes from the loader's tables to the schema. The way back is covered by the count at the end of
// each section and by everyKeyItNamesIsTakenByTheLoader.
TEST(ReturnSchema, isDraft2020WithEverySectionAndForm)
{
    EXPECT_EQ(schema().find(QStringLiteral("$schema"))->toString().toStdString(),
              "https://json-schema.org/draft/2020-12/schema");
    const JsonValue* defs = schema().find(QStringLiteral("$defs"));
    ASSERT_NE(defs, nullptr);
    for (const ReturnSection& s : returnFileSections()) {
        // The section with the empty name is the top level of the file, whose keys stand in the
        // root schema; the others are definitions under their own names.
        const JsonValue* section = *s.name ? defs->find(QLatin1String(s.name)) : &schema();
        ASSERT_NE(section, nullptr) << s.name;
        const JsonValue* properties = section->find(QStringLiteral("properties"));
        ASSERT_NE(properties, nullptr) << s.name;
        for (const ReturnKey& k : s.keys) {
            const JsonValue* p = properties->find(QLatin1String(k.name));
            ASSERT_NE(p, nullptr) << s.name << "." << k.name;
            EXPECT_NE(p->find(QStringLiteral("description")), nullptr) << k.name;
            // A missing x-federal-line is read as "", so a key without a line in the table must
            // have none in the schema either.
            const JsonValue* line = p->find(QStringLiteral("x-federal-line"));
            EXPECT_EQ(line ? line->toString().toStdString() : std::string(), k.line) << s.name << "." << k.name;
        }
        // The table's keys have all been found by now, so equal counts leave no room for another:
        // with 12 keys in the table, a thirteenth property fails here.
        EXPECT_EQ(properties->members().size(), s.keys.size()) << s.name << ": a key the loader does not take";
    }
    for (const FormKind& kind : kReturnForms)
        EXPECT_NE(defs->find(QStringLiteral("form.") + QLatin1String(kind.key)), nullptr) << kind.key;
}

class SchemaExample : public ::testing::TestWithParam<const char*> {};

TEST_P(SchemaExample, andItsSavedReturnAreValid)
{
    // The example itself is validated first, then what sktax writes after loading it, so the
    // writer is held to the schema as well.
    const QByteArray example = readFileBytes(examplePath(QLatin1String(GetParam())));
    EXPECT_EQ(validate(example).toStdString(), "");
    QTemporaryDir dir;
    const SktaxRun saved = runSktax({"calc", examplePath(QLatin1String(GetParam())), "--save", "saved.json"}, dir.path());
    ASSERT_EQ(saved.status, 0) << saved.err.toStdString();
    EXPECT_EQ(validate(readFileBytes(dir.filePath("saved.json"))).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Examples, SchemaExample, ::testing::ValuesIn(kExamples),
                         [](const ::testing::TestParamInfo<const char*>& row) {
                             // gtest takes letters, digits and underscores in these names, so
                             // "coupled-sch2" becomes "coupled_sch2".
                             std::string s = row.param;
                             for (char& c : s)
                                 if (c == '-')
                                     c = '_';
                             return s;
                         });

// Every key and every form field the schema names, given alone with its default (or a value of
// its type), is taken by the loader and the forms.
TEST(ReturnSchema, everyKeyItNamesIsTakenByTheLoader)
{
    const JsonValue* defs = schema().find(QStringLiteral("$defs"));
    ASSERT_NE(defs, nullptr);
    // Picks a value that both sides should take: the property's default, else the plainest value
    // of its type. Where the type is a list its first name decides, and a property without a type
    // gets an empty object.
    auto sample = [](const JsonValue& p) {
        if (const JsonValue* d = p.find(QStringLiteral("default")))
            return *d;
        const JsonValue* t = p.find(QStringLiteral("type"));
        const QString type = !t ? QString() : t->isString() ? t->toString() : t->items().front().toString();
        // Zero, unless the minimum lies above it: a minimum of 1 gives 1, a minimum of -5 gives 0.
        if (type == QLatin1String("number") || type == QLatin1String("integer"))
            return JsonValue::number(p.find(QStringLiteral("minimum")) ? std::max(0.0, p.find(QStringLiteral("minimum"))->toNumber()) : 0);
        if (type == QLatin1String("boolean"))
            return JsonValue::boolean(false);
        if (type == QLatin1String("string"))
            return JsonValue::string(QString());
        if (type == QLatin1String("array"))
            return JsonValue::array();
        return JsonValue::object();
    };
    // A section's name in the schema, and the smallest file in which one of its keys can stand
    // alone; a section kept in a list is wrapped as a single entry. The loop follows this table
    // and not returnFileSections(), so a new section needs a row here to be covered.
    const std::pair<const char*, const char*> wrappers[] = {
        {"", "{%1}"},
        {"taxpayer", R"({"taxpayer": {%1}})"},
        {"federal", R"({"federal": {%1}})"},
        {"spouse", R"({"spouse": {%1}})"},
        {"dependant", R"({"dependants": [{%1}]})"},
        {"federal.schedule2", R"({"federal": {"schedule2": {%1}}})"},
        {"federal.t2203", R"({"federal": {"t2203": {%1}}})"},
        {"federal.t2036", R"({"federal": {"t2036": [{%1}]}})"},
        {"federal.spouseAndDependants", R"({"federal": {"spouseAndDependants": {%1}}})"},
    };
    int checked = 0;
    for (const auto& w : wrappers) {
        const JsonValue* section = *w.first ? defs->find(QLatin1String(w.first)) : &schema();
        ASSERT_NE(section, nullptr) << w.first;
        for (const JsonValue::Member& m : section->find(QStringLiteral("properties"))->members()) {
            // A $ref has no type for sample() to go by, and coupled holds a whole second return,
            // so neither is tried as a plain value.
            if (m.first == QLatin1String("coupled") || m.second.find(QStringLiteral("$ref")))
                continue;
            // For netIncome with a sample of 0 this gives {"federal": {"netIncome": 0}}.
            const QByteArray text = QString::fromLatin1(w.second)
                                        .arg(jsonQuote(m.first) + QStringLiteral(": ") + QString::fromUtf8(writeJson(sample(m.second))).trimmed())
                                        .toUtf8();
            QString why;
            EXPECT_TRUE(loads(text, &why)) << text.toStdString() << ": " << why.toStdString();
            EXPECT_EQ(validate(text).toStdString(), "") << text.toStdString();
            ++checked;
        }
    }
    for (const FormKind& kind : kReturnForms) {
        const QString key = QLatin1String(kind.key);
        const JsonValue* form = defs->find(QStringLiteral("form.") + key);
        ASSERT_NE(form, nullptr);
        for (const JsonValue::Member& m : form->find(QStringLiteral("properties"))->members()) {
            // A field with properties of its own is given as {}, and the fields inside it are not
            // tried one by one.
            const JsonValue value = m.second.find(QStringLiteral("properties")) ? JsonValue::object() : sample(m.second);
            const QByteArray text = QStringLiteral(R"({"forms": {"%1": {%2: %3}}})")
                                        .arg(key, jsonQuote(m.first), QString::fromUtf8(writeJson(value)).trimmed())
                                        .toUtf8();
            QString why;
            EXPECT_TRUE(loads(text, &why)) << text.toStdString() << ": " << why.toStdString();
            EXPECT_EQ(validate(text).toStdString(), "") << text.toStdString();
            ++checked;
        }
    }
    // Keeps the test from passing because its loops found next to nothing to try.
    EXPECT_GT(checked, 200);
}

// Every list of the format is limited alike by the loader and the schema: its limit is taken,
// one more entry, or 33,000, is refused by both, the loader naming the list and the limit.
TEST(ReturnSchema, everyListIsLimitedAlikeByTheLoaderAndTheSchema)
{
    int lists = 0;
    for (const ReturnSection& s : returnFileSections()) {
        for (const ReturnKey& k : s.keys) {
            if (k.type != KeyType::List)
                continue;
            ++lists;
            // For a list key, `high` is the greatest number of entries. It has to lie below 33,000
            // for the last count of the loop to be too many.
            const int limit = static_cast<int>(k.high);
            ASSERT_GT(limit, 0) << k.name;
            const QString path = *s.name ? QStringLiteral("$.%1.%2").arg(QLatin1String(s.name), QLatin1String(k.name))
                                         : QStringLiteral("$.%1").arg(QLatin1String(k.name));
            for (const int count : {limit, limit + 1, 33000}) {
                JsonValue list = JsonValue::array();
                for (int i = 0; i < count; ++i)
                    list.append(JsonValue::object());
                JsonValue root = JsonValue::object();
                JsonValue* parent = &root;
                // Builds the objects the section name spells out: "federal" gives {"federal": {}}
                // and leaves parent on the inner object. The empty name has no parts, so the list
                // goes right into the root. A section whose name is not such a path, as
                // "dependant" is not, could not be built this way.
                for (const QString& step : QString::fromLatin1(s.name).split(QLatin1Char('.'), Qt::SkipEmptyParts))
                    parent = &parent->insert(step, JsonValue::object());
                parent->insert(QLatin1String(k.name), list);
                const QByteArray text = writeJsonCompact(root);
                QString why;
                if (count == limit) {
                    EXPECT_TRUE(loads(text, &why)) << path.toStdString() << ": " << why.toStdString();
                    EXPECT_EQ(validate(text).toStdString(), "") << path.toStdString();
                    continue;
                }
                EXPECT_FALSE(loads(text, &why)) << path.toStdString() << " of " << count;
                // The loader's whole message is compared, so its wording is part of the test. With
                // a limit of 20 and one entry more it would read "$.dependants: 21 entries, more
                // than the 20 a return file holds".
                EXPECT_EQ(why, QStringLiteral("%1: %2 entries, more than the %3 a return file holds")
                                   .arg(path)
                                   .arg(count)
                                   .arg(limit));
                EXPECT_EQ(validate(text), path + QStringLiteral(": too many items"));
            }
        }
    }
    EXPECT_GE(lists, 2) << "the dependants and the foreign tax forms";
}

// A text that ends in a line feed gives an empty last piece, so a page lacking its final line feed
// differs from one that has it.
QStringList pageLines(const QString& path)
{
    return QString::fromUtf8(readFileBytes(path)).split(QLatin1Char('\n'));
}

const char* const kCommittedPage = SK_SOURCE_DIR "/doc/return-file.md";

// The user page as committed is the one the build writes from the key tables, so that a key
// added to the tables cannot be missing from it.
TEST(ReturnFilePage, committedPageIsTheOneTheBuildWrites)
{
    const QStringList committed = pageLines(QLatin1String(kCommittedPage));
    const QStringList written = pageLines(QStringLiteral(SK_BINARY_DIR "/share/doc/sktax/return-file.md"));
    // More than one line is asked for, as even an empty page splits into one.
    ASSERT_GT(written.size(), 1) << "the build wrote no page";
    // Runs to the end of the longer page, so that lines missing or left over at the end are found
    // too.
    const int lines = static_cast<int>(std::max(committed.size(), written.size()));
    for (int i = 0; i < lines; ++i) {
        const QString mine = i < committed.size() ? committed[i] : QStringLiteral("(the page ends)");
        const QString built = i < written.size() ? written[i] : QStringLiteral("(the page ends)");
        if (mine != built) {
            // FAIL() returns from the test, so the first difference is the one reported; i + 1
            // turns the index into a line number.
            FAIL() << "doc/return-file.md:" << i + 1 << " differs from the page the build writes from the key tables\n"
                   << "  committed: " << mine.toStdString() << "\n"
                   << "  written:   " << built.toStdString() << "\n"
                   << "refresh it with: cmake --build " SK_BINARY_DIR " --target update_return_file_doc";
        }
    }
}

// Its tables are one per section of the tables, in their order, each listing that section's keys.
TEST(ReturnFilePage, tablesListExactlyTheKeysOfEachSection)
{
    // Holds one list of keys per "## " heading between the markers, in page order; inTables keeps
    // headings and rows elsewhere on the page out.
    std::vector<QStringList> tables;
    bool inTables = false;
    // A key row opens with its key in backticks, and section() with index 1 takes the text between
    // the first two: "province" from "| `province` |". Rows that start otherwise are skipped, and
    // so is one before the first heading, which has no list to go to.
    for (const QString& line : pageLines(QLatin1String(kCommittedPage))) {
        if (line.startsWith(QLatin1String("<!-- begin generated key tables")))
            inTables = true;
        else if (line.startsWith(QLatin1String("<!-- end generated key tables")))
            inTables = false;
        else if (inTables && line.startsWith(QLatin1String("## ")))
            tables.emplace_back();
        else if (inTables && line.startsWith(QLatin1String("| `")) && !tables.empty())
            tables.back() << line.section(QLatin1Char('`'), 1, 1);
    }
    const std::vector<ReturnSection>& sections = returnFileSections();
    ASSERT_EQ(tables.size(), sections.size());
    for (size_t i = 0; i < sections.size(); ++i) {
        QStringList keys;
        for (const ReturnKey& k : sections[i].keys)
            keys << QLatin1String(k.name);
        // Joined into one text, the keys are compared in order as well as by name.
        EXPECT_EQ(tables[i].join(QLatin1Char(' ')).toStdString(), keys.join(QLatin1Char(' ')).toStdString())
            << "section \"" << sections[i].name << "\"";
    }
}

// The page's tables are written between its markers, and a page without them is refused.
TEST(ReturnFilePage, keyTablesGoBetweenTheMarkersOnly)
{
    // The begin marker carries extra text, ": x", which must be kept as written, and the lines
    // outside the markers must come through unchanged.
    const QString page = QStringLiteral("# Title\n\n<!-- begin generated key tables: x -->\nSTALE TABLE\n<!-- end generated key tables -->\n\nEnd\n");
    QString out;
    QString why;
    ASSERT_TRUE(withKeyTables(page, &out, &why)) << why.toStdString();
    EXPECT_TRUE(out.startsWith(QStringLiteral("# Title\n\n<!-- begin generated key tables: x -->\n\n## The top level\n")));
    EXPECT_TRUE(out.endsWith(QStringLiteral("\n\n<!-- end generated key tables -->\n\nEnd\n")));
    EXPECT_FALSE(out.contains(QStringLiteral("STALE TABLE")));
    EXPECT_TRUE(out.contains(returnFileKeyTables()));
    QString again;
    ASSERT_TRUE(withKeyTables(out, &again, &why));
    EXPECT_EQ(again, out) << "written again, the page stays the same";
    // This page has the end marker alone, and the message must name the one that is missing.
    EXPECT_FALSE(withKeyTables(QStringLiteral("# Title\n<!-- end generated key tables -->\n"), &out, &why));
    EXPECT_TRUE(why.contains(QStringLiteral("<!-- begin generated key tables"))) << why.toStdString();
}

struct RefusedCase {
    const char* name;
    const char* text;
};

class SchemaRefuses : public ::testing::TestWithParam<RefusedCase> {};

// What the loader refuses, the schema refuses too.
TEST_P(SchemaRefuses, whatTheLoaderRefuses)
{
    QString why;
    // That both refuse is all that is compared; the loader's message and the schema's fault may
    // differ in wording and path.
    EXPECT_FALSE(loads(GetParam().text, &why));
    EXPECT_NE(validate(GetParam().text).toStdString(), "");
}

// Each row is a whole return file with one thing wrong in it. 367 days and 101 per cent stand just
// past their limits, so a bound set one too high fails here. The last row is about depth: a
// coupled return may not hold another.
INSTANTIATE_TEST_SUITE_P(
    Loader, SchemaRefuses,
    ::testing::Values(RefusedCase{"unknownTopKey", R"({"provinces": 12})"},
                      RefusedCase{"unknownFederalKey", R"({"federal": {"searchAndRescu": 5}})"},
                      RefusedCase{"unknownForm", R"({"forms": {"SK429": {}}})"},
                      RefusedCase{"unknownField", R"({"forms": {"SK428": {"fld_nothing": 1}}})"},
                      RefusedCase{"unknownWorksheetField", R"({"forms": {"SK428": {"fld_5816_dep": {"nothing": 1}}}})"},
                      RefusedCase{"amountBeyondTheLimit", R"({"federal": {"netIncome": 1e13}})"},
                      RefusedCase{"daysAboveTheYear", R"({"residenceDays": 367})"},
                      RefusedCase{"provinceZero", R"({"province": 0})"},
                      RefusedCase{"flagAsNumber", R"({"taxpayer": {"under18": 1}})"},
                      RefusedCase{"percentageAbove100", R"({"federal": {"t2203": {"skPercent": 101}}})"},
                      RefusedCase{"twoPositions", R"({"federal": {"disabilityTransferDependants": [0, 0]}})"},
                      RefusedCase{"dateNotADate", R"({"dependants": [{"birthDate": "April 1"}]})"},
                      RefusedCase{"textAsNumber", R"({"dependants": [{"firstName": 3}]})"},
                      RefusedCase{"flagFieldTwo", R"({"forms": {"SK428": {"fld_6370_overwrite": 2}}})"},
                      RefusedCase{"nestedCoupled", R"({"coupled": {"coupled": {}}})"}),
    RowName<RefusedCase>());

} // namespace
