// The language of what sktax shows: `--lang fr|en` or the system locale for the report of calc,
// the pages of render and gui, and ui-dump (English unless asked). The French report says what
// the English one says, in the words of the translation files (the lines' words the module's, the
// rest the program's) and with French amounts; what the module computes, files and saves reads
// the same in either language.

#include "SktaxRun.h"

#include "BaseTaxPage.h"
#include "FormPageBuilder.h"
#include "LineTable.h"
#include "PageDrawing.h"
#include "TextReport.h"
#include "ReturnDocument.h"
#include "ReturnWindow.h"
#include "Translations.h"
#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>

#include <memory>
#include <ostream>
#include <vector>

namespace {

// Shared by the report tests and the language-free output tests. The latter also need an
// .expected.json and an .efile stored under the same base name.
const char* const kExamples[] = {
    "single-first-home", "couple-children", "coupled-sch2", "newcomer-183",
    "senior-medical", "graduate-rc360", "farmer-t1237",
};

// GoogleTest accepts only letters, digits and underscores in a parameter's name, so
// "single-first-home" becomes "single_first_home".
std::string exampleTestName(const ::testing::TestParamInfo<const char*>& row)
{
    std::string s = row.param;
    for (char& c : s)
        if (c == '-')
            c = '_';
    return s;
}

std::string str(const QString& s)
{
    return s.toStdString();
}

// The compiled French, read here on its own so that the expected texts come from the file.
const QTranslator& frenchFile()
{
    // Loaded once, on first use. The translator is never installed in the application, so looking
    // up an expected text does not change the language the program code runs in. A failed load is
    // reported in the test that first calls this; later lookups then find nothing.
    static const std::unique_ptr<QTranslator> translator = [] {
        auto t = std::make_unique<QTranslator>();
        EXPECT_TRUE(t->load(QStringLiteral(SK_BINARY_DIR "/share/sktax/translations/sktax_fr.qm")));
        return t;
    }();
    return *translator;
}

// The module's compiled French, beside the module.
const QTranslator& moduleFrenchFile()
{
    static const std::unique_ptr<QTranslator> translator = [] {
        auto t = std::make_unique<QTranslator>();
        // The file is looked for in the module's own directory, made absolute so that the lookup
        // does not depend on how the module's path was spelled.
        EXPECT_TRUE(t->load(QFileInfo(QStringLiteral(SK_MODULE)).absolutePath() + QStringLiteral("/skprov_fr.qm")));
        return t;
    }();
    return *translator;
}

// The French of a report text; empty when the file has none.
QString french(const QString& english)
{
    // "Report" is the translation context; the same English under another context would not be
    // found. The temporary UTF-8 bytes live until the call has returned.
    return frenchFile().translate("Report", english.toUtf8().constData());
}

// The French of a form line's words: the module's, in the context the module's line table names
// for them (the same French wherever the words stand); empty when the module's file has none.
QString lineFrench(const QString& english)
{
    // Read once and kept, even when reading fails: the static then stays null and each later call
    // reports the failure and returns an empty text.
    static const std::shared_ptr<const LineTable> table = LineTable::read(QStringLiteral(SK_MODULE), nullptr);
    EXPECT_TRUE(table) << "the module's line table";
    if (!table)
        return QString();
    QStringList found;
    for (const FormLines& f : table->forms()) {
        for (const FormLine& l : f.lines) {
            // The same words can stand on several lines and forms, each with its own context, so
            // every match is looked up. A context without a translation contributes an empty
            // string, which counts as a differing answer below.
            if (l.words == english)
                found << moduleFrenchFile().translate(l.context.toUtf8().constData(), english.toUtf8().constData());
        }
    }
    found.removeDuplicates();
    // One distinct answer is required. Two different translations, or a translation in one context
    // and none in another, give an empty text just as no match does, and the report test rejects
    // that.
    return found.size() == 1 ? found.front() : QString();
}

// ---------------------------------------------------------------------------------------------
// The report as printed: the rows of each form's table, read by the columns its heading sets,
// and the lines around the tables.

struct TableRow {
    // The printed cells of one row, all as text. The line, code and value are trimmed on both
    // sides; the words lose only the padding on their right.
    QString line, words, code, value;
};

// Without the padding on the right; a description may begin with a space (" X $6,094 =").
QString chopPadding(const QString& s)
{
    int n = s.size();
    while (n > 0 && s[n - 1] == QLatin1Char(' '))
        --n;
    return s.left(n);
}

struct PrintedReport {
    std::vector<TableRow> rows;
    QStringList otherLines; // everything outside the tables, in order
    QStringList headings;   // the tables' heading lines
};

// Splits a printed report by its table headings. A heading is recognised by its first two column
// words, and the rows after it are cut at the positions those words have in that heading, up to
// the next empty line. The column words are parameters so that one reader serves both languages,
// whose columns may stand at different places.
PrintedReport readReport(const QString& text, const QString& lineWord, const QString& wordsWord,
                         const QString& codeWord)
{
    PrintedReport report;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString& heading = lines[i];
        // The line's column word, two spaces, the description word and a space. A heading laid out
        // otherwise would be taken for an ordinary line, and its table's rows with it.
        if (!heading.trimmed().startsWith(lineWord + QStringLiteral("  ") + wordsWord + QLatin1Char(' '))) {
            report.otherLines << heading;
            continue;
        }
        report.headings << heading;
        // Columns are measured in characters of the decoded text, not bytes, so accented letters
        // do not shift them. The code word is searched for only after the description word, so an
        // earlier match cannot move the column.
        const int wordsStart = heading.indexOf(wordsWord);
        const int codeEnd = heading.indexOf(codeWord, wordsStart + wordsWord.size()) + codeWord.size();
        // Codes are five digits, flush with the end of their column.
        for (++i; i < lines.size() && !lines[i].isEmpty(); ++i) {
            const QString& row = lines[i];
            // The code column is counted back from its end because the heading word need not be
            // five characters long. With codeEnd at 60 the code is characters 55 to 59, the words
            // run from wordsStart up to 55, and the value starts at 62, after a gap of two.
            report.rows.push_back({row.left(wordsStart).trimmed(), chopPadding(row.mid(wordsStart, codeEnd - 5 - wordsStart)),
                                   row.mid(codeEnd - 5, 5).trimmed(), row.mid(codeEnd + 2).trimmed()});
        }
        // The inner loop has moved the shared index onto that empty line and the outer loop steps
        // past it, so it is recorded here. This keeps the English and French lists of other lines
        // in step.
        report.otherLines << QString(); // the empty line that ends the table
    }
    return report;
}

PrintedReport readEnglishReport(const QByteArray& out)
{
    return readReport(QString::fromUtf8(out), QStringLiteral("Line"), QStringLiteral("Description"),
                      QStringLiteral("Code"));
}

// The heading words come from the translation file, so rewording them there needs no change here.
PrintedReport readFrenchReport(const QByteArray& out)
{
    return readReport(QString::fromUtf8(out), french(QStringLiteral("Line")), french(QStringLiteral("Description")),
                      french(QStringLiteral("Code")));
}

// Two decimals and proper grouping are required: "16,065.00" and "-1.50" match, while a count such
// as "3", a five-digit code or an ungrouped "1234.00" does not and has to read the same in both
// languages.
const QRegularExpression kEnglishAmount(QStringLiteral("^-?\\d{1,3}(,\\d{3})*\\.\\d{2}$"));
// Thousands are grouped by a no-break space, U+00A0. An ordinary space in the same place would not
// match.
const QRegularExpression kFrenchAmount(QStringLiteral("^-?\\d{1,3}(\\x{00a0}\\d{3})*,\\d{2}$"));

// ok is the verdict, amount tells the caller that the English value was a money amount, and why
// names the rule applied, for the failure message.
struct ValueCheck {
    bool ok = false;
    bool amount = false;
    QString why;
};

// A French value says what its English value says: the same amount in the French format, the
// same rate with the French decimal comma and spaced sign, yes and no in French, anything else
// (codes, counts, texts, dates) as it stands.
ValueCheck sameValue(const QString& en, const QString& fr)
{
    const QLocale english(QLocale::English, QLocale::Canada), frenchLocale(QLocale::French, QLocale::Canada);
    ValueCheck c;
    if (kEnglishAmount.match(en).hasMatch()) {
        c.amount = true;
        bool okEn = false, okFr = false;
        const double a = english.toDouble(en, &okEn), b = frenchLocale.toDouble(fr, &okFr);
        // The pattern is needed beside the parsed values, because equal numbers alone would not
        // prove the grouping and the two decimals. Exact comparison of the doubles is right here:
        // both sides parse the same decimal digits.
        c.ok = kFrenchAmount.match(fr).hasMatch() && okEn && okFr && a == b;
        c.why = QStringLiteral("amount");
    } else if (en.endsWith(QLatin1Char('%'))) {
        bool okEn = false, okFr = false;
        const double a = english.toDouble(en.chopped(1), &okEn);
        // The French sign is a space and a percent sign, two characters, where the English has
        // one: "10.5%" pairs with "10,5 %". Without that ending okFr stays false and the check
        // fails.
        const double b = fr.endsWith(QLatin1String(" %")) ? frenchLocale.toDouble(fr.chopped(2), &okFr) : 0;
        c.ok = okEn && okFr && a == b;
        c.why = QStringLiteral("rate");
    } else if (en == QLatin1String("yes") || en == QLatin1String("no")) {
        // The check for an empty translation matters: otherwise a missing entry would agree with a
        // value left blank in the French report.
        c.ok = !french(en).isEmpty() && fr == french(en);
        c.why = QStringLiteral("yes or no");
    } else {
        c.ok = fr == en;
        c.why = QStringLiteral("as it stands");
    }
    return c;
}

class FrenchReport : public ::testing::TestWithParam<const char*> {};

TEST_P(FrenchReport, saysWhatTheEnglishReportSaysInFrench)
{
    // Each report is produced by its own run of the program and the two are compared row by row.
    // This relies on both languages printing the same rows in the same order, which is why the
    // counts are asserted before the loop.
    const QString example = examplePath(QLatin1String(GetParam()));
    const SktaxRun en = runSktax({"calc", example, "--lang", "en"});
    const SktaxRun fr = runSktax({"calc", example, "--lang", "fr"});
    ASSERT_EQ(en.status, 0) << en.err.toStdString();
    ASSERT_EQ(fr.status, 0) << fr.err.toStdString();
    EXPECT_TRUE(fr.err.isEmpty()) << fr.err.toStdString();
    const PrintedReport e = readEnglishReport(en.out);
    const PrintedReport f = readFrenchReport(fr.out);
    // If the heading were no longer recognised there would be no rows at all, and the loop below
    // would pass without checking anything.
    ASSERT_FALSE(e.rows.empty());
    ASSERT_EQ(e.headings.size(), f.headings.size()) << "every form's table";
    ASSERT_EQ(e.rows.size(), f.rows.size());

    int amounts = 0, grouped = 0;
    for (size_t i = 0; i < e.rows.size(); ++i) {
        const TableRow& a = e.rows[i];
        const TableRow& b = f.rows[i];
        const std::string where = "line " + str(a.line) + " " + str(a.words);
        EXPECT_EQ(str(b.line), str(a.line)) << where;
        EXPECT_EQ(str(b.code), str(a.code)) << where;
        // An empty expected text means the translation is missing or ambiguous, so the test stops
        // here with the line named instead of comparing against nothing.
        ASSERT_FALSE(lineFrench(a.words).isEmpty()) << where << ": not in the module's translation file";
        EXPECT_EQ(str(b.words), str(lineFrench(a.words))) << where;
        const ValueCheck v = sameValue(a.value, b.value);
        EXPECT_TRUE(v.ok) << where << ": " << str(a.value) << " -> " << str(b.value) << " (" << str(v.why) << ")";
        amounts += v.amount;
        // Counts amounts that show a thousands separator: "16,065.00" does, "950.00" does not. At
        // least one is required below, or an example of small amounts would leave the grouping
        // untested.
        grouped += v.amount && a.value.contains(QLatin1Char(','));
    }
    EXPECT_GT(amounts, 0);
    EXPECT_GT(grouped, 0) << "an amount of thousands, to see the French grouping";
}

// The lines around the tables: headings and captions in French, the totals in the French
// format, the children chart's words in French, the module's messages as the module gave them.
TEST_P(FrenchReport, headingsCaptionsTotalsAndMessagesAreFrench)
{
    const QString example = examplePath(QLatin1String(GetParam()));
    const SktaxRun en = runSktax({"calc", example, "--lang", "en"});
    const SktaxRun fr = runSktax({"calc", example, "--lang", "fr"});
    ASSERT_EQ(en.status, 0) << en.err.toStdString();
    ASSERT_EQ(fr.status, 0) << fr.err.toStdString();
    const QStringList e = readEnglishReport(en.out).otherLines;
    const QStringList f = readFrenchReport(fr.out).otherLines;
    ASSERT_EQ(e.size(), f.size());

    // The report's own list of fixed texts decides which lines are captions. Each is compared
    // without its outer spaces, so the indent may differ between languages.
    const QStringList captions = reportTexts();
    static const QRegularExpression returnFile(QStringLiteral("^Return file: (.*)$"));
    // This pattern would also match "Return file: " followed by a name without spaces, so the
    // chain below has to try the return file line first.
    static const QRegularExpression total(QStringLiteral("^(.*:) +(\\S+)$"));
    // The first group is greedy and takes everything up to the last comma before the second field,
    // so a name that itself contains a comma stays whole.
    static const QRegularExpression child(QStringLiteral("^  (.*), (.*), born (.*), SIN (.*)$"));
    static const QRegularExpression rule(QStringLiteral("^(-+|=+)$"));
    QStringList frenchTotals;
    int captionsSeen = 0;
    // Items that begin with "  - " appear under two kinds of heading. This flag tells the
    // program's translated notices from the module's messages, which look the same but must not
    // change.
    bool inNotices = false;
    for (int i = 0; i < e.size(); ++i) {
        const std::string where = "line " + std::to_string(i) + ": " + str(e[i]);
        QRegularExpressionMatch m;
        if (e[i].isEmpty()) {
            EXPECT_TRUE(f[i].isEmpty()) << where;
        } else if (captions.contains(e[i].trimmed())) {
            EXPECT_EQ(str(f[i].trimmed()), str(french(e[i].trimmed()))) << where;
            // Adds one when the printed line differs from the English. A French catalogue that
            // merely repeated the English would pass the comparison above but leave this count too
            // low at the end.
            captionsSeen += f[i] != e[i];
            inNotices = false; // a heading of the report's own ends them
        } else if (rule.match(e[i]).hasMatch()) {
            // The rule under a heading is as long as the heading.
            EXPECT_EQ(str(f[i]), str(QString(f[i - 1].size(), e[i][0]))) << where;
        } else if ((m = returnFile.match(e[i])).hasMatch()) {
            EXPECT_EQ(str(f[i]), str(french(QStringLiteral("Return file: %1")).arg(m.captured(1)))) << where;
        } else if ((m = child.match(e[i])).hasMatch()) {
            // The four-argument form of arg replaces the places in one pass, so a percent sign and
            // digit inside a name is not taken for another place.
            EXPECT_EQ(str(f[i]), str(QStringLiteral("  ") + french(QStringLiteral("%1, %2, born %3, SIN %4"))
                                                         .arg(m.captured(1), m.captured(2), m.captured(3), m.captured(4))))
                << where;
        } else if (e[i] == QLatin1String("Notices")) {
            // The program's own notices follow the messages, in the report's language.
            EXPECT_EQ(str(f[i]), "Avis") << where;
            inNotices = true;
        } else if (inNotices && e[i].startsWith(QLatin1String("  - "))) {
            // The wording of a notice is not checked, only that it is no longer the English. Its
            // amounts are checked one by one below.
            EXPECT_NE(str(f[i]), str(e[i])) << where << ": a notice in French";
            static const QRegularExpression amount(QStringLiteral("-?\\d{1,3}(,\\d{3})*\\.\\d{2}"));
            const QLocale frenchLocale(QLocale::French, QLocale::Canada);
            // Each English amount is parsed and written again by the French locale with two
            // decimals, and that text must occur somewhere in the French notice. For "1,234.50"
            // the value 1234.5 is looked for with a decimal comma. A notice without amounts passes
            // this loop at once.
            for (auto it = amount.globalMatch(e[i]); it.hasNext();) {
                const double v = QLocale(QLocale::English, QLocale::Canada).toDouble(it.next().captured(0));
                EXPECT_TRUE(f[i].contains(frenchLocale.toString(v, 'f', 2))) << where << " -> " << str(f[i]);
            }
        } else if (e[i].startsWith(QLatin1String("  - "))) {
            EXPECT_EQ(str(f[i]), str(e[i])) << where << ": the module's messages stay as it gives them";
        } else if ((m = total.match(e[i])).hasMatch()) {
            // The same pattern has to fit the French line. Without Unicode properties the
            // expression does not count a no-break space as whitespace, so a grouped amount is
            // captured as one value.
            const QRegularExpressionMatch n = total.match(f[i]);
            ASSERT_TRUE(n.hasMatch()) << where << " -> " << str(f[i]);
            // The captured label includes its colon, so the translation is looked up with the
            // colon too.
            EXPECT_EQ(str(n.captured(1)), str(french(m.captured(1)))) << where;
            EXPECT_TRUE(sameValue(m.captured(2), n.captured(2)).ok) << where << " -> " << str(f[i]);
            frenchTotals << f[i];
        } else {
            // A line that fits none of the branches fails the test, so a new kind of line in the
            // report needs a branch of its own here.
            ADD_FAILURE() << where << ": a line the test does not know";
        }
    }
    // Each return's two totals, their amounts flush in one column.
    ASSERT_GE(frenchTotals.size(), 2);
    // The loop below reads the totals in pairs, and an odd count would take it past the end of the
    // list.
    ASSERT_EQ(frenchTotals.size() % 2, 0);
    for (int k = 0; k < frenchTotals.size(); k += 2)
        EXPECT_EQ(frenchTotals[k].size(), frenchTotals[k + 1].size()) << str(frenchTotals[k]);
    EXPECT_GE(captionsSeen, 3) << "heading, who, a form's title: French words, not English ones";
    // The title must be the very first line, with no indent.
    EXPECT_EQ(str(f.front()), str(french(QStringLiteral("Saskatchewan provincial return, tax year 2020"))));
}

INSTANTIATE_TEST_SUITE_P(Examples, FrenchReport, ::testing::ValuesIn(kExamples), exampleTestName);

// Spells out the French texts in full, where the tests above take theirs from the translation
// files; a wrong entry there would go unnoticed without it. The form's words group 16 065 with an
// ordinary space, while the amount column uses the no-break one.
TEST(FrenchReportText, showsTheLineOfAnExampleAsTheFormReadsInFrench)
{
    const SktaxRun fr = runSktax({"calc", examplePath("single-first-home"), "--lang", "fr"});
    ASSERT_EQ(fr.status, 0) << fr.err.toStdString();
    const QString text = QString::fromUtf8(fr.out);
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral(
        "\\n +9  Montant personnel de base \\(demandez 16 065 \\$\\) +58040 +16\\x{00a0}065,00\\n"))))
        << fr.out.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\nFormulaire SK428, Impôt de la Saskatchewan\n")));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\n +48  .* +10,5 %\\n"))));
}

// ---------------------------------------------------------------------------------------------
// What the module gives does not change with the language.

class LanguageFreeOutput : public ::testing::TestWithParam<const char*> {};

TEST_P(LanguageFreeOutput, jsonEfileAndSavedReturnAreTheSameInEveryLanguage)
{
    struct Run {
        const char* name;
        QStringList lang;
        QStringList env;
    };
    // The last run passes no --lang, so only its environment can make it French. The first is the
    // reference for the other two.
    const Run runs[] = {
        {"english", {"--lang", "en"}, {}},
        {"french", {"--lang", "fr"}, {}},
        {"frenchSystemLocale", {}, {"LC_ALL=fr_CA.UTF-8"}},
    };
    QTemporaryDir dir;
    QByteArray json[3], efile[3], saved[3];
    for (int k = 0; k < 3; ++k) {
        const QString e = dir.filePath(QStringLiteral("%1.efile").arg(k)), s = dir.filePath(QStringLiteral("%1.json").arg(k));
        // One run writes the JSON, the e-file and the saved return together, so all three come
        // from the same calculation. The file names carry the run's number to keep the runs apart.
        const SktaxRun run = runSktax(QStringList{"calc", examplePath(QLatin1String(GetParam())), "--json", "--efile", e,
                                                  "--save", s} + runs[k].lang,
                                      QString(), runs[k].env);
        ASSERT_EQ(run.status, 0) << runs[k].name << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << runs[k].name << ": " << run.err.toStdString();
        json[k] = run.out;
        efile[k] = readFileBytes(e);
        saved[k] = readFileBytes(s);
    }
    // Only the English run is held against the stored files. The others are compared with it, so a
    // change in the calculation fails here while a leak of the language fails in the loop below.
    EXPECT_EQ(json[0].toStdString(), readFileBytes(examplePath(QLatin1String(GetParam()), ".expected.json")).toStdString());
    EXPECT_EQ(efile[0].toStdString(), readFileBytes(examplePath(QLatin1String(GetParam()), ".efile")).toStdString());
    // The saved return has no stored counterpart. Without this check three empty files would count
    // as equal.
    ASSERT_FALSE(saved[0].isEmpty());
    for (int k = 1; k < 3; ++k) {
        // The notices are in the language asked for (the French report's test); their number is not.
        EXPECT_EQ(withoutNotices(json[k]).toStdString(), withoutNotices(json[0]).toStdString()) << runs[k].name;
        EXPECT_EQ(noticeCount(json[k]), noticeCount(json[0])) << runs[k].name;
        EXPECT_EQ(efile[k].toStdString(), efile[0].toStdString()) << runs[k].name;
        EXPECT_EQ(saved[k].toStdString(), saved[0].toStdString()) << runs[k].name;
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, LanguageFreeOutput, ::testing::ValuesIn(kExamples), exampleTestName);

// ---------------------------------------------------------------------------------------------
// Without --lang the report follows the system locale.

struct LocaleCase {
    const char* name;
    // Settings for the child process, each written as NAME=value.
    std::vector<const char*> env;
    const char* sameAs; // the --lang whose report it gives
};

// GoogleTest finds this overload through the type's namespace and uses it to describe the
// parameter; otherwise it would print the raw bytes of the struct.
void PrintTo(const LocaleCase& c, std::ostream* os)
{
    *os << c.name;
}

class SystemLocale : public ::testing::TestWithParam<LocaleCase> {};

// The run without --lang must match, byte for byte, the run that asks for the row's language.
// Neither needs a stored report, so the rows remain valid when the report's text changes.
TEST_P(SystemLocale, choosesTheLanguageOfTheReport)
{
    const LocaleCase& c = GetParam();
    QStringList env;
    for (const char* v : c.env)
        env << QLatin1String(v);
    const QString example = examplePath(QStringLiteral("couple-children"));
    const SktaxRun system = runSktax({"calc", example}, QString(), env);
    const SktaxRun asked = runSktax({"calc", example, "--lang", QLatin1String(c.sameAs)});
    ASSERT_EQ(system.status, 0) << system.err.toStdString();
    ASSERT_EQ(asked.status, 0) << asked.err.toStdString();
    EXPECT_TRUE(system.err.isEmpty()) << system.err.toStdString();
    EXPECT_EQ(system.out.toStdString(), asked.out.toStdString());
}

// An empty LC_ALL counts as not set, which lets LANG decide in the third row. German and the C
// locale both fall back to English, the language used when the locale is not French.
INSTANTIATE_TEST_SUITE_P(
    Calc, SystemLocale,
    ::testing::Values(LocaleCase{"canadianFrench", {"LC_ALL=fr_CA.UTF-8"}, "fr"},
                      LocaleCase{"frenchOfFrance", {"LC_ALL=fr_FR.UTF-8"}, "fr"},
                      LocaleCase{"frenchFromLang", {"LC_ALL=", "LANG=fr_CA.UTF-8"}, "fr"},
                      LocaleCase{"canadianEnglish", {"LC_ALL=en_CA.UTF-8"}, "en"},
                      LocaleCase{"otherLanguage", {"LC_ALL=de_DE.UTF-8"}, "en"},
                      LocaleCase{"cLocale", {"LC_ALL=C"}, "en"}),
    RowName<LocaleCase>());

// ---------------------------------------------------------------------------------------------
// A language that is not there is wrong usage, for every command that takes one.

struct LangUsageCase {
    const char* name;
    // The command line after the program's name, run in a directory that holds only r.json.
    std::vector<const char*> args;
    const char* line; // the whole of standard error
};

void PrintTo(const LangUsageCase& c, std::ostream* os)
{
    *os << c.name;
}

class LanguageUsage : public ::testing::TestWithParam<LangUsageCase> {};

// A refusal means status 2, nothing on standard output, exactly one line on standard error and an
// untouched directory. Several rows name an output, such as out.efile, pages or out.json, so that
// something written before the language was checked would show up.
TEST_P(LanguageUsage, isRefusedWithOneLineAndStatus2)
{
    const LangUsageCase& c = GetParam();
    QTemporaryDir work;
    writeFileBytes(work.filePath(QStringLiteral("r.json")), "{}");
    QStringList args;
    for (const char* a : c.args)
        args << QLatin1String(a);
    // No display: a gui that took the language would stop at the display, not open a window.
    const SktaxRun run = runSktax(args, work.path(), {"QT_QPA_PLATFORM=", "DISPLAY=", "WAYLAND_DISPLAY="});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(run.err.toStdString(), std::string(c.line) + "\n");
    // The listing includes directories, so a pages folder created before the refusal would be
    // caught as well.
    EXPECT_EQ(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"r.json"})
        << "nothing written";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Commands, LanguageUsage,
    ::testing::Values(
        LangUsageCase{"calcUnknownLanguage", {"calc", "r.json", "--lang", "de", "--efile", "out.efile"},
                      "sktax: calc: unknown language 'de' (fr or en) (see sktax --help)"},
        LangUsageCase{"calcRegionNotALanguage", {"calc", "r.json", "--lang", "fr_CA"},
                      "sktax: calc: unknown language 'fr_CA' (fr or en) (see sktax --help)"},
        LangUsageCase{"calcLanguageCaseMatters", {"calc", "r.json", "--lang", "FR"},
                      "sktax: calc: unknown language 'FR' (fr or en) (see sktax --help)"},
        LangUsageCase{"calcLanguageWithJson", {"calc", "r.json", "--json", "--lang", "es"},
                      "sktax: calc: unknown language 'es' (fr or en) (see sktax --help)"},
        LangUsageCase{"calcLanguageMissing", {"calc", "r.json", "--lang"},
                      "sktax: calc: --lang needs a language (fr or en) (see sktax --help)"},
        LangUsageCase{"calcLanguageEmpty", {"calc", "r.json", "--lang", ""},
                      "sktax: calc: --lang needs a language (fr or en) (see sktax --help)"},
        LangUsageCase{"calcLanguageTwice", {"calc", "r.json", "--lang", "fr", "--lang", "en"},
                      "sktax: calc: --lang given twice (see sktax --help)"},
        LangUsageCase{"renderUnknownLanguage", {"render", "r.json", "--out", "pages", "--lang", "de"},
                      "sktax: render: unknown language 'de' (fr or en) (see sktax --help)"},
        LangUsageCase{"renderLanguageMissing", {"render", "r.json", "--out", "pages", "--lang"},
                      "sktax: render: --lang needs a language (fr or en) (see sktax --help)"},
        LangUsageCase{"guiUnknownLanguage", {"gui", "r.json", "--lang", "de"},
                      "sktax: gui: unknown language 'de' (fr or en) (see sktax --help)"},
        LangUsageCase{"uiDumpUnknownLanguage", {"ui-dump", "SK428", "--lang", "de"},
                      "sktax: ui-dump: unknown language 'de' (fr or en) (see sktax --help)"},
        LangUsageCase{"rolloverUnknownLanguage", {"rollover", "r.json", "out.json", "--lang", "de"},
                      "sktax: rollover: unknown language 'de' (fr or en) (see sktax --help)"}),
    RowName<LangUsageCase>());
// clang-format on

// ---------------------------------------------------------------------------------------------
// The pages.

const char* const kPartATitle = "Part A - Saskatchewan tax on taxable income";

// The title belongs to the module, so it is looked up in the module's file under the context of
// the page it stands on. The page tests below use it as the sign that a page is French.
QString frenchPartATitle()
{
    return moduleFrenchFile().translate("TaxForm_SK_Tax_tab1", kPartATitle);
}

// ui-dump is the pages' own English whatever the locale, and French when asked.
TEST(UiDumpLanguage, staysEnglishUnlessALanguageIsGiven)
{
    const QByteArray golden = readFileBytes(QStringLiteral(SK_SOURCE_DIR "/tests/app/golden/ui-dump/SK428.json"));
    ASSERT_FALSE(golden.isEmpty());
    // Both of the first two runs have a French locale. One shows that ui-dump does not follow it,
    // the other that --lang en gives the same output; each must equal the stored dump exactly.
    const SktaxRun frenchLocale = runSktax({"ui-dump", "SK428"}, QString(), {"LC_ALL=fr_CA.UTF-8"});
    const SktaxRun english = runSktax({"ui-dump", "SK428", "--lang", "en"}, QString(), {"LC_ALL=fr_CA.UTF-8"});
    const SktaxRun frenchAsked = runSktax({"ui-dump", "SK428", "--lang", "fr"});
    ASSERT_EQ(frenchLocale.status, 0) << frenchLocale.err.toStdString();
    ASSERT_EQ(english.status, 0) << english.err.toStdString();
    ASSERT_EQ(frenchAsked.status, 0) << frenchAsked.err.toStdString();
    EXPECT_EQ(frenchLocale.out.toStdString(), golden.toStdString());
    EXPECT_EQ(english.out.toStdString(), golden.toStdString());
    // With an empty title the search below would look for an empty text, which a page might well
    // contain, and could pass without any French.
    ASSERT_FALSE(frenchPartATitle().isEmpty());
    // The title is searched for as it stands in the JSON, so it must contain no character that
    // JSON escapes.
    EXPECT_TRUE(QString::fromUtf8(frenchAsked.out).contains(QStringLiteral("\"text\": \"%1\"").arg(frenchPartATitle())));
    EXPECT_FALSE(frenchAsked.out.contains(kPartATitle));
}

// The pages of a return as render draws them, in the language installed now.
std::vector<std::pair<QString, QByteArray>> drawExample(const QString& example, QStringList* titles)
{
    // Returns one pair for each page, its picture's file name and its PNG bytes, in the order of
    // the forms and their pages, and adds the page titles to the given list. The caller has to
    // install the language first. When the return cannot be built the list comes back empty, after
    // a recorded failure.
    std::vector<std::pair<QString, QByteArray>> drawn;
    ReturnDocument doc;
    ReturnInput input;
    InputError error;
    QString why;
    EXPECT_TRUE(readReturnFile(readFileBytes(examplePath(example)), &input, &error)) << str(error.describe());
    EXPECT_TRUE(doc.loadModule(QStringLiteral(SK_MODULE), &why)) << str(why);
    if (!doc.build(input, &error)) {
        ADD_FAILURE() << str(error.describe());
        return drawn;
    }
    // The forms are calculated before their pages are built from the same data.
    doc.recalculate();
    for (const auto& f : doc.taxpayer().forms) {
        std::list<BaseTaxPage*> list = buildFormPages(*f.data, nullptr);
        // The pages are built with a null parent, so no widget owns them; the unique pointers
        // delete them once the form has been drawn.
        std::vector<std::unique_ptr<BaseTaxPage>> pages(list.begin(), list.end());
        for (const auto& p : pages) {
            // A page without a label of that name adds no title, so the list of titles may be
            // shorter than the list of pages and cannot be matched to it by index.
            if (auto* title = p->findChild<QLabel*>(QStringLiteral("label")))
                *titles << title->text();
            prepareForDrawing(*p);
            // The name and the scale of 2.0 have to agree with what render uses, because the test
            // compares file names and picture bytes.
            drawn.emplace_back(pageStem(f.key, p->pageNumber()) + QStringLiteral(".png"), pngBytes(drawPage(*p, 2.0)));
        }
    }
    return drawn;
}

TEST(RenderLanguage, drawsFrenchPagesWhenAskedOrWhenTheLocaleIsFrench)
{
    const QString example = QStringLiteral("graduate-rc360");
    QTemporaryDir work;
    const QString fr = work.filePath(QStringLiteral("fr")), en = work.filePath(QStringLiteral("en")),
                  system = work.filePath(QStringLiteral("system"));
    const SktaxRun frRun = runSktax({"render", examplePath(example), "--out", fr, "--lang", "fr"});
    // Asks for English under a French locale, to show that --lang outranks the environment. The
    // run after it has the same locale and no --lang, and must come out French.
    const SktaxRun enRun = runSktax({"render", examplePath(example), "--out", en, "--lang", "en"}, QString(),
                                    {"LC_ALL=fr_CA.UTF-8"});
    const SktaxRun systemRun = runSktax({"render", examplePath(example), "--out", system}, QString(),
                                        {"LC_ALL=fr_CA.UTF-8"});
    ASSERT_EQ(frRun.status, 0) << frRun.err.toStdString();
    ASSERT_EQ(enRun.status, 0) << enRun.err.toStdString();
    ASSERT_EQ(systemRun.status, 0) << systemRun.err.toStdString();

    // The same pages drawn here, through the same code, in each language.
    const QFont before = QApplication::font();
    // Changes the font of the whole application, and the pictures depend on it; the font saved
    // above is put back after drawing so that other tests keep theirs.
    useFormFont();
    QStringList frenchTitles, englishTitles;
    // The language has to be in place before the pages are built and drawn, so each drawing
    // follows its own installation. English comes second and is what later tests in this process
    // find installed.
    ASSERT_TRUE(installTranslations(QStringLiteral("fr")));
    const auto frenchHere = drawExample(example, &frenchTitles);
    ASSERT_TRUE(installTranslations(QStringLiteral("en")));
    const auto englishHere = drawExample(example, &englishTitles);
    QApplication::setFont(before);

    // The page count is fixed for this example. An empty or short list would make the comparisons
    // below pass for pages that were never drawn.
    ASSERT_EQ(frenchHere.size(), 6u);
    ASSERT_EQ(englishHere.size(), frenchHere.size());
    QStringList names;
    for (const auto& page : frenchHere)
        names << page.first;
    // The directory must hold the expected pictures and this list and nothing more, so a surplus
    // file fails as surely as a missing one.
    names << QStringLiteral("sktax-render.list"); // the list of the pictures render wrote
    names.sort();
    EXPECT_EQ(QDir(fr).entryList(QDir::Files, QDir::Name), names);
    for (size_t i = 0; i < frenchHere.size(); ++i) {
        const QString& name = frenchHere[i].first;
        const QByteArray frPng = readFileBytes(QDir(fr).filePath(name));
        ASSERT_FALSE(frPng.isEmpty()) << str(name);
        // The bytes are compared inside EXPECT_TRUE so that a mismatch reports the page's name and
        // not the contents of two pictures.
        EXPECT_TRUE(frPng == frenchHere[i].second) << str(name) << " is the French page";
        EXPECT_TRUE(readFileBytes(QDir(en).filePath(name)) == englishHere[i].second) << str(name) << " is the English page";
        // Needed because a page left in English would still match its counterpart drawn here,
        // which goes through the same code.
        EXPECT_FALSE(frPng == englishHere[i].second) << str(name) << " differs from the English page";
        EXPECT_TRUE(readFileBytes(QDir(system).filePath(name)) == frPng) << str(name) << " follows the locale";
    }
    // And what differs is the words: SK428's first title reads as the file translates it.
    EXPECT_TRUE(englishTitles.contains(QLatin1String(kPartATitle)));
    EXPECT_TRUE(frenchTitles.contains(frenchPartATitle()));
}

// sktax gui installs the language before it builds the window; the window then shows French pages.
TEST(GuiLanguage, windowBuiltAfterFrenchIsInstalledShowsFrenchPages)
{
    // Checked first, because an empty translation would equal the empty text that remains when no
    // title is found.
    ASSERT_FALSE(frenchPartATitle().isEmpty());
    ASSERT_TRUE(installTranslations(QStringLiteral("fr")));
    QString shown;
    {
        // The window lives in a block of its own, so it is destroyed before the language is
        // switched back. Inside the block only EXPECT is used: an ASSERT would leave the test
        // early, with French still installed for the tests that follow.
        ReturnWindow w(QStringLiteral(SK_MODULE));
        QString error;
        EXPECT_TRUE(w.openFile(examplePath(QStringLiteral("single-first-home")), &error)) << str(error);
        BaseTaxPage* page = w.page(QStringLiteral("SK428"), 1);
        // A missing page or label leaves the pointer null. The text then stays empty and the last
        // comparison fails, without a null pointer being used.
        auto* title = page ? page->findChild<QLabel*>(QStringLiteral("label")) : nullptr;
        EXPECT_NE(title, nullptr);
        if (title)
            shown = title->text();
    }
    installTranslations(QStringLiteral("en"));
    EXPECT_EQ(str(shown), str(frenchPartATitle()));
}

} // namespace
