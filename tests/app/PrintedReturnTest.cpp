// The printed return of `sktax render --pdf`, read back as a reader would with poppler's tools:
// every line number and amount of the report on its form's sheets, type no smaller than 9 pt, a
// header naming the form and whose return it is, "page N of M", Letter or A4; and the folder's
// list of the pictures render wrote, which the next render replaces and nothing else.

#include "ReturnFile.h"
#include "SktaxRun.h"
#include "tests/support/RowName.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace {

// Runs `program` to its end and gives its standard output decoded as UTF-8. A program that cannot
// start, crashes or exits with a status other than 0 gives a null string, which callers see as
// empty text.
QString tool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// One row of the printed-return tests: which example return is rendered and in which language.
struct PrintCase {
    const char* example;
    const char* lang;
    // Must agree with the example's content: it decides whether spouse sheets are required or
    // forbidden, and whether the JSON result is searched for a "spouse".
    bool coupled;
};

// googletest finds this overload by argument-dependent lookup, so a failing row is reported as
// "coupled-sch2 fr" and not as raw bytes.
void PrintTo(const PrintCase& c, std::ostream* os)
{
    *os << c.example << " " << c.lang;
}

// One form of one person in the report: its lines with a line number and an amount.
struct ReportForm {
    // 0 for the first person of the report, 1 for the second.
    int person = 0;
    std::vector<std::pair<QString, QString>> lines; // number, amount as printed
};

// Walks the report row by row with a small state: a row of "=" moves on to the next person, a row
// of "-" opens a form, and an empty row closes it. No form name is kept, so callers pair the forms
// with the sheets by order.
std::vector<ReportForm> reportForms(const QString& report)
{
    // Takes a row such as "  28  Home buyers  10,000.00" apart into "28" and "10,000.00". Without
    // the Unicode option `\s` does not match a no-break space, so a French amount grouped with one
    // is captured whole and not only from its last group.
    static const QRegularExpression line(QStringLiteral("^ {1,4}(\\d{1,3})  .*\\s(-?\\d[\\d\\x{00A0}\\x{202F} ,]*[.,]\\d\\d)$"));
    static const QRegularExpression dashes(QStringLiteral("^-+$"));
    static const QRegularExpression doubleRule(QStringLiteral("^=+$"));
    const QStringList rows = report.split(QLatin1Char('\n'));
    std::vector<ReportForm> forms;
    // Starts below zero because the first double rule raises it to 0.
    int person = -1;
    bool inForm = false;
    for (int i = 0; i < rows.size(); ++i) {
        if (doubleRule.match(rows[i]).hasMatch()) {
            ++person;
            inForm = false;
        } else if (dashes.match(rows[i]).hasMatch()) {
            // The form is entered before any of its rows are read, so one without numbered amounts
            // still counts and the order stays in step with the sheets.
            forms.push_back({person, {}});
            inForm = true;
        } else if (rows[i].isEmpty()) {
            // Numbered rows after the blank row, up to the next dashed rule, do not belong to the
            // form.
            inForm = false;
        } else if (inForm) {
            const QRegularExpressionMatch m = line.match(rows[i]);
            if (m.hasMatch())
                forms.back().lines.emplace_back(m.captured(1), m.captured(2));
        }
    }
    return forms;
}

// The sheets of the PDF grouped by their header: a form of one person.
struct SheetGroup {
    // The title and the person are the first two rows of a sheet after its blank top rows, with
    // runs of spaces reduced to one.
    QString title;
    QString person;
    // The rows of all the group's sheets in order, the header rows included.
    QStringList lines;
    int sheets = 0;
};

// The title of the sheet of a person's messages and notices, after their forms.
bool isMessagesTitle(const QString& title)
{
    // Compares the whole text, so the caller has to pass the title already simplified.
    return title == QLatin1String("Messages and notices") || title == QLatin1String("Messages et avis");
}

// Merges only neighbouring sheets with the same title and person. A header that comes back later
// opens a second group, so a form whose sheets are scattered makes the number of groups wrong.
std::vector<SheetGroup> sheetGroups(const QStringList& sheets)
{
    std::vector<SheetGroup> groups;
    for (const QString& sheet : sheets) {
        QStringList lines = sheet.split(QLatin1Char('\n'));
        // The top margin can come out as blank rows; they go first so that the header is at rows 0
        // and 1.
        while (!lines.isEmpty() && lines.front().trimmed().isEmpty())
            lines.removeFirst();
        // A sheet with fewer than two rows has no header to group by, and reading row 1 below
        // would run past the end.
        if (lines.size() < 2)
            continue;
        const QString title = lines[0].simplified();
        const QString person = lines[1].simplified();
        // The test for an empty list must come first, since there is no last group to compare with
        // on the first sheet.
        if (groups.empty() || groups.back().title != title || groups.back().person != person)
            groups.push_back({title, person, {}, 0});
        groups.back().lines += lines;
        ++groups.back().sheets;
    }
    return groups;
}

// A line of the sheets that starts with `number` and shows `amount` on it or on the lines its
// description wraps onto.
QString plainSpaces(QString text)
{
    // French groups digits with a no-break space; the PDF's text may give a plain one.
    return text.replace(QChar(0x00A0), QLatin1Char(' ')).replace(QChar(0x202F), QLatin1Char(' '));
}

// Tries each row that starts with `number`, as the same number can also begin a row that is not
// the form line. The amount may stand anywhere in the row, between other columns.
bool showsLine(const QStringList& lines, const QString& number, const QString& amountAsPrinted)
{
    const QString amount = plainSpaces(amountAsPrinted);
    const QRegularExpression start(QStringLiteral("^\\s*%1\\s").arg(number));
    for (int i = 0; i < lines.size(); ++i) {
        if (!start.match(lines[i]).hasMatch())
            continue;
        // Looks at the row itself and at most three after it: for i = 10, rows 10 to 13, or fewer
        // at the end of the list.
        for (int k = i; k < std::min<int>(lines.size(), i + 4); ++k) {
            // A new row with the same number is a start of its own, which the outer loop tries
            // next.
            if (k > i && start.match(lines[k]).hasMatch())
                break;
            if (plainSpaces(lines[k]).contains(amount))
                return true;
        }
    }
    return false;
}

// Renders the row's example to a PDF and calculates the same return as a text report, each in its
// own process, so that the tests can hold one against the other. This is done anew for each test,
// and a fatal failure in SetUp keeps the test body from running.
class PrintedReturn : public ::testing::TestWithParam<PrintCase> {
protected:
    void SetUp() override
    {
        const PrintCase& c = GetParam();
        const QString pdf = work.filePath(QStringLiteral("return.pdf"));
        const SktaxRun render = runSktax({QStringLiteral("render"), examplePath(QLatin1String(c.example)),
                                          QStringLiteral("--out"), work.filePath(QStringLiteral("pages")),
                                          QStringLiteral("--pdf"), pdf, QStringLiteral("--lang"),
                                          QLatin1String(c.lang)});
        ASSERT_EQ(render.status, 0) << render.err.toStdString();
        // `-layout` keeps the columns in place, so a line number and its amount stay on one row;
        // "-" sends the text to standard output, where tool() reads it.
        text = tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) reads the PDF";
        // The same PDF as a list of words with their corner coordinates in points, which the type
        // size is measured from.
        bbox = tool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        // pdftotext ends each page with a form feed, so the split leaves an empty piece after the
        // last page. It has to go, because the number of sheets is later compared with the "of M"
        // in the page numbers.
        sheets = text.split(QLatin1Char('\f'));
        while (!sheets.isEmpty() && sheets.back().trimmed().isEmpty())
            sheets.removeLast();
        const SktaxRun calc = runSktax({QStringLiteral("calc"), examplePath(QLatin1String(c.example)),
                                        QStringLiteral("--lang"), QLatin1String(c.lang)});
        ASSERT_EQ(calc.status, 0) << calc.err.toStdString();
        report = QString::fromUtf8(calc.out);
    }

    // Removed with all its content when the fixture is destroyed, so the PDF lasts as long as the
    // test.
    QTemporaryDir work;
    QString text, bbox, report;
    QStringList sheets;
};

TEST_P(PrintedReturn, eachFormsSheetsHoldEveryLineNumberAndAmountOfTheReport)
{
    const std::vector<ReportForm> forms = reportForms(report);
    std::vector<SheetGroup> groups = sheetGroups(sheets);
    // Message sheets are taken out because forms and groups are paired by index below; one left in
    // would shift every pair after it.
    groups.erase(std::remove_if(groups.begin(), groups.end(), [](const SheetGroup& g) { return isMessagesTitle(g.title); }),
                 groups.end());
    // Fatal on a mismatch, since the loop uses the index of `forms` for `groups` too.
    ASSERT_EQ(groups.size(), forms.size()) << "one run of sheets per form and person";
    int checked = 0;
    for (size_t i = 0; i < forms.size(); ++i) {
        // The first group is the taxpayer's, so a form belongs to the second person exactly when
        // its sheet names someone other than the first sheet does. In a single return both sides
        // are false throughout.
        EXPECT_EQ(forms[i].person == 1, groups[i].person != groups.front().person) << groups[i].title.toStdString();
        for (const auto& [number, amount] : forms[i].lines) {
            ++checked;
            EXPECT_TRUE(showsLine(groups[i].lines, number, amount))
                << groups[i].title.toStdString() << " (" << groups[i].person.toStdString() << "): line "
                << number.toStdString() << " with " << amount.toStdString();
        }
    }
    // Without this, a report whose rows no longer fit the pattern would pass with nothing checked.
    EXPECT_GT(checked, 80) << "every SK428 line at least";
}

TEST_P(PrintedReturn, textIsAtLeastNinePoints)
{
    // Captures xMin, yMin, xMax and yMax in that order; the height of a word is the fourth less
    // the second, so yMin 100.0 and yMax 111.5 give 11.5 pt.
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">"));
    int words = 0;
    double smallest = 1e9;
    for (auto it = word.globalMatch(bbox); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        smallest = std::min(smallest, m.captured(4).toDouble() - m.captured(2).toDouble());
        ++words;
    }
    // With no words found, `smallest` would stay at 1e9 and pass the size check, so the count has
    // to be checked as well.
    EXPECT_GT(words, 500);
    EXPECT_GE(smallest, 9.0) << "the smallest word is " << smallest << " pt high";
}

TEST_P(PrintedReturn, everySheetSaysWhoseFormAndWhichPage)
{
    const bool french = QLatin1String(GetParam().lang) == QLatin1String("fr");
    const QString year = french ? QStringLiteral("Année d'imposition 2020") : QStringLiteral("Tax year 2020");
    const QString spouseWord = french ? QStringLiteral("Époux") : QStringLiteral("Spouse");
    const QString pageWord = french ? QStringLiteral("Page %1 de %2") : QStringLiteral("Page %1 of %2");
    int spouseSheets = 0;
    for (int i = 0; i < sheets.size(); ++i) {
        const QString& sheet = sheets[i];
        EXPECT_TRUE(sheet.contains(QStringLiteral("Saskatchewan"))) << "sheet " << i + 1;
        EXPECT_TRUE(sheet.contains(year)) << "sheet " << i + 1;
        // Pages are numbered through the whole PDF and not per form or person: the first of 12
        // sheets must say "Page 1 of 12".
        EXPECT_TRUE(sheet.contains(pageWord.arg(i + 1).arg(sheets.size()))) << "sheet " << i + 1;
        QStringList lines = sheet.split(QLatin1Char('\n'));
        while (!lines.isEmpty() && lines.front().trimmed().isEmpty())
            lines.removeFirst();
        // Guards the reads of rows 0 and 1 below.
        ASSERT_GE(lines.size(), 2);
        // The title must begin the row with no space before it; a message sheet has no such first
        // word and is accepted by its whole title.
        EXPECT_TRUE(lines[0].contains(QRegularExpression(QStringLiteral("^(Form|Formulaire|Schedule|Annexe) ")))
                    || isMessagesTitle(lines[0].simplified()))
            << lines[0].toStdString();
        if (lines[1].contains(spouseWord))
            ++spouseSheets;
    }
    if (GetParam().coupled)
        EXPECT_GE(spouseSheets, 4) << "the spouse's SK428 sheets name the spouse";
    else
        EXPECT_EQ(spouseSheets, 0);
}

// After each person's forms, a sheet of their own lists the module's messages and the notices,
// each as the calculation gives it.
TEST_P(PrintedReturn, printsEachPersonsMessagesAndNoticesAfterTheirForms)
{
    // The fixture's report is plain text; the JSON result is needed here to tell each person's
    // messages apart.
    const SktaxRun calc = runSktax({QStringLiteral("calc"), examplePath(QLatin1String(GetParam().example)),
                                    QStringLiteral("--json"), QStringLiteral("--lang"), QLatin1String(GetParam().lang)});
    ASSERT_EQ(calc.status, 0) << calc.err.toStdString();
    JsonValue result;
    JsonSyntaxError e;
    ASSERT_TRUE(readJson(calc.out, &result, &e));
    const std::vector<SheetGroup> groups = sheetGroups(sheets);
    // Points into `groups`, which is const and so never moves its elements.
    std::vector<const SheetGroup*> messageSheets;
    for (size_t i = 0; i < groups.size(); ++i) {
        if (isMessagesTitle(groups[i].title)) {
            messageSheets.push_back(&groups[i]);
            // The last of the person's sheets: what follows is the other person's.
            if (i + 1 < groups.size()) {
                EXPECT_NE(groups[i + 1].person, groups[i].person);
            }
        }
    }
    // The keys of the JSON result, in the order in which the people's message sheets are printed.
    const QStringList people = GetParam().coupled ? QStringList{QStringLiteral("taxpayer"), QStringLiteral("spouse")}
                                                  : QStringList{QStringLiteral("taxpayer")};
    // One sheet run per person, checked before the loop takes them by index.
    ASSERT_EQ(messageSheets.size(), static_cast<size_t>(people.size()));
    for (int p = 0; p < people.size(); ++p) {
        // The PDF's text gives ligatures ("ﬁ") as one character.
        const QString printed = plainSpaces(messageSheets[static_cast<size_t>(p)]->lines.join(QLatin1Char(' ')))
                                    .normalized(QString::NormalizationForm_KC)
                                    .simplified();
        const JsonValue* person = result.find(people[p]);
        ASSERT_NE(person, nullptr);
        // The module's messages are its own texts in either language.
        for (const JsonValue& m : person->find(QStringLiteral("messages"))->items())
            EXPECT_TRUE(printed.contains(plainSpaces(m.toString().simplified())))
                << people[p].toStdString() << ": " << m.toString().toStdString();
        // Joining and simplifying the rows puts the heading right before the first entry, so
        // "Messages None" appears just when the list is empty. Making a std::string of "fr"
        // compares the text and not two pointers.
        EXPECT_EQ(printed.contains(GetParam().lang == std::string("fr") ? QStringLiteral("Messages Aucun")
                                                                         : QStringLiteral("Messages None")),
                  person->find(QStringLiteral("messages"))->items().empty());
    }
    // The notices as the report gives them, in its language; the messages likewise.
    QString allPrinted;
    // The report's items are not sorted by person here, so each is looked for in the message
    // sheets of everyone together.
    for (const SheetGroup* g : messageSheets)
        allPrinted += g->lines.join(QLatin1Char(' ')) + QLatin1Char(' ');
    allPrinted = plainSpaces(allPrinted).normalized(QString::NormalizationForm_KC).simplified();
    int listed = 0;
    static const QRegularExpression item(QStringLiteral("^  - (.*)$"));
    for (const QString& line : report.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = item.match(line);
        if (!m.hasMatch())
            continue;
        // The loop proves only that what the report lists is printed; the count is compared with
        // the JSON below, so that an entry the report leaves out is noticed too.
        ++listed;
        EXPECT_TRUE(allPrinted.contains(plainSpaces(m.captured(1)).simplified())) << m.captured(1).toStdString();
    }
    int given = 0;
    for (const QString& who : people) {
        for (const char* list : {"messages", "notices"})
            given += static_cast<int>(result.find(who)->find(QLatin1String(list))->items().size());
    }
    EXPECT_EQ(listed, given) << "the report lists each message and notice";
}

// Texts of the on-screen pages, looked for in the whole PDF. SetUp has already ruled out an empty
// text, in which nothing would be found.
TEST_P(PrintedReturn, showsNoScreenControls)
{
    for (const char* screen : {"Sync from dependant information", "yyyy/MM/dd", "Open the worksheet"})
        EXPECT_FALSE(text.contains(QLatin1String(screen))) << screen;
}

// The last value of a row states whether the return has a spouse's return with it, whatever the
// example is called: couple-children is expected to print the taxpayer alone.
INSTANTIATE_TEST_SUITE_P(Examples, PrintedReturn,
                         ::testing::Values(PrintCase{"single-first-home", "en", false},
                                           PrintCase{"single-first-home", "fr", false},
                                           PrintCase{"couple-children", "en", false},
                                           PrintCase{"coupled-sch2", "en", true},
                                           PrintCase{"coupled-sch2", "fr", true},
                                           PrintCase{"graduate-rc360", "en", false},
                                           PrintCase{"farmer-t1237", "en", false},
                                           PrintCase{"farmer-t1237", "fr", false},
                                           PrintCase{"senior-medical", "en", false},
                                           PrintCase{"newcomer-183", "fr", false}),
                         [](const ::testing::TestParamInfo<PrintCase>& p) {
                             // googletest allows only letters, digits and underscores in these
                             // names, so "single-first-home" in English becomes
                             // "single_first_home_en". The language is part of it because several
                             // examples occur twice and names must be unique.
                             std::string s = std::string(p.param.example) + "_" + p.param.lang;
                             for (char& ch : s)
                                 if (ch == '-')
                                     ch = '_';
                             return s;
                         });

// The sheets' headers name the taxpayer on theirs and the spouse on the spouse's, from the names
// in the return file.
TEST(PrintedReturnNames, eachSheetNamesWhoseReturnItIs)
{
    ReturnInput input;
    InputError e;
    ASSERT_TRUE(readReturnFile(readFileBytes(examplePath(QStringLiteral("coupled-sch2"))), &input, &e));
    // The partner's return is dereferenced below, so an example without one has to stop the test
    // here.
    ASSERT_TRUE(input.coupled);
    input.firstName = QStringLiteral("Mei");
    input.lastName = QStringLiteral("Okafor");
    // The spouse's name as the taxpayer's file gives it; their own return gives none.
    input.spouse.firstName = QStringLiteral("Élise");
    input.spouse.lastName = QStringLiteral("Gagnon");
    // Built before the taxpayer's file, which takes its address to include it.
    const JsonValue coupled = returnFileJson(*input.coupled, input.coupled->forms, nullptr);
    const JsonValue file = returnFileJson(input, input.forms, &coupled);
    QTemporaryDir work;
    const QString named = work.filePath(QStringLiteral("named.json"));
    {
        // The inner block closes the file, and so flushes it, before another process reads it.
        QFile out(named);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(writeJson(file));
    }
    for (const char* lang : {"en", "fr"}) {
        const bool french = qstrcmp(lang, "fr") == 0;
        const QString pdf = work.filePath(QStringLiteral("named-%1.pdf").arg(QLatin1String(lang)));
        const SktaxRun render = runSktax({QStringLiteral("render"), named, QStringLiteral("--pdf"), pdf,
                                          QStringLiteral("--lang"), QLatin1String(lang)});
        ASSERT_EQ(render.status, 0) << render.err.toStdString();
        QStringList pages = tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                                .split(QLatin1Char('\f'));
        while (!pages.isEmpty() && pages.back().trimmed().isEmpty())
            pages.removeLast();
        const QString taxpayerHead = french ? QStringLiteral("Contribuable : Mei Okafor") : QStringLiteral("Taxpayer: Mei Okafor");
        // The French text leaves out the word before the colon and matches on the name. A no-break
        // space before the colon does no harm, since simplified() has made it a plain one.
        const QString spouseHead = french ? QStringLiteral(" : Élise Gagnon") : QStringLiteral("Spouse or common-law partner: Élise Gagnon");
        int taxpayerSheets = 0, spouseSheets = 0;
        for (const SheetGroup& g : sheetGroups(pages)) {
            if (g.person.contains(taxpayerHead))
                taxpayerSheets += g.sheets;
            else if (g.person.contains(spouseHead))
                spouseSheets += g.sheets;
            else
                ADD_FAILURE() << lang << ": a sheet naming no one: " << g.person.toStdString();
        }
        EXPECT_GE(taxpayerSheets, 5) << lang;
        EXPECT_GE(spouseSheets, 5) << lang;
        // sheetGroups() passes over sheets without a header, so the sum falls short of the page
        // count if there is one.
        EXPECT_EQ(taxpayerSheets + spouseSheets, pages.size()) << lang;
    }
}

// One row of the paper test: the extra arguments given to render and the size they must lead to.
struct PaperCase {
    const char* name;
    // Empty for the row that checks the default.
    std::vector<const char*> args;
    const char* size; // pdfinfo's "Page size"
};

class Paper : public ::testing::TestWithParam<PaperCase> {};

// Sizes are in points, 72 to the inch: Letter is 8.5 x 11 in, so 612 x 792, and A4 comes to 595 x
// 842 when rounded.
TEST_P(Paper, sheetsHaveTheChosenSize)
{
    QTemporaryDir work;
    const QString pdf = work.filePath(QStringLiteral("r.pdf"));
    QStringList args{QStringLiteral("render"), examplePath(QStringLiteral("single-first-home")), QStringLiteral("--out"),
                     work.filePath(QStringLiteral("p")), QStringLiteral("--pdf"), pdf};
    for (const char* a : GetParam().args)
        args << QLatin1String(a);
    const SktaxRun run = runSktax(args);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QString info = tool(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QLatin1String(GetParam().size))) << info.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Sizes, Paper,
                         ::testing::Values(PaperCase{"letterByDefault", {}, "612 x 792 pts (letter)"},
                                           PaperCase{"letter", {"--paper", "letter"}, "612 x 792 pts (letter)"},
                                           PaperCase{"a4", {"--paper", "a4"}, "595 x 842 pts (A4)"}),
                         RowName<PaperCase>());

// Wrong usage ends with status 2, unlike the status 1 of a render that refuses its folder.
TEST(RenderPaper, unknownPaperIsWrongUsage)
{
    const SktaxRun run = runSktax({QStringLiteral("render"), examplePath(QStringLiteral("single-first-home")),
                                   QStringLiteral("--out"), QStringLiteral("x"), QStringLiteral("--paper"),
                                   QStringLiteral("legal")});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains("--paper takes letter or a4")) << run.err.toStdString();
}

// ---- The folder's list of pictures ------------------------------------------------------------

QStringList filesIn(const QString& dir)
{
    // Sorted by name, so that a whole listing can be compared with one expected list; a folder
    // that does not exist gives an empty one.
    return QDir(dir).entryList(QDir::Files, QDir::Name);
}

// Renders two returns into one folder in turn. The second must take away the spouse's pictures of
// the first, yet leave a file that is in no list.
TEST(RenderFolder, singleReturnAfterCoupledOneLeavesNoSpousePages)
{
    QTemporaryDir work;
    const QString out = work.filePath(QStringLiteral("pages"));
    ASSERT_EQ(runSktax({QStringLiteral("render"), examplePath(QStringLiteral("coupled-sch2")), QStringLiteral("--out"), out})
                  .status,
              0);
    // Shows that there was a spouse's page to remove; otherwise the later checks would pass
    // without proving anything.
    ASSERT_TRUE(filesIn(out).contains(QStringLiteral("spouse-SK428-1.png")));
    writeFileBytes(QDir(out).filePath(QStringLiteral("notes.txt")), "mine\n");
    const SktaxRun run =
        runSktax({QStringLiteral("render"), examplePath(QStringLiteral("single-first-home")), QStringLiteral("--out"), out});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // Comparing the full listing also catches an extra file, not only a missing one.
    EXPECT_EQ(filesIn(out), (QStringList{"SK428-1.png", "SK428-2.png", "SK428-3.png", "SK428-4.png", "notes.txt",
                                         "sktax-render.list"}));
    const QString list = QString::fromUtf8(readFileBytes(QDir(out).filePath(QStringLiteral("sktax-render.list"))));
    // The line breaks on both sides ask for the name as a line of its own, with at least one line
    // before it.
    EXPECT_TRUE(list.contains(QLatin1String("\nSK428-4.png\n")));
    EXPECT_FALSE(list.contains(QLatin1String("spouse-")));
    EXPECT_EQ(readFileBytes(QDir(out).filePath(QStringLiteral("notes.txt"))), QByteArray("mine\n"));
}

TEST(RenderFolder, refusesAFolderWithPicturesItDidNotWrite)
{
    QTemporaryDir work;
    const QString out = work.filePath(QStringLiteral("pages"));
    ASSERT_TRUE(QDir().mkpath(out));
    // A picture with a name render itself would use, in a folder that has no list to claim it.
    writeFileBytes(QDir(out).filePath(QStringLiteral("SK428-1.png")), "someone else's\n");
    const SktaxRun run =
        runSktax({QStringLiteral("render"), examplePath(QStringLiteral("single-first-home")), QStringLiteral("--out"), out});
    EXPECT_EQ(run.status, 1);
    // The refusal is a single line of error text.
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("did not write (SK428-1.png)")) << run.err.toStdString();
    EXPECT_EQ(filesIn(out), QStringList{QStringLiteral("SK428-1.png")}) << "nothing written, nothing removed";
    EXPECT_EQ(readFileBytes(QDir(out).filePath(QStringLiteral("SK428-1.png"))), QByteArray("someone else's\n"));
}

TEST(RenderFolder, aListNeverReachesOutsideItsFolder)
{
    QTemporaryDir work;
    const QString out = work.filePath(QStringLiteral("pages"));
    ASSERT_TRUE(QDir().mkpath(out));
    const QString outside = work.filePath(QStringLiteral("keep.png"));
    writeFileBytes(outside, "keep\n");
    // Seen from the folder, this entry leads to the file just written beside it, so a render that
    // removed whatever the list names would delete it.
    writeFileBytes(QDir(out).filePath(QStringLiteral("sktax-render.list")), "../keep.png\n");
    const SktaxRun run =
        runSktax({QStringLiteral("render"), examplePath(QStringLiteral("single-first-home")), QStringLiteral("--out"), out});
    // The foreign entry does not stop the render either; it still succeeds.
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(readFileBytes(outside), QByteArray("keep\n"));
}

} // namespace
