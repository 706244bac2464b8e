// Every explanation against the calculation it comes from, on every example and on the return
// that uses every form: its arithmetic worked out again from its own unrounded inputs gives its
// value, its value is what the amount holds, every amount the calculation sets is explained, its
// text names every input, and recording changes nothing. Then sktax explain and
// calc --json --explain as the user runs them.

#include "Formula.h"
#include "SktaxRun.h"

#include "Explanation.h"
#include "Json.h"
#include "ReturnDocument.h"
#include "ReturnExplanation.h"
#include "Worksheets.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>

#include <cctype>
#include <algorithm>
#include <cmath>
#include <set>
#include <map>
#include <memory>

namespace {

QString returnPath(const char* name)
{
    if (QLatin1String(name) == QLatin1String("every-form"))
        return QStringLiteral(SK_SOURCE_DIR "/bench/every-form.json");
    return examplePath(QLatin1String(name));
}

const char* const kReturns[] = {"couple-children", "coupled-sch2", "farmer-t1237", "graduate-rc360",
                                "newcomer-183", "senior-medical", "single-first-home", "every-form"};

void openReturnFile(ReturnDocument& doc, const QString& path)
{
    ReturnInput input;
    InputError e;
    ASSERT_TRUE(readReturnFile(readFileBytes(path), &input, &e)) << e.describe().toStdString();
    QString why;
    ASSERT_TRUE(doc.loadModule(QStringLiteral(SK_MODULE), &why)) << why.toStdString();
    ASSERT_TRUE(doc.build(input, &e)) << e.describe().toStdString();
}

double amountOf(const explain::Entry& e)
{
    if (e.worksheet)
        return e.worksheet->result();
    return static_cast<const CFloatField*>(e.field)->value;
}

std::string describe(const ExplainedLine& l)
{
    return (l.form + QLatin1Char(' ') + l.field + QStringLiteral(" (line ") + l.line + QStringLiteral("): ")
            + l.text)
        .toStdString();
}

class EveryReturn : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        openReturnFile(m_doc, returnPath(GetParam()));
        if (HasFatalFailure())
            return;
        // What the return holds before its first calculation: entered values and initial values.
        for (const auto& r : m_doc.returns()) {
            for (const ReturnDocument::TaxReturn::Form& f : r->forms) {
                for (CField* field : f.data->fieldList()) {
                    if (field->kind() == CField::Kind::Float || field->kind() == CField::Kind::Percent)
                        m_before[field] = static_cast<CFloatField*>(field)->value;
                }
            }
        }
        m_explanation = std::make_unique<ReturnExplanation>(m_doc);
        m_plain = writeJson(resultDocumentJson(m_doc));
        m_plain = writeJson(resultDocumentJson(m_doc));
        m_explanation = std::make_unique<ReturnExplanation>(m_doc);
    }

    std::vector<ExplainedLine> everyLine() const
    {
        std::vector<ExplainedLine> all;
        for (const auto& r : m_doc.returns()) {
            for (const ExplainedLine& l : m_explanation->lines(*r))
                all.push_back(l);
        }
        return all;
    }

    ReturnDocument m_doc;
    QByteArray m_plain;
    std::unique_ptr<ReturnExplanation> m_explanation;
    std::map<const CField*, double> m_before;
};

TEST_P(EveryReturn, eachExplanationsArithmeticGivesItsValueFromItsOwnInputs)
{
    const std::vector<ExplainedLine> lines = everyLine();
    ASSERT_GT(lines.size(), 100u);
    for (const ExplainedLine& l : lines) {
        ASSERT_TRUE(l.entry);
        std::vector<double> inputs;
        for (const ExplainedInput& in : l.inputs)
            inputs.push_back(in.value);
        double v = 0;
        std::string why;
        ASSERT_TRUE(evaluateFormula(l.entry->formula, inputs, &v, &why)) << describe(l) << ": " << why;
        EXPECT_NEAR(v, l.value, 1e-6) << describe(l) << " worked out as " << l.entry->formula;
    }
}

TEST_P(EveryReturn, eachValueIsWhatTheAmountHoldsAfterTheCalculation)
{
    for (const explain::Entry& e : m_explanation->recorder().entries())
        EXPECT_EQ(e.value, amountOf(e)) << (e.field ? e.field->name() : e.worksheet->name()).toStdString();
}

TEST_P(EveryReturn, everyCalculatedAmountOfEveryFormIsExplained)
{
    int calculated = 0;
    for (const auto& r : m_doc.returns()) {
        for (const ReturnDocument::TaxReturn::Form& f : r->forms) {
            for (const CField* field : f.data->fieldList()) {
                if (!field->isCalculated())
                    continue;
                ++calculated;
                EXPECT_TRUE(m_explanation->recorder().find(field))
                    << f.key.toStdString() << ' ' << field->name().toStdString();
            }
            for (const CWSBaseData* ws : f.data->worksheetList()) {
                if (ws->hasResult() && ws->result() != 0.0) {
                    EXPECT_TRUE(m_explanation->recorder().find(ws)) << ws->name().toStdString();
                }
            }
        }
    }
    EXPECT_GT(calculated, 30);
    // And every amount the calculation changed, calculated or entered.
    for (const auto& [field, before] : m_before) {
        if (static_cast<const CFloatField*>(field)->value != before) {
            EXPECT_TRUE(m_explanation->recorder().find(field)) << field->name().toStdString();
        }
    }
}

TEST_P(EveryReturn, everyInputIsPlacedAndShownInTheText)
{
    for (const ExplainedLine& l : everyLine()) {
        EXPECT_FALSE(l.form.isEmpty()) << describe(l);
        EXPECT_FALSE(l.field.isEmpty()) << describe(l);
        if (l.entry->how != explain::Entry::How::Calculated)
            continue;
        const QString rule = QLatin1String(l.entry->rule);
        for (size_t i = 0; i < l.inputs.size(); ++i) {
            const QRegularExpression mark(QStringLiteral("%%1(?![0-9])").arg(i + 1));
            EXPECT_TRUE(rule.contains(mark)) << describe(l) << ": input " << i + 1 << " not shown";
            const ExplainedInput& in = l.inputs[i];
            if (in.kind == ExplainedInput::Kind::Amount)
                EXPECT_FALSE(in.form.isEmpty() || in.field.isEmpty()) << describe(l) << ": input " << i + 1;
            else
                EXPECT_FALSE(in.name.isEmpty()) << describe(l) << ": input " << i + 1;
        }
        EXPECT_FALSE(rule.contains(QStringLiteral("%%1").arg(l.inputs.size() + 1))) << describe(l);
    }
}

TEST_P(EveryReturn, recordingChangesNothingTheCalculationGives)
{
    ReturnDocument plain;
    openReturnFile(plain, returnPath(GetParam()));
    if (HasFatalFailure())
        return;
    plain.recalculate();
    EXPECT_EQ(writeJson(resultDocumentJson(plain)).toStdString(), m_plain.toStdString());
    // And once it is over, nothing records.
    explain::Recorder idle;
    EXPECT_EQ(explain::recorder(), nullptr);
    m_doc.recalculate();
    EXPECT_TRUE(idle.entries().empty());
}

TEST_P(EveryReturn, everyRuleHasItsFrench)
{
    // The module's rules in the module's catalogue, the worksheets' in the host's.
    QTranslator module, host;
    ASSERT_TRUE(module.load(QStringLiteral("skprov_fr"), QStringLiteral(SK_BINARY_DIR "/lib")));
    ASSERT_TRUE(host.load(QStringLiteral("skhost_fr"), QStringLiteral(SK_BINARY_DIR "/share/sktax/translations")));
    for (const ExplainedLine& l : everyLine()) {
        if (l.entry->how != explain::Entry::How::Calculated)
            continue;
        EXPECT_STREQ(l.entry->context, l.entry->worksheet ? "WorksheetRules" : "LineRules") << describe(l);
        const QString fr = l.entry->worksheet ? host.translate("WorksheetRules", l.entry->rule)
                                              : module.translate("LineRules", l.entry->rule);
        EXPECT_FALSE(fr.isEmpty()) << describe(l);
        // Every input the English shows, the French shows too.
        for (size_t i = 0; i < l.inputs.size(); ++i)
            EXPECT_TRUE(fr.contains(QRegularExpression(QStringLiteral("%%1(?![0-9])").arg(i + 1))))
                << describe(l) << " in French: " << fr.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Returns, EveryReturn, ::testing::ValuesIn(kReturns),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                             std::string name = param.param;
                             for (char& c : name) {
                                 if (c == '-')
                                     c = '_';
                             }
                             return name;
                         });

// Varied returns of the project's generator, ordinary and near the file's limits: every
// explanation's arithmetic from its own inputs, and its value what the amount holds.
struct Generated {
    const char* seed;
    bool extreme;
};

class GeneratedReturns : public ::testing::TestWithParam<Generated> {};

TEST_P(GeneratedReturns, explainEveryAmountExactly)
{
    QProcess generator;
    QStringList args{QStringLiteral(SK_SOURCE_DIR "/scripts/generate-returns.py"), QStringLiteral("--count"),
                     QStringLiteral("25"), QStringLiteral("--seed"), QLatin1String(GetParam().seed)};
    if (GetParam().extreme)
        args << QStringLiteral("--extreme");
    generator.start(QStringLiteral("python3"), args);
    ASSERT_TRUE(generator.waitForFinished(60000));
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();
    int checked = 0;
    for (const QByteArray& text : generator.readAllStandardOutput().split('\n')) {
        if (text.trimmed().isEmpty())
            continue;
        ReturnInput input;
        InputError e;
        ASSERT_TRUE(readReturnFile(text, &input, &e)) << e.describe().toStdString();
        ReturnDocument doc;
        QString why;
        ASSERT_TRUE(doc.loadModule(QStringLiteral(SK_MODULE), &why)) << why.toStdString();
        ASSERT_TRUE(doc.build(input, &e)) << e.describe().toStdString();
        const ReturnExplanation explanation(doc);
        for (const auto& r : doc.returns()) {
            for (const ExplainedLine& l : explanation.lines(*r)) {
                std::vector<double> inputs;
                for (const ExplainedInput& in : l.inputs)
                    inputs.push_back(in.value);
                double v = 0;
                std::string fault;
                ASSERT_TRUE(evaluateFormula(l.entry->formula, inputs, &v, &fault)) << describe(l) << ": " << fault;
                // Amounts near 10^12 carry about 1e-4 of rounding in a double; the rule is the same.
                EXPECT_NEAR(v, l.value, std::max(1e-6, std::fabs(l.value) * 1e-15)) << describe(l);
                EXPECT_EQ(l.value, amountOf(*l.entry)) << describe(l);
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 25 * 100);
}

INSTANTIATE_TEST_SUITE_P(Seeds, GeneratedReturns,
                         ::testing::Values(Generated{"1", false}, Generated{"2", false}, Generated{"3", true}),
                         [](const ::testing::TestParamInfo<Generated>& param) {
                             return std::string("seed") + param.param.seed + (param.param.extreme ? "_extreme" : "");
                         });

// What a line says, by the calculation's own numbers.
struct LineCase {
    const char* example;
    const char* form;
    const char* field;
    const char* text;
};

class ExplainedText : public ::testing::TestWithParam<LineCase> {};

TEST_P(ExplainedText, readsAsTheFormsRuleWithItsNumbers)
{
    const LineCase& c = GetParam();
    ReturnDocument doc;
    openReturnFile(doc, returnPath(c.example));
    if (HasFatalFailure())
        return;
    const ReturnExplanation explanation(doc);
    ExplainedLine l;
    ASSERT_TRUE(explanation.line(doc.taxpayer(), QLatin1String(c.form), QLatin1String(c.field), &l));
    EXPECT_EQ(l.text.toStdString(), c.text);
}

std::string lineCaseName(const ::testing::TestParamInfo<LineCase>& param)
{
    std::string name = std::string(param.param.form) + "_" + param.param.field + "_" + param.param.example;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ExplainedText,
    ::testing::Values(
        LineCase{"single-first-home", "SK428", "fld_58357",
                 "Line 28: first-time home buyers' amount: entered 12,000.00, at most 10,000.00 → 10,000.00"},
        LineCase{"newcomer-183", "SK428", "fld_base_amount",
                 "Line 9: basic personal amount 16,065.00 × 183 / 366 days resident → 8,032.50"},
        LineCase{"single-first-home", "SK428", "fld_rate",
                 "Line 5: of the bracket that line 1 53,225.00 falls in: 12.5% → 12.5%"},
        LineCase{"single-first-home", "SK428", "fld_b4_58440",
                 "Line 34: line 31 29,653.76 + line 32 0.00 + line 33 0.00 → 29,653.76"},
        LineCase{"single-first-home", "SK428", "fld_6370_overwrite", "Line 18: not changed by the calculation, holds 0.00"},
        LineCase{"single-first-home", "SK428", "fld_6368", "Line 68: entered 0.00, kept as it stands"}),
    lineCaseName);

// The texts of the "Explain" context in the sources and in the translation file, both ways: a
// rule the calculation can give without its French, or a French left over from a rule that is
// gone, fails here even when no example reaches it.
std::set<QString> sourceTexts(const QString& context, const std::vector<const char*>& dirs)
{
    const QRegularExpression marked(
        QStringLiteral(R"re((?:QT_TRANSLATE_NOOP|translate)\(\s*"%1",\s*"((?:[^"\\]|\\.)*)")re").arg(context));
    std::set<QString> texts;
    for (const char* dir : dirs) {
        // The folder and the folders below it: the program's parts each have their own.
        QDirIterator files(QStringLiteral(SK_SOURCE_DIR "/") + QLatin1String(dir),
                           {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString text = QString::fromUtf8(readFileBytes(files.next()));
            for (auto it = marked.globalMatch(text); it.hasNext();)
                texts.insert(it.next().captured(1).replace(QStringLiteral("\\\""), QStringLiteral("\"")));
        }
    }
    return texts;
}

std::map<QString, QString> fileTexts(const char* catalogue, const QString& wanted)
{
    std::map<QString, QString> texts;
    QXmlStreamReader xml(readFileBytes(QStringLiteral(SK_SOURCE_DIR "/translations/") + QLatin1String(catalogue)));
    QString context, source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") && context == wanted)
            texts[source] = xml.readElementText();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return texts;
}

struct TextContext {
    const char* context;
    const char* catalogue;
    std::vector<const char*> dirs;
    size_t atLeast;
};

class ExplainTexts : public ::testing::TestWithParam<TextContext> {};

TEST_P(ExplainTexts, everyTextOfTheSourcesHasItsFrenchAndNoFrenchIsLeftOver)
{
    const TextContext& c = GetParam();
    const std::set<QString> sources = sourceTexts(QLatin1String(c.context), c.dirs);
    const std::map<QString, QString> file = fileTexts(c.catalogue, QLatin1String(c.context));
    EXPECT_GE(sources.size(), c.atLeast);
    static const QRegularExpression mark(QStringLiteral("%[0-9]+"));
    for (const QString& text : sources) {
        const auto found = file.find(text);
        ASSERT_NE(found, file.end()) << "no French for: " << text.toStdString();
        EXPECT_FALSE(found->second.isEmpty() || found->second == text) << text.toStdString();
        QStringList english, french;
        for (auto it = mark.globalMatch(text); it.hasNext();)
            english << it.next().captured();
        for (auto it = mark.globalMatch(found->second); it.hasNext();)
            french << it.next().captured();
        english.sort();
        french.sort();
        EXPECT_EQ(english, french) << text.toStdString();
    }
    for (const auto& entry : file)
        EXPECT_EQ(sources.count(entry.first), 1u) << "left over: " << entry.first.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Catalogues, ExplainTexts,
    ::testing::Values(TextContext{"LineRules", "skprov_fr.ts", {"manager", "forms/sk428", "forms/schedules"}, 100},
                      TextContext{"WorksheetRules", "skhost_fr.ts", {"host/formlib"}, 8},
                      TextContext{"Explain", "sktax_fr.ts", {"app"}, 5}),
    [](const ::testing::TestParamInfo<TextContext>& param) { return std::string(param.param.context); });

TEST(ExplainedLine, isRefusedForAFormTheReturnLacksOrAFieldTheFormLacks)
{
    ReturnDocument doc;
    openReturnFile(doc, returnPath("single-first-home"));
    if (HasFatalFailure())
        return;
    const ReturnExplanation explanation(doc);
    ExplainedLine l;
    EXPECT_FALSE(explanation.line(doc.taxpayer(), QStringLiteral("SK_S2"), QStringLiteral("fld_SpF58040"), &l));
    EXPECT_FALSE(explanation.line(doc.taxpayer(), QStringLiteral("SK428"), QStringLiteral("fld_nothing"), &l));
    EXPECT_FALSE(explanation.line(doc.taxpayer(), QStringLiteral("SK428"), QStringLiteral("fld_5808/nothing"), &l));
    EXPECT_TRUE(explanation.line(doc.taxpayer(), QStringLiteral("SK428"), QStringLiteral("fld_5808/result"), &l));
    EXPECT_EQ(explainField(explanation, doc.taxpayer(), QStringLiteral("SK428"), QStringLiteral("fld_58357")).toStdString(),
              "Line 28: first-time home buyers' amount: entered 12,000.00, at most 10,000.00 → 10,000.00");
    EXPECT_TRUE(explainField(explanation, doc.taxpayer(), QStringLiteral("SK_S2"), QStringLiteral("fld_7")).isEmpty());
}

// sktax as the user runs it.

JsonValue parsed(const QByteArray& text)
{
    JsonValue v;
    JsonSyntaxError e;
    EXPECT_TRUE(readJson(text, &v, &e)) << text.left(200).toStdString();
    return v;
}

TEST(ExplainCommand, picksLinesByFormLineFieldAndCode)
{
    struct Pick {
        QStringList lines;
        QStringList fields;
    };
    const Pick picks[] = {
        {{QStringLiteral("SK428:28")}, {QStringLiteral("fld_58357")}},
        {{QStringLiteral("58357")}, {QStringLiteral("fld_58357")}},
        {{QStringLiteral("fld_58357")}, {QStringLiteral("fld_58357")}},
        {{QStringLiteral("SK428:fld_5808/result")}, {QStringLiteral("fld_5808/result")}},
        {{QStringLiteral("SK428:18")}, {QStringLiteral("fld_6370"), QStringLiteral("fld_5821")}},
        {{QStringLiteral("SK428:11"), QStringLiteral("SK428:80")},
         {QStringLiteral("fld_spouseamt_a"), QStringLiteral("fld_SK_tax")}},
    };
    for (const Pick& p : picks) {
        const SktaxRun run = runSktax(QStringList{QStringLiteral("explain"), examplePath(QStringLiteral("single-first-home"))}
                                      + p.lines + QStringList{QStringLiteral("--json")});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const JsonValue doc = parsed(run.out);
        const JsonValue* taxpayer = doc.find(QStringLiteral("taxpayer"));
        ASSERT_TRUE(taxpayer && taxpayer->isArray());
        QStringList fields;
        for (const JsonValue& entry : taxpayer->items())
            fields << entry.find(QStringLiteral("field"))->toString();
        EXPECT_EQ(fields, p.fields) << p.lines.join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(doc.find(QStringLiteral("spouse")));
    }
}

TEST(ExplainCommand, anUnknownLineIsWrongUsage)
{
    for (const char* line : {"SK428:999", "SK999:1", "fld_nothing", "99999", "SK428:", "SK_S2:fld_nothing"}) {
        const SktaxRun run =
            runSktax({QStringLiteral("explain"), examplePath(QStringLiteral("single-first-home")), QLatin1String(line)});
        EXPECT_EQ(run.status, 2) << line;
        EXPECT_TRUE(run.out.isEmpty()) << line;
        EXPECT_TRUE(run.err.contains(line)) << run.err.toStdString();
    }
}

TEST(ExplainCommand, aCoupledReturnExplainsBothAndTheSpouseReadsTheOthersLines)
{
    const SktaxRun run = runSktax({QStringLiteral("explain"), examplePath(QStringLiteral("coupled-sch2")),
                                   QStringLiteral("SK_S2:1"), QStringLiteral("SK_S2:2"), QStringLiteral("--json")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const JsonValue doc = parsed(run.out);
    ASSERT_TRUE(doc.find(QStringLiteral("spouse")));
    const JsonValue* taxpayer = doc.find(QStringLiteral("taxpayer"));
    ASSERT_TRUE(taxpayer && !taxpayer->items().empty());
}

TEST(ExplainCommand, textsAreInTheLanguageAsked)
{
    const SktaxRun en = runSktax({QStringLiteral("explain"), examplePath(QStringLiteral("single-first-home")),
                                  QStringLiteral("SK428:28")});
    const SktaxRun fr = runSktax({QStringLiteral("explain"), examplePath(QStringLiteral("single-first-home")),
                                  QStringLiteral("SK428:28"), QStringLiteral("--lang"), QStringLiteral("fr")});
    ASSERT_EQ(en.status, 0);
    ASSERT_EQ(fr.status, 0) << fr.err.toStdString();
    EXPECT_TRUE(en.out.contains("Line 28: first-time home buyers' amount: entered 12,000.00, at most 10,000.00"))
        << en.out.toStdString();
    EXPECT_TRUE(fr.out.contains(QStringLiteral("Ligne 28 :").toUtf8())) << fr.out.toStdString();
    EXPECT_TRUE(fr.out.contains(QStringLiteral("12\u00a0000,00").toUtf8())) << fr.out.toStdString();
}

TEST(CalcExplain, addsTheExplanationsToEachPersonAndChangesNothingElse)
{
    for (const char* example : {"single-first-home", "coupled-sch2"}) {
        const QString file = examplePath(QLatin1String(example));
        const SktaxRun plain = runSktax({QStringLiteral("calc"), file, QStringLiteral("--json")});
        const SktaxRun explained =
            runSktax({QStringLiteral("calc"), file, QStringLiteral("--json"), QStringLiteral("--explain")});
        const SktaxRun alone = runSktax({QStringLiteral("explain"), file, QStringLiteral("--json")});
        ASSERT_EQ(plain.status, 0);
        ASSERT_EQ(explained.status, 0) << explained.err.toStdString();
        ASSERT_EQ(alone.status, 0);
        const JsonValue withExplain = parsed(explained.out);
        const JsonValue explainOnly = parsed(alone.out);
        // Without the explanations, the same document byte for byte.
        JsonValue stripped = JsonValue::object();
        for (const JsonValue::Member& m : withExplain.members()) {
            JsonValue person = JsonValue::object();
            for (const JsonValue::Member& pm : m.second.members()) {
                if (pm.first == QLatin1String("explain"))
                    EXPECT_EQ(writeJson(pm.second).toStdString(),
                              writeJson(*explainOnly.find(m.first)).toStdString())
                        << example;
                else
                    person.insert(pm.first, pm.second);
            }
            EXPECT_TRUE(m.second.find(QStringLiteral("explain"))) << example << ' ' << m.first.toStdString();
            stripped.insert(m.first, person);
        }
        EXPECT_EQ(writeJson(stripped).toStdString(), plain.out.toStdString()) << example;
    }
    EXPECT_EQ(runSktax({QStringLiteral("calc"), examplePath(QStringLiteral("single-first-home")),
                        QStringLiteral("--explain")})
                  .status,
              2);
}

} // namespace
