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
#include "Translations.h"
#include "Worksheets.h"

#include "tests/support/RowName.h"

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

// The return that uses every form lives under bench, the others among the examples. The name is
// compared by its characters, since two equal literals need not share an address.
QString returnPath(const char* name)
{
    if (QLatin1String(name) == QLatin1String("every-form"))
        return QStringLiteral(SK_SOURCE_DIR "/bench/every-form.json");
    return examplePath(QLatin1String(name));
}

const char* const kReturns[] = {"couple-children", "coupled-sch2", "farmer-t1237", "graduate-rc360",
                                "newcomer-183", "senior-medical", "single-first-home", "every-form"};

// Reads the file, loads the module and builds the forms, in that order, without calculating.
// ASSERT macros return from this helper and not from the test, which is why the callers ask
// HasFatalFailure() before they go on to use doc. The function returns void because those macros
// need it to.
void openReturnFile(ReturnDocument& doc, const QString& path)
{
    ReturnInput input;
    InputError e;
    ASSERT_TRUE(readReturnFile(readFileBytes(path), &input, &e)) << e.describe().toStdString();
    QString why;
    ASSERT_TRUE(doc.loadModule(QStringLiteral(SK_MODULE), &why)) << why.toStdString();
    ASSERT_TRUE(doc.build(input, &e)) << e.describe().toStdString();
}

// The current amount behind an entry. The worksheet is asked first; otherwise the field is taken
// to be a CFloatField without a check, so a recorded field of another class must not reach this.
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

// Opens the return named by the parameter and keeps it with its explanation, so each test reads
// finished results. A fresh fixture is built for each test and parameter, so recalculating m_doc
// in one test cannot touch another.
class EveryReturn : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        openReturnFile(m_doc, returnPath(GetParam()));
        // After a failed open the forms may not exist, so nothing below may use them. GoogleTest
        // also skips the test body when SetUp fails fatally.
        if (HasFatalFailure())
            return;
        // What the return holds before its first calculation: entered values and initial values.
        for (const auto& r : m_doc.returns()) {
            // The amounts are copied before ReturnExplanation is constructed, because
            // everyCalculatedAmountOfEveryFormIsExplained needs the values the calculation started
            // from. Copying them later would make before and after equal and leave that check with
            // nothing to find.
            for (const ReturnDocument::TaxReturn::Form& f : r->forms) {
                for (CField* field : f.data->fieldList()) {
                    // These two kinds are the ones read as CFloatField; the test on the kind is
                    // what makes the static_cast valid, here and where m_before is read back.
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

    // Collects the lines of each return in the document, so a coupled return is checked for both
    // persons at once.
    std::vector<ExplainedLine> everyLine() const
    {
        std::vector<ExplainedLine> all;
        for (const auto& r : m_doc.returns()) {
            for (const ExplainedLine& l : m_explanation->lines(*r))
                all.push_back(l);
        }
        return all;
    }

    // Declared before m_explanation, and so destroyed after it: the explanation was made from this
    // document.
    ReturnDocument m_doc;
    QByteArray m_plain;
    std::unique_ptr<ReturnExplanation> m_explanation;
    std::map<const CField*, double> m_before;
};

TEST_P(EveryReturn, eachExplanationsArithmeticGivesItsValueFromItsOwnInputs)
{
    const std::vector<ExplainedLine> lines = everyLine();
    // Guards against passing on an empty list: each return has to give more than a hundred steps.
    ASSERT_GT(lines.size(), 100u);
    for (const ExplainedLine& l : lines) {
        ASSERT_TRUE(l.entry);
        // The formula is given bare numbers, so their order matters. For max0(a - b), the inputs
        // 7845.875 and 2081 give 5764.875, which is compared before any rounding to cents. The
        // tolerance of 1e-6 absorbs the noise of doubles and is far below a cent.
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
    // Exact equality is meant: the entry must hold the very double the amount holds. A later step
    // that changed an amount without recording it again would leave the two apart.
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
                // A worksheet is asked for when it has a result other than 0. One whose result is
                // 0 may go without an entry here.
                if (ws->hasResult() && ws->result() != 0.0) {
                    EXPECT_TRUE(m_explanation->recorder().find(ws)) << ws->name().toStdString();
                }
            }
        }
    }
    EXPECT_GT(calculated, 30);
    // And every amount the calculation changed, calculated or entered.
    for (const auto& [field, before] : m_before) {
        // Works by effect instead of by isCalculated(): a field whose value differs from its copy
        // in m_before was changed, so it needs an entry even if it is an entered one.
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
            // arg() replaces the %1 inside %%1, so the first input gives the pattern %1(?![0-9]).
            // The lookahead keeps %1 from being found inside %12.
            const QRegularExpression mark(QStringLiteral("%%1(?![0-9])").arg(i + 1));
            EXPECT_TRUE(rule.contains(mark)) << describe(l) << ": input " << i + 1 << " not shown";
            // An amount is placed by its form and field. Inputs of the other kinds need a name
            // instead.
            const ExplainedInput& in = l.inputs[i];
            if (in.kind == ExplainedInput::Kind::Amount)
                EXPECT_FALSE(in.form.isEmpty() || in.field.isEmpty()) << describe(l) << ": input " << i + 1;
            else
                EXPECT_FALSE(in.name.isEmpty()) << describe(l) << ": input " << i + 1;
        }
        // No mark may go past the last input: with two inputs, a %3 would have nothing to fill it.
        EXPECT_FALSE(rule.contains(QStringLiteral("%%1").arg(l.inputs.size() + 1))) << describe(l);
    }
}

TEST_P(EveryReturn, recordingChangesNothingTheCalculationGives)
{
    // A second document from the same file, calculated with no recorder, is the reference. Its
    // JSON has to equal that of the recorded one byte for byte.
    ReturnDocument plain;
    openReturnFile(plain, returnPath(GetParam()));
    if (HasFatalFailure())
        return;
    plain.recalculate();
    EXPECT_EQ(writeJson(resultDocumentJson(plain)).toStdString(), m_plain.toStdString());
    // And once it is over, nothing records.
    explain::Recorder idle;
    // A Recorder that merely exists does not take part: none is installed once the explanation is
    // done, and a further calculation of m_doc must leave this one empty.
    EXPECT_EQ(explain::recorder(), nullptr);
    m_doc.recalculate();
    EXPECT_TRUE(idle.entries().empty());
}

TEST_P(EveryReturn, everyRuleHasItsFrench)
{
    // The module's rules in the module's catalogue, the worksheets' in the host's.
    QTranslator module, host;
    // The two catalogues are loaded into translators of their own and asked directly.
    // QTranslator::translate gives an empty string for a text it does not have, whereas
    // QCoreApplication::translate would fall back to the English and hide the gap.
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

// "line 9 %1 + line 10 %2", "lines 84 %3 and 85 %4", "ligne 83 %2 moins la ligne 84 %3": each
// line a rule names beside an amount is the line that amount comes from.
TEST_P(EveryReturn, eachLineARuleNamesIsTheLineOfTheAmountBesideIt)
{
    QTranslator module, host;
    ASSERT_TRUE(module.load(QStringLiteral("skprov_fr"), QStringLiteral(SK_BINARY_DIR "/lib")));
    ASSERT_TRUE(host.load(QStringLiteral("skhost_fr"), QStringLiteral(SK_BINARY_DIR "/share/sktax/translations")));
    static const QRegularExpression named(QStringLiteral(R"((?:\blines?|\blignes?|\band|\bet|\+) (\d+) %(\d+)(?![0-9]))"));
    int checked = 0;
    for (const ExplainedLine& l : everyLine()) {
        if (l.entry->how != explain::Entry::How::Calculated)
            continue;
        const QTranslator& french = l.entry->worksheet ? host : module;
        for (const QString& rule : {QString::fromUtf8(l.entry->rule), french.translate(l.entry->context, l.entry->rule)}) {
            for (auto it = named.globalMatch(rule); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                // Marks count from 1 and inputs from 0. A %0 would wrap round to a huge number,
                // which the next check refuses before the list is read.
                const size_t input = m.captured(2).toUInt() - 1;
                ASSERT_LT(input, l.inputs.size()) << describe(l);
                if (l.inputs[input].kind != ExplainedInput::Kind::Amount)
                    continue;
                EXPECT_EQ(l.inputs[input].line.toStdString(), m.captured(1).toStdString())
                    << describe(l) << ": \"" << rule.toStdString() << "\" names line " << m.captured(1).toStdString()
                    << " beside %" << input + 1 << ", which is " << l.inputs[input].form.toStdString() << ' '
                    << l.inputs[input].field.toStdString();
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 50);
}

// Whether a step contributes to the return: an amount other than 0, or one of the return's amounts
// other than 0 among what it is worked out from (the year's figures, the rates and the days aside).
bool contributes(const ExplainedLine& l)
{
    if (l.value != 0.0)
        return true;
    // A step worth 0 can still matter: 16,179.00 minus an income of 20,000.00, not below 0, gives
    // 0 because of the income. The year's figures do not count by themselves, since they are there
    // even when the person has nothing to enter for the step.
    for (const explain::Term& t : l.entry->terms) {
        if (t.kind != explain::Term::Kind::Figure && t.show != explain::Show::Rate
            && t.show != explain::Show::Days && t.value != 0.0)
            return true;
    }
    return false;
}

// The last step of a form's text, when it lists what is not used: the lines, the worksheets
// (by their line, with the dependants when not all of a line's are listed) and the other names.
struct NotUsed {
    // Line numbers as text, one for each line, with ranges already spread out: 13–15 is held as
    // 13, 14 and 15.
    std::set<QString> lines;
    std::map<QString, std::set<int>> worksheets; // an empty set: every worksheet of the line
    QStringList names;
};

// Turns "10, 11 and 13" into three items by making the final "and" a comma. An empty text gives
// one empty item, which the caller has to skip. The text is taken by value because replace()
// changes it.
std::vector<QString> listItems(QString text)
{
    std::vector<QString> items;
    for (const QString& item : text.replace(QStringLiteral(" and "), QStringLiteral(", ")).split(QStringLiteral(", ")))
        items.push_back(item);
    return items;
}

// Reads the English line back into data, so that it can be compared with the steps. It returns
// false for a text without the known opening, the empty one included, and then leaves out
// untouched. Parts are separated by semicolons; a part that is neither lines nor worksheets is
// kept as a name.
bool readNotUsed(const QString& step, NotUsed* out)
{
    const QString head = QStringLiteral("Not used for this return (all 0): ");
    if (!step.startsWith(head))
        return false;
    for (const QString& part : step.mid(head.size()).split(QStringLiteral("; "))) {
        static const QRegularExpression lines(QStringLiteral("^lines? (.*)$")),
            worksheets(QStringLiteral("^the worksheets? for lines? (.*)$"));
        if (const auto m = lines.match(part); m.hasMatch()) {
            for (const QString& item : listItems(m.captured(1))) {
                // Splits at the en dash. A range such as 13–17 gives 13 and 17 as first and last;
                // a single number is both at once, so the loop runs once for it.
                const QStringList range = item.split(QChar(0x2013));
                for (int n = range.first().toInt(); n <= range.last().toInt(); ++n)
                    out->lines.insert(QString::number(n));
            }
        } else if (const auto w = worksheets.match(part); w.hasMatch()) {
            // For "17 (dependants 2 and 3), 35" this finds 17 with its list and then 35 without
            // one.
            static const QRegularExpression item(QStringLiteral(R"((\d+)(?: \(dependants? ([^)]*)\))?)"));
            for (auto it = item.globalMatch(w.captured(1)); it.hasNext();) {
                const QRegularExpressionMatch i = it.next();
                // operator[] creates the entry even when no dependants follow, and the empty set
                // left behind is what means every worksheet of the line.
                std::set<int>& places = out->worksheets[i.captured(1)];
                for (const QString& place : listItems(i.captured(2))) {
                    if (!place.isEmpty())
                        places.insert(place.toInt());
                }
            }
        } else {
            out->names << part;
        }
    }
    return true;
}

// Every step is shown or listed as not used, and what is listed is exactly what contributes
// nothing: a line when none of its steps does, a worksheet when none of its amounts does.
TEST_P(EveryReturn, foldsIntoOneLinePerFormExactlyWhatContributesNothing)
{
    int everyFolded = 0;
    for (const auto& r : m_doc.returns()) {
        const std::vector<ExplainedLine> lines = m_explanation->lines(*r);
        for (const ShownForm& form : shownForms(lines)) {
            NotUsed notUsed;
            const bool hasFold = readNotUsed(form.notUsed, &notUsed);
            int folded = 0;
            // A first pass works out whether each line and worksheet contributes, since one
            // contributing step brings in the other steps of its line. The verdict on a single
            // step therefore has to wait until they have been seen.
            std::map<QString, bool> lineContributes;
            std::map<const CWSBaseData*, bool> worksheetContributes;
            for (const ExplainedLine& l : lines) {
                if (l.form != form.form)
                    continue;
                // A key not seen yet starts as false. Steps with a line are judged by that line,
                // and the worksheet counts just for steps without one; the order of these tests
                // must match the one used for the verdict below.
                if (!l.line.isEmpty())
                    lineContributes[l.line] = lineContributes[l.line] || contributes(l);
                else if (l.worksheet)
                    worksheetContributes[l.worksheet] = worksheetContributes[l.worksheet] || contributes(l);
            }
            for (const ExplainedLine& l : lines) {
                if (l.form != form.form)
                    continue;
                // Steps are recognised by their text in the shown form, and the expected answer
                // comes from contributes() and not from the step's own unused flag.
                const bool shown = form.steps.contains(l.text);
                const bool used = !l.line.isEmpty() ? lineContributes[l.line]
                                  : l.worksheet      ? worksheetContributes[l.worksheet]
                                                     : contributes(l);
                EXPECT_EQ(shown, used) << describe(l);
                if (shown)
                    continue;
                ++folded;
                ASSERT_TRUE(hasFold) << describe(l);
                const std::string in = " not in " + form.notUsed.toStdString();
                if (!l.line.isEmpty()) {
                    EXPECT_TRUE(notUsed.lines.count(l.line)) << describe(l) << in;
                } else if (l.worksheet && !l.forLine.isEmpty()) {
                    // Listed with its line when the line is not used either, else by itself.
                    const auto w = notUsed.worksheets.find(l.forLine);
                    // Exactly one of the two must hold: the worksheet is listed under its line, or
                    // the line itself is listed and takes its worksheets with it. Both would say
                    // it twice, neither would lose it.
                    EXPECT_EQ(w == notUsed.worksheets.end(), notUsed.lines.count(l.forLine) == 1) << describe(l) << in;
                    if (w != notUsed.worksheets.end()) {
                        EXPECT_TRUE(w->second.empty() || w->second.count(l.dependant)) << describe(l);
                    }
                } else {
                    EXPECT_TRUE(notUsed.names.contains(l.foldedName)) << describe(l);
                }
            }
            // And nothing is listed that contributes.
            for (const QString& line : notUsed.lines) {
                // Ranges were spread out number by number, so this also catches a range running
                // across a number that is not a line of the form's steps.
                ASSERT_TRUE(lineContributes.count(line)) << form.form.toStdString() << " lists line " << line.toStdString();
                EXPECT_FALSE(lineContributes[line]) << form.form.toStdString() << " line " << line.toStdString();
            }
            EXPECT_EQ(hasFold, folded > 0) << form.form.toStdString();
            everyFolded += folded;
        }
    }
    EXPECT_GT(everyFolded, 0);
}

// Each step is labelled by its line, by the worksheet of a line, or by what it is for a line.
TEST_P(EveryReturn, eachStepNamesItsLineOrWorksheet)
{
    static const QRegularExpression label(QStringLiteral(
        R"(^(?:Line \d+|Worksheet for line \d+(?:, dependant \d)?(?:, the [^:]+)?|[A-Z][^:]*, for line \d+|[A-Z][^:]*\(Form T2203\)|Working amount of Form T2203): )"));
    for (const ExplainedLine& l : everyLine())
        EXPECT_TRUE(label.match(l.text).hasMatch()) << describe(l);
}

// GoogleTest takes letters, digits and underscores in a test name, so couple-children runs as
// couple_children.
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
    // The generator runs as a separate python3 process with a fixed seed. A python3 that does not
    // start or runs past 60 seconds fails at the first ASSERT, before the exit code is read.
    generator.start(QStringLiteral("python3"), args);
    ASSERT_TRUE(generator.waitForFinished(60000));
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();
    int checked = 0;
    for (const QByteArray& text : generator.readAllStandardOutput().split('\n')) {
        // The generator's output holds one return on each line; the last line feed leaves an empty
        // piece behind, which is not a return.
        if (text.trimmed().isEmpty())
            continue;
        ReturnInput input;
        InputError e;
        ASSERT_TRUE(readReturnFile(text, &input, &e)) << e.describe().toStdString();
        ReturnDocument doc;
        QString why;
        ASSERT_TRUE(doc.loadModule(QStringLiteral(SK_MODULE), &why)) << why.toStdString();
        ASSERT_TRUE(doc.build(input, &e)) << e.describe().toStdString();
        // Constructing the explanation is the step that calculates: the document has just been
        // built, and the test does not call recalculate() itself.
        const ReturnExplanation explanation(doc);
        for (const auto& r : doc.returns()) {
            for (const ExplainedLine& l : explanation.lines(*r)) {
                std::vector<double> inputs;
                for (const ExplainedInput& in : l.inputs)
                    inputs.push_back(in.value);
                // Worked out again from the step's own inputs. The tolerance used below is 1e-6
                // for amounts up to 10^9 and the amount times 1e-15 above that, so an amount of
                // 10^12 may differ by 0.001.
                double v = 0;
                std::string fault;
                ASSERT_TRUE(evaluateFormula(l.entry->formula, inputs, &v, &fault)) << describe(l) << ": " << fault;
                // Amounts near 10^12 carry about 1e-4 of rounding in a double; the rule is the same.
                EXPECT_NEAR(v, l.value, std::max(1e-6, std::fabs(l.value) * 1e-15)) << describe(l);
                EXPECT_EQ(l.value, amountOf(*l.entry)) << describe(l);
                EXPECT_FALSE(l.text.contains(QLatin1String("fld_"))) << describe(l);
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
    // Either a field, or a worksheet and one of its amounts after a slash, as in
    // fld_ws_6152/result.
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
    // The taxpayer's line is asked for. A form or field that is not found gives false and ends the
    // test here, so the text compared below belongs to a line that was found.
    ASSERT_TRUE(explanation.line(doc.taxpayer(), QLatin1String(c.form), QLatin1String(c.field), &l));
    EXPECT_EQ(l.text.toStdString(), c.text);
}

// Form, field and example together keep the names apart, since one field may have rows for several
// returns. Slashes and hyphens become underscores. The cast matters: isalnum is undefined for a
// negative char.
std::string lineCaseName(const ::testing::TestParamInfo<LineCase>& param)
{
    std::string name = std::string(param.param.form) + "_" + param.param.field + "_" + param.param.example;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name;
}

// The expected texts can be checked by hand. 16,065.00 × 183 / 366 is 8,032.50. For dependant 1,
// 16,179.00 - 4,000.00 is 12,179.00, cut to the upper bound of 9,464.00. For the dividends,
// 1,150.00 × 3.362% is 38.663 and 2,760.00 × 11% is 303.60, together 342.263, shown as 342.26.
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
        LineCase{"single-first-home", "SK428", "fld_6368", "Line 68: entered 0.00, kept as it stands"},
        // The rounded amounts would give 5,764.85.
        LineCase{"couple-children", "SK428", "fld_before_AMT",
                 "Line 63: line 58 7,845.875 minus line 62 2,063.6448 (if negative, 0) → 5,782.2302 → 5,782.23, rounded"},
        LineCase{"couple-children", "SK428", "fld_after_t691", "Line 65: line 63 5,782.23 plus line 64 0.00 → 5,782.23"},
        LineCase{"every-form", "SK428", "fld_ws_6152/result",
                 "Worksheet for line 60: taxable amount of dividends other than eligible dividends 1,150.00 × 3.362% "
                 "plus taxable amount of eligible dividends 2,760.00 × 11% → 342.26"},
        LineCase{"every-form", "SK428", "fld_ws_6152/amount1",
                 "Worksheet for line 60, the taxable amount of dividends other than eligible dividends: amount from the "
                 "return 1,150.00 → 1,150.00"},
        LineCase{"every-form", "SK428", "fld_5820_dep1/result",
                 "Worksheet for line 17, dependant 1: base 16,179.00 minus the dependant's net income 4,000.00, between 0 "
                 "and 9,464.00 → 9,464.00"},
        LineCase{"every-form", "SK428", "fld_5820_dep2/result", "Worksheet for line 17, dependant 2: no dependant chosen → 0.00"},
        LineCase{"every-form", "SK428", "fld_5816_dep/netIncome",
                 "Worksheet for line 16, the dependant's net income: not changed by the calculation, holds 0.00"},
        LineCase{"single-first-home", "SK428", "fld_cpp_emp_rc269",
                 "CPP or QPP contributions under Form RC269, for line 29: amount from the return 0.00 → 0.00"},
        LineCase{"single-first-home", "SK428", "fld_t2203_sk_53", "Working amount of Form T2203: not used, always 0 → 0.00"},
        LineCase{"single-first-home", "SK428", "fld_6370",
                 "Line 18: children 18 or younger in the tax year among the dependants, not counting the eligible "
                 "dependant of line 16: 0 → 0"},
        LineCase{"graduate-rc360", "RC360", "fld_unused",
                 "Line 13: line 8 1,140.00 minus line 10 0.00 (if negative, 0) → 1,140.00"}),
    lineCaseName);

// The language of one test, put back to English after it: the program's texts and the module's
// rules in it, as sktax explain has them.
class Language {
public:
    // Adds the program's catalogue, installs the language and then takes the module's rules in it.
    // The checks are EXPECTs because GoogleTest's ASSERT macros cannot be used in a constructor.
    explicit Language(const char* language)
    {
        EXPECT_TRUE(addTranslationCatalogue(QStringLiteral("sktax"), translationDirectories()));
        EXPECT_TRUE(installTranslations(QLatin1String(language)));
        EXPECT_TRUE(useRuleTranslations(QStringLiteral(SK_MODULE)));
    }
    // Runs even when the test leaves early, so a French case does not hand its language on to the
    // tests after it.
    ~Language() { installTranslations(QStringLiteral("en")); }
};

// French groups digits with a no-break space: compared as plain spaces.
std::string plain(QString text)
{
    // Both no-break spaces are replaced, the ordinary U+00A0 and the narrow U+202F, so the
    // expected rows can be typed with plain spaces.
    return text.replace(QChar(0x00A0), QLatin1Char(' ')).replace(QChar(0x202F), QLatin1Char(' ')).toStdString();
}

// Where the amounts rounded to the cent would not give a step's amount as shown, the step shows
// them as the calculation holds them and says its amount is rounded. Line 58 holds 7,845.875
// (shown 7,845.88, half a cent up): line 62 just below, at and just above a whole number of cents
// keeps the difference to the cent, then breaks it.
struct StepCase {
    const char* name;
    const char* language;
    const char* rule; // one of the module's
    const char* formula;
    double a, b;
    // The rows give this as the expression the formula stands for, since a typed decimal could
    // differ from it in the last bits.
    double value; // as the calculation works it out
    const char* text;
};

// Has to be written exactly as the module has it: a translation is found by its English text, so
// one changed character would leave the French rows without one.
const char* const kLine63 = "line 58 %1 minus line 62 %2 (if negative, 0)";
const char* const kFromSpouse = "from your spouse's or common-law partner's SK428: %1, × %2 for the part of the year";

class StepText : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepText, showsTheDecimalsTheCalculationHoldsWhereTheCentsWouldNotAddUp)
{
    const StepCase& c = GetParam();
    Language language(c.language);
    // The entry is put together by hand, so the limits can be tested with chosen inputs. The
    // context has to be LineRules for the French text to be found.
    explain::Entry e;
    e.rule = c.rule;
    e.context = "LineRules";
    e.formula = c.formula;
    e.terms = {explain::federal("a", c.a), explain::federal("b", c.b)};
    e.value = c.value;
    EXPECT_EQ(plain(stepText(e)), c.text);
}

// With 2081.0 the difference is 5764.875, shown as 5,764.88, and 7,845.88 - 2,081.00 gives the
// same. At 2081.00390625 the cents of the inputs are unchanged, but the difference of
// 5764.87109375 rounds to 5,764.87, so three decimals appear: 7,845.875 - 2,081.004 is 5,764.871.
// The two inputs beside the limit lie 1/256 below and above 2081, which a double holds exactly.
INSTANTIATE_TEST_SUITE_P(
    Rows, StepText,
    ::testing::Values(
        StepCase{"justBelowTheBreakTheCentsAddUp", "en", kLine63, "max0(a - b)", 7845.875, 2080.99609375,
                 7845.875 - 2080.99609375, "line 58 7,845.88 minus line 62 2,081.00 (if negative, 0) → 5,764.88"},
        StepCase{"atTheBreakTheCentsStillAddUp", "en", kLine63, "max0(a - b)", 7845.875, 2081.0, 7845.875 - 2081.0,
                 "line 58 7,845.88 minus line 62 2,081.00 (if negative, 0) → 5,764.88"},
        StepCase{"justAboveTheBreakAsManyDecimalsAsItTakes", "en", kLine63, "max0(a - b)", 7845.875, 2081.00390625,
                 7845.875 - 2081.00390625,
                 "line 58 7,845.875 minus line 62 2,081.004 (if negative, 0) → 5,764.871 → 5,764.87, rounded"},
        StepCase{"theDecimalsTheCalculationHolds", "en", kLine63, "max0(a - b)", 7845.875, 19819.36 * 0.105,
                 7845.875 - 19819.36 * 0.105,
                 "line 58 7,845.875 minus line 62 2,081.0328 (if negative, 0) → 5,764.8422 → 5,764.84, rounded"},
        StepCase{"atTheBreakInFrench", "fr", kLine63, "max0(a - b)", 7845.875, 2081.0, 7845.875 - 2081.0,
                 "ligne 58 7 845,88 moins ligne 62 2 081,00 (si négatif, 0) → 5 764,88"},
        StepCase{"theDecimalsTheCalculationHoldsInFrench", "fr", kLine63, "max0(a - b)", 7845.875, 19819.36 * 0.105,
                 7845.875 - 19819.36 * 0.105,
                 "ligne 58 7 845,875 moins ligne 62 2 081,0328 (si négatif, 0) → 5 764,8422 → 5 764,84, arrondi"},
        // A share of the year's days never ends: as many decimals as the product needs.
        StepCase{"aShareOfTheYearTakesTheDecimalsItNeeds", "en", kFromSpouse, "a * b", 4894.0, 100.0 / 366.0,
                 4894.0 * (100.0 / 366.0),
                 "from your spouse's or common-law partner's SK428: 4,894.00, × 0.273224 for the part of the year → "
                 "1,337.158470 → 1,337.16, rounded"}),
    RowName<StepCase>());

// A form's text from steps made up for it: which steps it shows, in which order, and how its
// line of what is not used lists the lines, the worksheets and the other amounts.
struct FoldStep {
    const char* line;    // "" for an amount no line shows
    int worksheet;       // 1 to 3: one of three worksheets of `forLine`; 0: none
    const char* forLine; // the line that takes a worksheet's result or the amount
    int among;           // the worksheets that line takes
    const char* name;    // the name of any other amount
    bool unused;
};

struct FoldCase {
    const char* name;
    const char* language;
    std::vector<FoldStep> steps;
    const char* shown; // the steps shown, by their place among `steps`
    const char* notUsed;
};

class Fold : public ::testing::TestWithParam<FoldCase> {};

TEST_P(Fold, showsWhatContributesAndNamesTheRestInOneLine)
{
    const FoldCase& c = GetParam();
    Language language(c.language);
    // Nothing is entered in these worksheets; a step points to one of them so that it counts as a
    // worksheet's step.
    CWSInfirmDepAmtData worksheets[3];
    std::vector<ExplainedLine> lines;
    for (const FoldStep& step : c.steps) {
        ExplainedLine l;
        l.form = QStringLiteral("SK428");
        l.line = QLatin1String(step.line);
        // The text is the step's place, counted from 1, so an expected "1 3 2" says both which
        // steps are shown and in which order.
        l.text = QString::number(lines.size() + 1);
        l.unused = step.unused;
        l.forLine = QLatin1String(step.forLine);
        if (step.worksheet > 0) {
            l.worksheet = &worksheets[step.worksheet - 1];
            l.dependants = step.among;
            l.dependant = step.among > 1 ? step.worksheet : 0;
        }
        l.foldedName = QLatin1String(step.name);
        lines.push_back(l);
    }
    const std::vector<ShownForm> shown = shownForms(lines);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].steps.join(QLatin1Char(' ')).toStdString(), c.shown);
    EXPECT_EQ(plain(shown[0].notUsed), c.notUsed);
}

FoldStep lineStep(const char* line, bool unused = true)
{
    return {line, 0, "", 0, "", unused};
}

FoldStep worksheetStep(int worksheet, const char* forLine, int among, bool unused = true)
{
    return {"", worksheet, forLine, among, "", unused};
}

FoldStep namedStep(const char* name, const char* forLine = "", bool unused = true)
{
    return {"", 0, forLine, 0, name, unused};
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Fold,
    ::testing::Values(
        FoldCase{"oneLine", "en", {lineStep("4", false), lineStep("5")}, "1", "Not used for this return (all 0): line 5"},
        FoldCase{"twoLinesThatFollowStayApart", "en", {lineStep("10"), lineStep("11"), lineStep("12", false)}, "3",
                 "Not used for this return (all 0): lines 10 and 11"},
        FoldCase{"threeLinesThatFollowAreARange", "en",
                 {lineStep("13"), lineStep("14"), lineStep("15"), lineStep("17"), lineStep("19", false)}, "5",
                 "Not used for this return (all 0): lines 13–15 and 17"},
        FoldCase{"aLineWithOneStepThatCountsIsShownWhole", "en", {lineStep("18", false), lineStep("18")}, "1 2", ""},
        FoldCase{"aLinesOnlyWorksheet", "en", {worksheetStep(1, "10", 1), lineStep("10", false)}, "2",
                 "Not used for this return (all 0): the worksheet for line 10"},
        FoldCase{"aLineNotUsedTakesItsWorksheetsWithIt", "en",
                 {worksheetStep(1, "17", 3), worksheetStep(2, "17", 3), lineStep("17"), lineStep("18", false)}, "4",
                 "Not used for this return (all 0): line 17"},
        FoldCase{"everyWorksheetOfALine", "en",
                 {worksheetStep(1, "17", 3), worksheetStep(2, "17", 3), worksheetStep(3, "17", 3), lineStep("17", false)},
                 "4", "Not used for this return (all 0): the worksheets for line 17"},
        FoldCase{"someWorksheetsOfALine", "en",
                 {worksheetStep(1, "17", 3, false), worksheetStep(2, "17", 3), worksheetStep(3, "17", 3),
                  lineStep("17", false)},
                 "1 4", "Not used for this return (all 0): the worksheets for line 17 (dependants 2 and 3)"},
        FoldCase{"worksheetsOfTwoLines", "en",
                 {worksheetStep(1, "10", 1), lineStep("10", false), worksheetStep(3, "17", 3), lineStep("17", false)},
                 "2 4", "Not used for this return (all 0): the worksheets for lines 10 and 17 (dependant 3)"},
        FoldCase{"anAmountOnNoLineBeforeTheLineThatTakesIt", "en",
                 {lineStep("28", false), lineStep("29", false), namedStep("the CPP", "29", false)}, "1 3 2", ""},
        FoldCase{"linesWorksheetsAndNamesEachOnce", "en",
                 {lineStep("22"), worksheetStep(2, "33", 3), lineStep("33", false),
                  namedStep("the working amounts of Form T2203"), namedStep("the working amounts of Form T2203")},
                 "3",
                 "Not used for this return (all 0): line 22; the worksheet for line 33 (dependant 2); the working "
                 "amounts of Form T2203"},
        FoldCase{"inFrench", "fr",
                 {lineStep("13"), lineStep("14"), lineStep("15"), lineStep("17"), worksheetStep(2, "33", 3),
                  worksheetStep(3, "33", 3), lineStep("33", false), namedStep("les montants de travail du formulaire T2203")},
                 "7",
                 "Sans effet sur cette déclaration (tout à 0) : lignes 13 à 15 et 17 ; les feuilles de travail de la "
                 "ligne 33 (personnes à charge 2 et 3) ; les montants de travail du formulaire T2203"}),
    RowName<FoldCase>());

// The texts of the "Explain" context in the sources and in the translation file, both ways: a
// rule the calculation can give without its French, or a French left over from a rule that is
// gone, fails here even when no example reaches it.
std::set<QString> sourceTexts(const QString& context, const std::vector<const char*>& dirs)
{
    // Finds QT_TRANSLATE_NOOP or translate called with this context, across line breaks, and
    // captures the literal behind it. An escaped quote does not end the literal. The capture stops
    // at the closing quote, so a marked text has to be one literal to be found whole.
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
            // Escaped quotes are turned back into plain ones, to match the text as the translation
            // file gives it. A text used in several places counts once in the set.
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
    // Both are remembered across elements: in a translation file the context's name comes before
    // its messages, and a message's source before its translation. The translation is stored under
    // the last source read, if the last context read is the wanted one.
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
    // atEnd() also becomes true on malformed XML, so the loop just stops; without this check a
    // broken file would look like a short one.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return texts;
}

struct TextContext {
    const char* context;
    const char* catalogue;
    std::vector<const char*> dirs;
    // A lower bound on the texts found, so that a moved folder or a changed macro is not mistaken
    // for a complete translation.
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
        // A French text equal to the English counts as not translated, so a rule that reads the
        // same in both languages would fail here.
        EXPECT_FALSE(found->second.isEmpty() || found->second == text) << text.toStdString();
        QStringList english, french;
        for (auto it = mark.globalMatch(text); it.hasNext();)
            english << it.next().captured();
        for (auto it = mark.globalMatch(found->second); it.hasNext();)
            french << it.next().captured();
        // Sorted because French may place the inputs in another order. As these are lists and not
        // sets, a mark used twice in English must be used twice in French too.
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
    // SK_S2 is not on this single person's return, so even a field that SK(S2) does have is
    // refused.
    EXPECT_FALSE(explanation.line(doc.taxpayer(), QStringLiteral("SK_S2"), QStringLiteral("fld_SpF58040"), &l));
    EXPECT_FALSE(explanation.line(doc.taxpayer(), QStringLiteral("SK428"), QStringLiteral("fld_nothing"), &l));
    // The worksheet exists and the amount after the slash does not. The next call asks the same
    // worksheet for its result and succeeds, so the refusal is about the name after the slash.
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
        // A single person's return has no spouse member at all, not an empty one.
        EXPECT_FALSE(doc.find(QStringLiteral("spouse")));
    }
}

TEST(ExplainCommand, anUnknownLineIsWrongUsage)
{
    // An unknown line, form, field and code, a form with nothing behind the colon, and an unknown
    // field of a form this return lacks. Each must end with status 2, print nothing on standard
    // output and repeat the argument in the error message.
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
    // Asking for lines of SK(S2) without naming a person has to give a spouse member beside the
    // taxpayer's.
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
    // The no-break space is checked as it is, without plain(): the French output must carry it
    // between the thousands and the hundreds.
    EXPECT_TRUE(fr.out.contains(QStringLiteral("12\u00a0000,00").toUtf8())) << fr.out.toStdString();
}

TEST(CalcExplain, addsTheExplanationsToEachPersonAndChangesNothingElse)
{
    for (const char* example : {"single-first-home", "coupled-sch2"}) {
        const QString file = examplePath(QLatin1String(example));
        const SktaxRun plain = runSktax({QStringLiteral("calc"), file, QStringLiteral("--json")});
        const SktaxRun explained =
            runSktax({QStringLiteral("calc"), file, QStringLiteral("--json"), QStringLiteral("--explain")});
        // Three runs of the same file: without explanations, with them, and the explanations
        // alone. The second must be the first with the third put into it.
        const SktaxRun alone = runSktax({QStringLiteral("explain"), file, QStringLiteral("--json")});
        ASSERT_EQ(plain.status, 0);
        ASSERT_EQ(explained.status, 0) << explained.err.toStdString();
        ASSERT_EQ(alone.status, 0);
        const JsonValue withExplain = parsed(explained.out);
        const JsonValue explainOnly = parsed(alone.out);
        // Without the explanations, the same document byte for byte.
        JsonValue stripped = JsonValue::object();
        // The document is rebuilt member by member in the order read, leaving out explain, so that
        // the bytes can be compared. The part left out is compared with what sktax explain gives
        // for the same person.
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
            // Checked for each person, since a missing explain would otherwise pass: the stripped
            // document would still equal the plain one.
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

// The lines of sktax explain's text, a line broken to fit joined again.
QStringList shownEntries(const QByteArray& out)
{
    // Continuation lines begin with six spaces, steps with four and forms with two, so six tells a
    // broken line from a new entry. The piece is trimmed and joined by one space, which restores
    // the text before it was broken.
    QStringList entries;
    for (const QString& line : QString::fromUtf8(out).split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("      ")) && !entries.isEmpty())
            entries.last() += QLatin1Char(' ') + line.trimmed();
        else
            entries << line;
    }
    return entries;
}

// sktax explain's text of every amount, in both languages: what contributes nothing last in its
// form, and the worksheets and the amounts no line shows named for the reader.
struct ShownCase {
    const char* name;
    const char* example;
    const char* language;
    const char* line; // LINE, or "" for every amount
    const char* form; // the first block of this form
    const char* last; // its last line
};

class ShownText : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShownText, endsItsFormAsTheReaderReadsIt)
{
    const ShownCase& c = GetParam();
    const QString file = QLatin1String(c.example) == QLatin1String("every-form") ? returnPath("every-form")
                                                                                  : examplePath(QLatin1String(c.example));
    QStringList args{QStringLiteral("explain"), file, QStringLiteral("--lang"), QLatin1String(c.language)};
    if (*c.line)
        args << QLatin1String(c.line);
    const SktaxRun run = runSktax(args);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QStringList lines = shownEntries(run.out);
    // indexOf gives the first block of the form, and that one is checked when the form appears for
    // both persons.
    const int form = lines.indexOf(QStringLiteral("  ") + QLatin1String(c.form));
    ASSERT_GE(form, 0) << run.out.toStdString();
    // Walks on while the next line is still indented as a step, so last ends on the block's final
    // entry. With a LINE given, that entry is the step asked for.
    int last = form + 1;
    while (last + 1 < lines.size() && lines[last + 1].startsWith(QStringLiteral("    ")))
        ++last;
    EXPECT_EQ(plain(lines[last]), std::string("    ") + c.last);
}

// The age amount can be followed by hand: 15% of 40,000.00 - 36,430.00 is 535.50, and 4,894.00 -
// 535.50 is 4,358.50, with 366 / 366 days changing nothing. The rows with a LINE end on that step;
// those without one end on the line of what is not used.
INSTANTIATE_TEST_SUITE_P(
    Rows, ShownText,
    ::testing::Values(
        ShownCase{"coupleChildren", "couple-children", "en", "", "SK428",
                  "Not used for this return (all 0): lines 10, 11, 13–17, 19, 22, 24–28, 32, 33, 35, 36, 38–40, 45, 46, "
                  "50–52, 55, 57, 60, 61, 64, 66, 68, 69, 71–73, 75–77, 79, 81 and 84–86; the CPP or QPP contributions "
                  "under Form RC269; the working amounts of Form T2203"},
        ShownCase{"coupleChildrenInFrench", "couple-children", "fr", "", "SK428",
                  "Sans effet sur cette déclaration (tout à 0) : lignes 10, 11, 13 à 17, 19, 22, 24 à 28, 32, 33, 35, "
                  "36, 38 à 40, 45, 46, 50 à 52, 55, 57, 60, 61, 64, 66, 68, 69, 71 à 73, 75 à 77, 79, 81 et 84 à 86 ; "
                  "les cotisations au RPC ou au RRQ selon le formulaire RC269 ; les montants de travail du formulaire "
                  "T2203"},
        ShownCase{"someDependantsOfALineThatIsUsed", "every-form", "en", "", "SK428",
                  "Not used for this return (all 0): lines 10, 11, 13–16, 19, 22, 24–27, 33, 51, 57, 61, 64, 68, 69, "
                  "71–73, 75–77, 80, 81 and 84–86; the worksheets for lines 17 (dependants 2 and 3), 35 and 36 "
                  "(dependants 2 and 3); the CPP or QPP contributions under Form RC269; the working amounts of Form "
                  "T2203"},
        ShownCase{"anotherFormInFrench", "farmer-t1237", "fr", "", "T1237",
                  "Sans effet sur cette déclaration (tout à 0) : lignes 3, 8 et 11"},
        ShownCase{"aDependantsWorksheet", "couple-children", "en", "SK428:fld_5840_dep2/result", "SK428",
                  "Worksheet for line 33, dependant 2: no dependant chosen → 0.00"},
        ShownCase{"aDependantsWorksheetInFrench", "couple-children", "fr", "SK428:fld_5840_dep2/result", "SK428",
                  "Feuille de travail de la ligne 33, personne à charge 2 : aucune personne à charge choisie → 0,00"},
        ShownCase{"theAgeAmountWorksheetInFrench", "senior-medical", "fr", "SK428:fld_5808/result", "SK428",
                  "Feuille de travail de la ligne 10 : maximum 4 894,00 × 366 / 366 jours, moins 15 % du revenu net "
                  "40 000,00 au-delà de 36 430,00 (si négatif, 0), puis × 366 / 366 jours → 4 358,50"},
        ShownCase{"aWorksheetsOwnAmountInFrench", "every-form", "fr", "SK428:fld_ws_6152/amount2", "SK428",
                  "Feuille de travail de la ligne 60, le montant imposable des dividendes déterminés : montant de la "
                  "déclaration 2 760,00 → 2 760,00"},
        ShownCase{"theDividendCreditInFrench", "every-form", "fr", "SK428:fld_ws_6152/result", "SK428",
                  "Feuille de travail de la ligne 60 : montant imposable des dividendes autres que déterminés 1 150,00 "
                  "× 3,362 % plus montant imposable des dividendes déterminés 2 760,00 × 11 % → 342,26"},
        ShownCase{"anAmountOnNoLineInFrench", "single-first-home", "fr", "SK428:fld_cpp_emp_rc269", "SK428",
                  "Cotisations au RPC ou au RRQ selon le formulaire RC269, pour la ligne 29 : montant de la déclaration "
                  "0,00 → 0,00"},
        ShownCase{"roundedInFrench", "couple-children", "fr", "SK428:63", "SK428",
                  "Ligne 63 : ligne 58 7 845,875 moins ligne 62 2 063,6448 (si négatif, 0) → 5 782,2302 → 5 782,23, "
                  "arrondi"}),
    RowName<ShownCase>());

// No text shown names a field or a worksheet as the calculation does ("fld_5840_dep2/result",
// "netIncome"), in either language, in the text or in the JSON's; the JSON keeps every step, and
// the text's line of what is not used fits its width.
class EveryExample : public ::testing::TestWithParam<const char*> {};

TEST_P(EveryExample, namesNoFieldInEitherLanguageAndItsJsonKeepsEveryStep)
{
    // Matches a word with an underscore, the ending /result, and a word that starts in lower case
    // and has a capital inside, such as netIncome. Names in capitals such as RC269 pass.
    static const QRegularExpression internal(QStringLiteral(R"(\w*_\w*|/result|\b[a-z]+[A-Z]\w*)"));
    const QString file = returnPath(GetParam());
    for (const char* language : {"en", "fr"}) {
        const SktaxRun text = runSktax({QStringLiteral("explain"), file, QStringLiteral("--lang"), QLatin1String(language)});
        const SktaxRun json = runSktax(
            {QStringLiteral("explain"), file, QStringLiteral("--json"), QStringLiteral("--lang"), QLatin1String(language)});
        ASSERT_EQ(text.status, 0) << text.err.toStdString();
        ASSERT_EQ(json.status, 0) << json.err.toStdString();
        // The steps, below the forms' keys (the FORM of LINE).
        const QStringList shownSteps = shownEntries(text.out).filter(QRegularExpression(QStringLiteral("^    ")));
        // Form keys are left out by their indent of two spaces, because a key such as SK_S2 has an
        // underscore and would match.
        for (const QString& step : shownSteps)
            EXPECT_FALSE(step.contains(internal)) << language << ": " << plain(step);
        int steps = 0, folded = 0;
        const JsonValue doc = parsed(json.out);
        for (const JsonValue::Member& person : doc.members()) {
            for (const JsonValue& entry : person.second.items()) {
                const QString shown = entry.find(QStringLiteral("text"))->toString();
                EXPECT_FALSE(shown.contains(internal)) << language << ' ' << plain(shown);
                ++steps;
                // Counts a JSON step whose text does not stand as one whole line in the printed
                // output.
                folded += text.out.contains(("    " + shown + '\n').toUtf8()) ? 0 : 1;
            }
        }
        // Every example has steps that contribute nothing, and they are all still in the JSON.
        EXPECT_GT(steps, 100) << language;
        EXPECT_GT(folded, 0) << language;
        const QString head = language[0] == 'f' ? QStringLiteral("    Sans effet sur cette déclaration")
                                                : QStringLiteral("    Not used for this return");
        bool fold = false;
        // Checks the width of the line of what is not used and of continuation lines, which begin
        // with six spaces; other lines are passed over. The output is decoded first, so that the
        // limit of 100 counts characters and not the bytes of accented letters.
        for (const QString& line : QString::fromUtf8(text.out).split(QLatin1Char('\n'))) {
            if (line.startsWith(head))
                fold = true;
            else if (!line.startsWith(QStringLiteral("      ")))
                continue;
            EXPECT_LE(line.size(), 100) << language << ": " << line.toStdString();
        }
        EXPECT_TRUE(fold) << language;
    }
}

INSTANTIATE_TEST_SUITE_P(Returns, EveryExample, ::testing::ValuesIn(kReturns),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                             std::string name = param.param;
                             for (char& c : name) {
                                 if (c == '-')
                                     c = '_';
                             }
                             return name;
                         });

} // namespace
