// The pages in French. Every page of every form and every worksheet page is built twice, in
// English and with the French translation installed; each shown text must then read as the .ts
// translates it, and differ from the English unless it is a number, a line code or a sign. The
// report's own words have their own context in the program's catalogue; the words of the forms'
// lines are the module's, each translated once, in the context of the page that shows them or of
// their form. The loader finds the compiled file beside the program, and the language changes
// nothing that the module computes, checks or files.

#include "BaseTaxPage.h"
#include "CommandLine.h"
#include "LineTable.h"
#include "ModuleTranslations.h"
#include "PrintedReturn.h"
#include "TextReport.h"
#include "ReturnDocument.h"
#include "Translations.h"
#include "WorksheetPages.h"
#include "forms/schedules/CTaxData_T1237.h"
#include "forms/schedules/CTaxData_T1284.h"
#include "forms/schedules/TaxData_SK_RC360.h"
#include "forms/schedules/TaxData_SK_Sch11.h"
#include "forms/schedules/TaxData_SK_Sch2.h"
#include "forms/sk428/TaxData_SK_Tax.h"
#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

std::string str(const QString& s)
{
    return s.toStdString();
}

// ---------------------------------------------------------------------------------------------
// The translation file as written.

struct Message {
    QString translation;
    bool finished = true;
};

// The catalogue of each owner: the module's pages, the host's widgets and worksheet pages, and
// the program's report.
const char* const kModuleCatalogue = "skprov";
const char* const kHostCatalogue = "skhost";
const char* const kProgramCatalogue = "sktax";

struct TsFile {
    std::map<QString, std::map<QString, Message>> contexts; // context -> source -> message
    std::map<QString, QString> catalogue;                    // context -> the catalogue holding it
    QString error;
};

void readTs(const QString& catalogue, TsFile& ts)
{
    QFile file(QStringLiteral(SK_SOURCE_DIR "/translations/%1_fr.ts").arg(catalogue));
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = file.fileName() + QStringLiteral(": ") + file.errorString();
        return;
    }
    QXmlStreamReader xml(&file);
    QString context, source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
            if (ts.catalogue.count(context) && ts.error.isEmpty())
                ts.error = QStringLiteral("%1 in %2 and %3").arg(context, ts.catalogue[context], catalogue);
            ts.catalogue[context] = catalogue;
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            Message m;
            m.finished = type.isEmpty();
            m.translation = xml.readElementText();
            ts.contexts[context][source] = m;
        }
    }
    if (xml.hasError() && ts.error.isEmpty())
        ts.error = QStringLiteral("%1 line %2: %3").arg(file.fileName()).arg(xml.lineNumber()).arg(xml.errorString());
}

TsFile readTs()
{
    TsFile ts;
    for (const char* catalogue : {kModuleCatalogue, kHostCatalogue, kProgramCatalogue})
        readTs(QLatin1String(catalogue), ts);
    return ts;
}

const TsFile& tsFile()
{
    static const TsFile ts = readTs();
    return ts;
}

// The translation of an English text shown in one of `contexts`: a source read as it stands, or
// one with "%1" standing for a number. Null when the file has none.
struct Lookup {
    QString catalogue; // where the context is
    QString context;
    QString source;
    QString expected;
};

bool lookUp(const QStringList& contexts, const QString& english, Lookup* out)
{
    for (const QString& c : contexts) {
        const auto ctx = tsFile().contexts.find(c);
        if (ctx == tsFile().contexts.end())
            continue;
        const auto exact = ctx->second.find(english);
        if (exact != ctx->second.end()) {
            *out = {tsFile().catalogue.at(c), c, english, exact->second.translation};
            return true;
        }
        for (const auto& [source, message] : ctx->second) {
            if (!source.contains(QLatin1String("%1")))
                continue;
            if (source.contains(QLatin1String("%2"))) {
                // "Line %1 — %2": a line number and the words of that line's own text, which
                // are the start of a text of the file, up to its first parenthesis.
                QStringList parts = source.split(QRegularExpression(QStringLiteral("%[12]")));
                for (QString& part : parts)
                    part = QRegularExpression::escape(part);
                const QRegularExpressionMatch m = QRegularExpression(
                    QStringLiteral("^%1(\\d+)%2(.+)$").arg(parts.value(0), parts.value(1))).match(english);
                if (!m.hasMatch())
                    continue;
                for (const auto& [otherContext, messages] : tsFile().contexts) {
                    for (const auto& [text, other] : messages) {
                        const QString words = text.simplified();
                        if (!words.startsWith(m.captured(2)))
                            continue;
                        const QString rest = words.mid(m.captured(2).size()).trimmed();
                        if (!rest.isEmpty() && !rest.startsWith(QLatin1Char('(')))
                            continue;
                        QString french = other.translation.simplified();
                        const int paren = french.indexOf(QLatin1Char('('));
                        if (paren > 0)
                            french = french.left(paren).trimmed();
                        *out = {tsFile().catalogue.at(c), c, source,
                                QString(message.translation).replace(QLatin1String("%1"), m.captured(1))
                                    .replace(QLatin1String("%2"), french)};
                        return true;
                    }
                }
                continue;
            }
            QStringList parts = source.split(QLatin1String("%1"));
            for (QString& part : parts)
                part = QRegularExpression::escape(part);
            const QString pattern = parts.join(QLatin1String("(\\d+)"));
            const QRegularExpressionMatch m =
                QRegularExpression(QStringLiteral("^%1$").arg(pattern)).match(english);
            if (m.hasMatch()) {
                *out = {tsFile().catalogue.at(c), c, source, QString(message.translation).replace(QLatin1String("%1"), m.captured(1))};
                return true;
            }
        }
    }
    return false;
}

// Texts that read the same in French: signs, and numbers and line codes (with the sign that
// follows them, in brackets or not). Rates and dollar amounts are not among them: French writes
// "10,50 %" and "6 094 $".
bool sameInFrench(const QString& text)
{
    static const std::set<QString> kSigns = {
        QStringLiteral("="), QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("X"), QStringLiteral("=>"),
    };
    static const QRegularExpression kLineCode(QStringLiteral("^\\[?\\d+ ?[-+=x]?\\]?$"));
    return kSigns.count(text) > 0 || kLineCode.match(text).hasMatch();
}

// ---------------------------------------------------------------------------------------------
// What a screen shows.

struct Shown {
    QString where; // object name and which text
    QString text;
    bool isTitle = false; // the window title, the page class's own name
};

struct Screen {
    QString name;
    QStringList contexts; // where its texts are looked up, in order
    // The catalogue of its own context (the first); the others are the host's widgets.
    QString owner = QLatin1String(kHostCatalogue);
    std::vector<Shown> texts;
    int formType = 0; // of the form whose page it is; 0 for a worksheet page or a dialog
};

void collect(QWidget* root, Screen& screen)
{
    if (!root->windowTitle().isEmpty())
        screen.texts.push_back({QStringLiteral("windowTitle"), root->windowTitle(), true});
    for (QWidget* w : root->findChildren<QWidget*>()) {
        const QString name = w->objectName().isEmpty() ? QString::fromUtf8(w->metaObject()->className())
                                                        : w->objectName();
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (!label->text().isEmpty())
                screen.texts.push_back({name + QStringLiteral(" text"), label->text()});
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (!button->text().isEmpty())
                screen.texts.push_back({name + QStringLiteral(" text"), button->text()});
        } else if (auto* date = qobject_cast<QDateTimeEdit*>(w)) {
            screen.texts.push_back({name + QStringLiteral(" displayFormat"), date->displayFormat()});
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                screen.texts.push_back({name + QStringLiteral(" item %1").arg(i), combo->itemText(i)});
        }
    }
    for (QAction* a : root->findChildren<QAction*>()) {
        if (!a->toolTip().isEmpty())
            screen.texts.push_back({a->parent()->objectName() + QStringLiteral(" toolTip"), a->toolTip()});
    }
}

// Every form with its pages, and the worksheet pages of SK428 pages 1 and 2, built as the host
// builds them. The worksheets' dependant lists hold one dependant without a name, shown as
// "Dependant 1".
struct WorksheetRequest {
    int page;
    int id;
    bool list;
};

const WorksheetRequest kWorksheets[] = {
    {1, 58080, false}, {1, 58200, true}, {2, 58400, true}, {2, 58440, false}, {2, 58480, true},
};

std::vector<Screen> buildScreens()
{
    std::vector<Screen> screens;
    DependantInfoStruct deps;
    deps.records.resize(1);

    std::vector<std::unique_ptr<CTaxData_Form>> forms;
    forms.push_back(std::make_unique<TaxData_SK_Tax>());
    forms.push_back(std::make_unique<TaxData_SK_Sch2>());
    forms.push_back(std::make_unique<TaxData_SK_Sch11>());
    forms.push_back(std::make_unique<TaxData_SK_RC360>());
    forms.push_back(std::make_unique<CTaxData_T1237>());
    forms.push_back(std::make_unique<CTaxData_T1284>());
    for (auto& form : forms) {
        form->SetDepInfo(&deps);
        std::list<BaseTaxPage*> list;
        form->getUIPages(list, nullptr);
        std::vector<std::unique_ptr<BaseTaxPage>> pages(list.begin(), list.end());
        for (auto& page : pages) {
            page->InitFieldMap();
            Screen s;
            s.name = page->objectName();
            s.contexts = QStringList{s.name, QStringLiteral("CT1ComboBox"), QStringLiteral("DoubleLineEdit")};
            s.owner = QLatin1String(kModuleCatalogue);
            s.formType = form->formType();
            collect(page.get(), s);
            screens.push_back(s);
        }
        if (form->formType() != FORM_SK_TAX)
            continue;
        for (const WorksheetRequest& r : kWorksheets) {
            BaseTaxPage* page = pages.at(static_cast<size_t>(r.page - 1)).get();
            QString title;
            std::list<PpgWizardPage*> sheets;
            if (r.list)
                page->getWorksheetEditDlg(r.id, 0, title, sheets);
            else if (PpgWizardPage* single = page->getWorksheetEditDlg(r.id, 0, title))
                sheets.push_back(single);
            EXPECT_FALSE(sheets.empty()) << "worksheet " << r.id;
            int n = 0;
            for (PpgWizardPage* sheet : sheets) {
                Screen s;
                s.name = QStringLiteral("%1 #%2").arg(sheet->objectName()).arg(++n);
                s.contexts = QStringList{sheet->objectName(), QStringLiteral("PpgWizardPage")};
                collect(sheet, s);
                // The tab that shows the page.
                s.texts.push_back({QStringLiteral("title"), sheet->title()});
                screens.push_back(s);
            }
            Screen dialog;
            dialog.name = QStringLiteral("worksheet dialog %1").arg(r.id);
            dialog.contexts = QStringList{QStringLiteral("BaseTaxPage")};
            dialog.texts.push_back({QStringLiteral("windowTitle"), page->getWSDefaultTitle(r.id)});
            screens.push_back(dialog);
        }
    }
    return screens;
}

struct BothLanguages {
    std::vector<Screen> english;
    std::vector<Screen> french;
    QString error;
};

const BothLanguages& bothLanguages()
{
    static const BothLanguages both = [] {
        BothLanguages b;
        EXPECT_TRUE(installTranslations(QStringLiteral("en"), &b.error));
        b.english = buildScreens();
        if (installTranslations(QStringLiteral("fr"), &b.error))
            b.french = buildScreens();
        installTranslations(QStringLiteral("en"));
        return b;
    }();
    return both;
}

// ---------------------------------------------------------------------------------------------

TEST(TranslationFile, everyMessageHasAFinishedTranslation)
{
    ASSERT_TRUE(tsFile().error.isEmpty()) << str(tsFile().error);
    ASSERT_FALSE(tsFile().contexts.empty());
    for (const auto& [context, messages] : tsFile().contexts) {
        for (const auto& [source, message] : messages) {
            EXPECT_TRUE(message.finished) << str(context) << ": " << str(source);
            EXPECT_FALSE(message.translation.isEmpty()) << str(context) << ": " << str(source);
            // "%1" stays where the number goes.
            EXPECT_EQ(source.contains(QLatin1String("%1")), message.translation.contains(QLatin1String("%1")))
                << str(context) << ": " << str(source);
        }
    }
}

TEST(FrenchPages, everyFormPageAndWorksheetPageIsBuiltInBothLanguages)
{
    const BothLanguages& b = bothLanguages();
    ASSERT_TRUE(b.error.isEmpty()) << str(b.error);
    ASSERT_EQ(b.english.size(), b.french.size());
    std::set<QString> names;
    for (const Screen& s : b.english)
        names.insert(s.name.section(QLatin1Char(' '), 0, 0));
    for (const char* page : {"TaxForm_SK_Tax_tab1", "TaxForm_SK_Tax_tab2", "TaxForm_SK_Tax_tab3",
                             "TaxForm_SK_Tax_tab4", "TaxForm_SK_Sch2_tab1", "TaxForm_SK_Sch11_tab1",
                             "TaxForm_SK_RC360_tab1", "TaxForm_T1237_tab1", "WSAgeAmount_tab1",
                             "WSInfirmDepAmt_Dep", "WSCaregiverAmt_Dep", "WS58440_DisabilitySelf_tab1",
                             "WS58480_DisabilityDepTransfer_tab1"})
        EXPECT_EQ(names.count(QLatin1String(page)), 1u) << page;
}

// The French text of every label, check box, button, date format, combo item and tool tip is
// the .ts translation of its English text, and differs from it unless it reads the same.
TEST(FrenchPages, everyShownTextIsTheFileTranslationOfItsEnglish)
{
    const BothLanguages& b = bothLanguages();
    ASSERT_TRUE(b.error.isEmpty()) << str(b.error);
    ASSERT_EQ(b.english.size(), b.french.size());
    int checked = 0;
    for (size_t i = 0; i < b.english.size(); ++i) {
        const Screen& en = b.english[i];
        const Screen& fr = b.french[i];
        ASSERT_EQ(en.texts.size(), fr.texts.size()) << str(en.name);
        for (size_t j = 0; j < en.texts.size(); ++j) {
            const Shown& e = en.texts[j];
            const Shown& f = fr.texts[j];
            ASSERT_EQ(e.where, f.where) << str(en.name);
            const std::string where = str(en.name + QStringLiteral(", ") + e.where + QStringLiteral(": ") + e.text);
            Lookup found;
            if (!lookUp(en.contexts, e.text, &found)) {
                ADD_FAILURE() << where << ": not in the translation file";
                continue;
            }
            EXPECT_EQ(str(f.text), str(found.expected)) << where;
            EXPECT_EQ(str(found.catalogue), found.context == en.contexts.front() ? str(en.owner) : kHostCatalogue)
                << where << ": in the catalogue of another owner";
            if (!e.isTitle && !sameInFrench(e.text)) {
                EXPECT_NE(str(f.text), str(e.text)) << where << ": left in English";
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

// The report's words are looked up in this context, not on the pages.
const char* const kReportContext = "Report";

// The lines of the module's forms, as its build lists them beside it.
const LineTable& moduleLines()
{
    static const std::shared_ptr<const LineTable> table = [] {
        QString error;
        std::shared_ptr<const LineTable> read = LineTable::read(QStringLiteral(SK_MODULE), &error);
        EXPECT_TRUE(read) << str(error);
        return read ? read : std::make_shared<const LineTable>();
    }();
    return *table;
}

// No entry of the file is left over from a text the pages no longer show.
TEST(FrenchPages, everyFileEntryIsShownSomewhere)
{
    const BothLanguages& b = bothLanguages();
    std::set<std::pair<QString, QString>> used;
    for (const QString& text : reportTexts())
        used.insert({QLatin1String(kReportContext), text});
    for (const QString& text : printedReturnTexts())
        used.insert({QStringLiteral("PrintedReturn"), text});
    for (const FormLines& f : moduleLines().forms()) {
        for (const FormLine& l : f.lines)
            used.insert({l.context, l.words});
    }
    for (const char* text : noticeTexts())
        used.insert({QLatin1String(kNoticeContext), QString::fromUtf8(text)});
    for (const Screen& s : b.english) {
        for (const Shown& t : s.texts) {
            Lookup found;
            if (lookUp(s.contexts, t.text, &found))
                used.insert({found.context, found.source});
        }
    }
    // The window's own texts, the module's messages, the return file's labels on its information
    // page and the amounts' refusal reasons are not on any page; the window's tests show them in
    // French.
    const std::set<QString> windowContexts = {QStringLiteral("Accessibility"), QStringLiteral("CheckMessages"),
                                              QStringLiteral("EntryNotice"), QStringLiteral("FileRefusal"),
                                              QStringLiteral("HelpGuide"), QStringLiteral("Household"),
                                              QStringLiteral("HouseholdPanel"),
                                              QStringLiteral("PrintedReturn"),
                                              QStringLiteral("ReturnFile"), QStringLiteral("ReturnInfoPage"),
                                              QStringLiteral("ReturnWindow")};
    const std::set<QString> amountReasons = {QStringLiteral("\"%1\" is not an amount"),
                                             QStringLiteral("\"%1\" is larger than %2")};
    for (const auto& [context, messages] : tsFile().contexts) {
        // The explanations' texts are checked against the calculation's sources by their own test.
        if (windowContexts.count(context) || context == QLatin1String("Explain")
            || context == QLatin1String("LineRules") || context == QLatin1String("WorksheetRules"))
            continue;
        for (const auto& m : messages) {
            if (context == QLatin1String("DoubleLineEdit") && amountReasons.count(m.first))
                continue;
            EXPECT_EQ(used.count({context, m.first}), 1u) << str(context) << ": " << str(m.first);
        }
    }
}

// Every word of the report is in the file, where the check above finds it finished; a text the
// report no longer prints has no entry left (the check above).
TEST(FrenchReport, everyReportTextHasItsFrench)
{
    ASSERT_TRUE(tsFile().error.isEmpty()) << str(tsFile().error);
    const auto report = tsFile().contexts.find(QLatin1String(kReportContext));
    ASSERT_NE(report, tsFile().contexts.end()) << "no Report context";
    EXPECT_EQ(str(tsFile().catalogue.at(QLatin1String(kReportContext))), kProgramCatalogue);
    const QStringList texts = reportTexts();
    ASSERT_FALSE(texts.isEmpty());
    // The words that read the same in French.
    const std::set<QString> same = {QStringLiteral("Description"), QStringLiteral("Code"), QStringLiteral("Messages")};
    for (const QString& text : texts) {
        const auto m = report->second.find(text);
        if (m == report->second.end()) {
            ADD_FAILURE() << str(text) << ": not in the translation file";
            continue;
        }
        EXPECT_TRUE(m->second.finished) << str(text);
        // The argument places stay, so that the file name, the children and the amounts show.
        for (const char* place : {"%1", "%2", "%3", "%4"})
            EXPECT_EQ(text.contains(QLatin1String(place)), m->second.translation.contains(QLatin1String(place)))
                << str(text) << " " << place;
        EXPECT_EQ(m->second.translation == text, same.count(text) == 1) << str(text) << ": " << str(m->second.translation);
    }
}

// A line's words are translated once, in the module's catalogue: in the context of the page that
// shows the same English text, or, where no page of its form does, of the form itself. The
// program's catalogue holds none of them.
TEST(FrenchLines, eachLinesWordsAreTranslatedOnceWhereTheModuleKeepsThem)
{
    ASSERT_TRUE(tsFile().error.isEmpty()) << str(tsFile().error);
    // The class of each form, whose context holds the words no page of the form shows.
    const std::map<int, QString> formClass = {
        {FORM_SK_TAX, QStringLiteral("TaxData_SK_Tax")},   {FORM_SK_SCH2, QStringLiteral("TaxData_SK_Sch2")},
        {FORM_SK_SCH11, QStringLiteral("TaxData_SK_Sch11")}, {FORM_SK_RC360, QStringLiteral("TaxData_SK_RC360")},
        {FORM_T1237, QStringLiteral("CTaxData_T1237")},    {FORM_T1284, QStringLiteral("CTaxData_T1284")},
    };
    // What each form's pages show in English, page by page.
    std::map<int, std::map<QString, std::set<QString>>> shown;
    for (const Screen& s : bothLanguages().english) {
        for (const Shown& text : s.texts) {
            if (s.formType != 0)
                shown[s.formType][s.name].insert(text.text);
        }
    }
    std::set<QString> lineWords;
    int lines = 0, onPages = 0;
    for (const FormLines& f : moduleLines().forms()) {
        ASSERT_EQ(formClass.count(f.formType), 1u) << f.formType;
        for (const FormLine& l : f.lines) {
            const std::string where = str(f.key + QLatin1Char(' ') + l.line + QLatin1Char(' ') + l.field + QStringLiteral(": ") + l.words);
            ++lines;
            lineWords.insert(l.words);
            QStringList pages;
            for (const auto& [page, texts] : shown[f.formType]) {
                if (texts.count(l.words))
                    pages << page;
            }
            if (pages.isEmpty()) {
                EXPECT_EQ(str(l.context), str(formClass.at(f.formType))) << where << ": no page shows the words";
            } else {
                EXPECT_TRUE(pages.contains(l.context)) << where << ": shown on " << str(pages.join(QLatin1Char(' ')));
                ++onPages;
            }
            ASSERT_EQ(tsFile().catalogue.count(l.context), 1u) << where << ": no context " << str(l.context);
            EXPECT_EQ(str(tsFile().catalogue.at(l.context)), kModuleCatalogue) << where;
            const auto& messages = tsFile().contexts.at(l.context);
            const auto m = messages.find(l.words);
            ASSERT_NE(m, messages.end()) << where << ": not in " << str(l.context);
            EXPECT_TRUE(m->second.finished) << where;
            // Only T1284's "Date" reads the same in French.
            EXPECT_EQ(m->second.translation == l.words, l.words == QLatin1String("Date")) << where;
        }
    }
    EXPECT_GT(lines, 150);
    EXPECT_GT(onPages, 50) << "most SK428 lines read as their page does";
    for (const auto& [context, messages] : tsFile().contexts) {
        if (tsFile().catalogue.at(context) != QLatin1String(kProgramCatalogue))
            continue;
        for (const auto& m : messages)
            EXPECT_EQ(lineWords.count(m.first), 0u) << str(context) << ": " << str(m.first)
                                                    << ": a line's words, translated by the module";
    }
}

// The report's words come through the installed translation.
TEST(FrenchReport, reportWordsFollowTheInstalledLanguage)
{
    const QString heading = QStringLiteral("Saskatchewan provincial return, tax year 2020");
    ASSERT_TRUE(reportTexts().contains(heading));
    useProgramTranslations();
    ASSERT_TRUE(installTranslations(QStringLiteral("fr")));
    const QString french = QCoreApplication::translate(kReportContext, heading.toUtf8().constData());
    installTranslations(QStringLiteral("en"));
    EXPECT_EQ(str(french), str(tsFile().contexts.at(QLatin1String(kReportContext)).at(heading).translation));
    EXPECT_EQ(str(QCoreApplication::translate(kReportContext, heading.toUtf8().constData())), str(heading));
}

// The chart's dates read the French way, year first with hyphens.
TEST(FrenchPages, childrenChartShowsDatesInTheFrenchFormat)
{
    ASSERT_TRUE(installTranslations(QStringLiteral("fr")));
    TaxData_SK_Tax form;
    std::list<BaseTaxPage*> list;
    form.getUIPages(list, nullptr);
    std::vector<std::unique_ptr<BaseTaxPage>> pages(list.begin(), list.end());
    installTranslations(QStringLiteral("en"));
    ASSERT_EQ(pages.size(), 4u);
    const auto dates = pages[3]->findChildren<QDateEdit*>();
    ASSERT_FALSE(dates.empty());
    for (QDateEdit* d : dates) {
        d->setDate(QDate(2012, 4, 1));
        EXPECT_EQ(str(d->text()), "2012-04-01") << str(d->objectName());
    }
}

// ---------------------------------------------------------------------------------------------
// The loader.

struct LanguageRow {
    const char* name;
    const char* requested;
    const char* systemLocale;
    const char* language; // "" for none
};

void PrintTo(const LanguageRow& r, std::ostream* os)
{
    *os << r.name;
}

class LanguageChoice : public ::testing::TestWithParam<LanguageRow> {};

TEST_P(LanguageChoice, resolvesTheRequestedLanguage)
{
    const LanguageRow& r = GetParam();
    EXPECT_EQ(str(translationLanguage(QLatin1String(r.requested), QLocale(QLatin1String(r.systemLocale)))),
              r.language);
}

INSTANTIATE_TEST_SUITE_P(
    Translations, LanguageChoice,
    ::testing::Values(LanguageRow{"frenchAsked", "fr", "en_CA", "fr"},
                      LanguageRow{"englishAsked", "en", "fr_CA", "en"},
                      LanguageRow{"systemCanadianFrench", "", "fr_CA", "fr"},
                      LanguageRow{"systemFrenchOfFrance", "", "fr_FR", "fr"},
                      LanguageRow{"systemCanadianEnglish", "", "en_CA", "en"},
                      LanguageRow{"systemOtherLanguage", "", "de_DE", "en"},
                      LanguageRow{"otherLanguageAsked", "de", "fr_CA", ""},
                      LanguageRow{"regionNotAccepted", "fr_CA", "fr_CA", ""},
                      LanguageRow{"caseMatters", "FR", "en_CA", ""}),
    RowName<LanguageRow>());

const char* const kContext = "TaxForm_SK_Tax_tab1";
const char* const kTitle = "Part A - Saskatchewan tax on taxable income";

QString shownTitle()
{
    return QCoreApplication::translate(kContext, kTitle);
}

// The host's and the program's catalogues beside the programs; the module's beside the module,
// and beside this test, which carries the module's objects itself.
TEST(Translations, eachCatalogueStandsBesideItsOwner)
{
    const QStringList dirs = translationDirectories();
    ASSERT_FALSE(dirs.isEmpty());
    EXPECT_EQ(str(dirs.front()), str(QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                                     QStringLiteral("/../share/sktax/translations"))));
    for (const char* catalogue : {kHostCatalogue, kProgramCatalogue})
        EXPECT_TRUE(QFileInfo(QDir(dirs.front()).filePath(QStringLiteral("%1_fr.qm").arg(QLatin1String(catalogue)))).isFile())
            << catalogue;
    EXPECT_FALSE(QFileInfo(QDir(dirs.front()).filePath(QStringLiteral("skprov_fr.qm"))).exists());
    for (const QString& dir : {QFileInfo(QStringLiteral(SK_MODULE)).absolutePath(), QCoreApplication::applicationDirPath()})
        EXPECT_TRUE(QFileInfo(QDir(dir).filePath(QStringLiteral("skprov_fr.qm"))).isFile()) << str(dir);
}

// Without the module's own catalogue the pages stay English while the host's texts follow the
// language: the module's texts come from its catalogue alone.
TEST(Translations, moduleTextsComeFromTheModulesCatalogue)
{
    ASSERT_TRUE(installTranslations(QStringLiteral("fr")));
    ASSERT_TRUE(addTranslationCatalogue(QStringLiteral("skprov"), {QStringLiteral(SK_SOURCE_DIR)}) == false);
    EXPECT_EQ(str(shownTitle()), kTitle);
    EXPECT_EQ(str(QCoreApplication::translate("CT1ComboBox", "none")), "aucun");
    QString error;
    ASSERT_TRUE(addTranslationCatalogue(QStringLiteral("skprov"), {QCoreApplication::applicationDirPath()}, &error))
        << str(error);
    EXPECT_EQ(str(shownTitle()), "Partie A – Impôt de la Saskatchewan sur le revenu imposable");
    installTranslations(QStringLiteral("en"));
    EXPECT_EQ(str(shownTitle()), kTitle);
}

TEST(Translations, frenchThenEnglishSwitchesTheTexts)
{
    useModuleTranslations();
    QString error;
    ASSERT_TRUE(installTranslations(QStringLiteral("fr"), &error)) << str(error);
    EXPECT_EQ(str(installedLanguage()), "fr");
    EXPECT_EQ(str(shownTitle()), "Partie A – Impôt de la Saskatchewan sur le revenu imposable");
    // Installing French again replaces the first one; English then removes it.
    ASSERT_TRUE(installTranslations(QStringLiteral("fr"), &error)) << str(error);
    ASSERT_TRUE(installTranslations(QStringLiteral("en"), &error)) << str(error);
    EXPECT_EQ(str(installedLanguage()), "en");
    EXPECT_EQ(str(shownTitle()), kTitle);
}

TEST(Translations, unknownLanguageIsRefusedAndTheLanguageInUseStays)
{
    useModuleTranslations();
    ASSERT_TRUE(installTranslations(QStringLiteral("fr")));
    QString error;
    EXPECT_FALSE(installTranslations(QStringLiteral("de"), &error));
    EXPECT_EQ(str(error), "no translation for the language \"de\" (fr or en)");
    EXPECT_EQ(str(installedLanguage()), "fr");
    EXPECT_EQ(str(shownTitle()), "Partie A – Impôt de la Saskatchewan sur le revenu imposable");
    installTranslations(QStringLiteral("en"));
}

TEST(Translations, systemLanguageFollowsTheLocale)
{
    ASSERT_TRUE(installTranslations(QString()));
    EXPECT_EQ(str(installedLanguage()), str(translationLanguage(QString(), QLocale::system())));
    installTranslations(QStringLiteral("en"));
}

// ---------------------------------------------------------------------------------------------
// The module's side does not change with the language.

struct Outputs {
    QByteArray result;
    QByteArray saved;
};

Outputs calculate(const QString& example, QString* error)
{
    Outputs out;
    QFile file(QStringLiteral(SK_SOURCE_DIR "/examples/") + example + QStringLiteral(".json"));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return out;
    }
    ReturnInput input;
    InputError fault;
    ReturnDocument doc;
    if (!readReturnFile(file.readAll(), &input, &fault) || !doc.loadModule(QStringLiteral(SK_MODULE), error) ||
        !doc.build(input, &fault)) {
        if (error->isEmpty())
            *error = fault.describe();
        return out;
    }
    doc.recalculate();
    out.result = writeJson(resultDocumentJson(doc, false)); // the notices are in the reader's language
    out.saved = writeJson(savedReturnJson(doc));
    return out;
}

TEST(Translations, messagesEfileAndSavedReturnReadTheSameInFrench)
{
    const QStringList examples = QDir(QStringLiteral(SK_SOURCE_DIR "/examples"))
                                     .entryList({QStringLiteral("*.expected.json")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(examples.isEmpty());
    bool sawMessage = false;
    for (QString name : examples) {
        name.chop(static_cast<int>(qstrlen(".expected.json")));
        QString error;
        ASSERT_TRUE(installTranslations(QStringLiteral("en"), &error)) << str(error);
        const Outputs english = calculate(name, &error);
        ASSERT_TRUE(error.isEmpty()) << str(name) << ": " << str(error);
        ASSERT_TRUE(installTranslations(QStringLiteral("fr"), &error)) << str(error);
        const Outputs french = calculate(name, &error);
        installTranslations(QStringLiteral("en"));
        ASSERT_TRUE(error.isEmpty()) << str(name) << ": " << str(error);
        EXPECT_EQ(french.result.toStdString(), english.result.toStdString()) << str(name);
        EXPECT_EQ(french.saved.toStdString(), english.saved.toStdString()) << str(name);
        sawMessage = sawMessage || english.result.count("\"messages\": []") < english.result.count("\"messages\"");
    }
    EXPECT_TRUE(sawMessage) << "no example with a message";
}

} // namespace
