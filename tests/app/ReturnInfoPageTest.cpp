// The return information page against the return file's key tables: every key is a field or a
// column of the page, labelled from the table in both languages, and an entry typed into a field
// reaches that key in the saved file.

#include "HostWidgets.h"
#include "ReturnFile.h"
#include "ReturnInfoPage.h"
#include "Translations.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

// A key shown on the page and where it is in the file.
struct Shown {
    const ReturnSection* section;
    const ReturnKey* key;
    QStringList path; // its keys from the top of the file
};

bool holdsKeys(const ReturnKey& k)
{
    return k.type == KeyType::Object || k.type == KeyType::List || k.type == KeyType::Forms || k.type == KeyType::Return;
}

// Every key of the tables with the path the file has it at (a list's keys at its entry 0, "#").
std::vector<Shown> everyKey()
{
    std::vector<Shown> out;
    std::function<void(const QString&, const QStringList&)> walk = [&](const QString& name, const QStringList& at) {
        const ReturnSection* s = findReturnSection(name);
        for (const ReturnKey& k : s->keys) {
            // The slips are not on this page.
            if (name.isEmpty() && (qstrcmp(k.name, "income") == 0 || qstrcmp(k.name, "deductions") == 0
                                   || qstrcmp(k.name, "payments") == 0))
                continue;
            const QStringList path = at + QStringList{QLatin1String(k.name)};
            out.push_back({s, &k, path});
            if (k.type == KeyType::Object)
                walk(QLatin1String(k.section), path);
            else if (k.type == KeyType::List)
                walk(QLatin1String(k.section), path + QStringList{QStringLiteral("#")});
        }
    };
    walk(QString(), {});
    return out;
}

// The page names a field by its path, less the `taxpayer.` or `federal.` it starts with.
QString fieldName(const Shown& s)
{
    QStringList path = s.path;
    if (path.front() == QLatin1String("taxpayer") || path.front() == QLatin1String("federal"))
        path.removeFirst();
    return path.join(QLatin1Char('.'));
}

QString label(const ReturnKey& k)
{
    return QCoreApplication::translate(kReturnKeyContext, k.label);
}

const JsonValue* at(const JsonValue& file, const QStringList& path, int item = 0)
{
    const JsonValue* v = &file;
    for (const QString& step : path) {
        if (step == QLatin1String("#"))
            v = v->isArray() && static_cast<int>(v->items().size()) > item ? &v->items()[static_cast<size_t>(item)] : nullptr;
        else
            v = v->find(step);
        if (!v)
            return nullptr;
    }
    return v;
}

// A return with every federal form, so that every field of the page takes entries.
ReturnInput everyForm()
{
    ReturnInput input;
    for (const Shown& s : everyKey()) {
        if (s.key->type == KeyType::Object && s.key->group == InfoGroup::Form)
            std::get<OptionalForm>(s.key->entry(input, 0)).setPresent(true);
    }
    return input;
}

// The label a form layout gives the field, or the check box's own text.
QString shownLabel(QWidget* field)
{
    if (auto* box = qobject_cast<QCheckBox*>(field))
        return box->text();
    auto* form = qobject_cast<QFormLayout*>(field->parentWidget()->layout());
    QLabel* l = form ? qobject_cast<QLabel*>(form->labelForField(field)) : nullptr;
    return l ? l->text() : QString();
}

bool inTable(const QWidget* w)
{
    for (const QObject* p = w->parent(); p; p = p->parent()) {
        if (qobject_cast<const QTableWidget*>(p))
            return true;
    }
    return false;
}

class Language {
public:
    explicit Language(const char* language) { EXPECT_TRUE(installTranslations(QLatin1String(language))); }
    ~Language() { installTranslations(QStringLiteral("en")); }
};

class InfoPageLanguage : public ::testing::TestWithParam<const char*> {};

TEST_P(InfoPageLanguage, showsEveryKeyOfTheTablesWithItsLabel)
{
    Language language(GetParam());
    const bool french = QLatin1String(GetParam()) == QLatin1String("fr");
    ReturnInfoPage page;
    page.setInput(everyForm());
    int fields = 0;
    for (const Shown& s : everyKey()) {
        const ReturnKey& k = *s.key;
        const std::string where = fieldName(s).toStdString();
        if (k.type == KeyType::Forms || k.type == KeyType::Return) {
            EXPECT_EQ(k.label, nullptr) << where << ": the page does not show the forms' entries";
            continue;
        }
        ASSERT_NE(k.label, nullptr) << where << " is not on the page";
        if (french) {
            EXPECT_NE(label(k).toStdString(), k.label) << where << ": no French in the host's catalogue";
        }
        if (k.type == KeyType::List) {
            // Its table: a column per key of an entry, headed by the key's label.
            auto* box = page.findChild<QGroupBox*>(QStringLiteral("%1Box").arg(QLatin1String(k.name)));
            ASSERT_NE(box, nullptr) << where;
            EXPECT_EQ(box->title().toStdString(), label(k).toStdString());
            auto* table = box->findChild<QTableWidget*>();
            const std::vector<ReturnKey>& columns = findReturnSection(QLatin1String(k.section))->keys;
            ASSERT_EQ(table->columnCount(), static_cast<int>(columns.size())) << where;
            for (int c = 0; c < table->columnCount(); ++c)
                EXPECT_EQ(table->horizontalHeaderItem(c)->text().toStdString(), label(columns[static_cast<size_t>(c)]).toStdString()) << where;
            continue;
        }
        if (k.group == InfoGroup::Table)
            continue; // a column, above
        if (k.type == KeyType::Object) {
            // Its group: ticked while the return has the form, for a federal form.
            QGroupBox* box = nullptr;
            for (QGroupBox* b : page.findChildren<QGroupBox*>()) {
                if (b->title() == label(k))
                    box = b;
            }
            ASSERT_NE(box, nullptr) << where << ": no group titled " << label(k).toStdString();
            EXPECT_EQ(box->isCheckable(), k.group == InfoGroup::Form) << where;
            if (k.group == InfoGroup::Form) {
                EXPECT_EQ(box->objectName().toStdString(), k.name);
                EXPECT_TRUE(box->isChecked()) << where;
            }
            continue;
        }
        const int copies = k.type == KeyType::Positions ? 3 : 1;
        for (int i = 0; i < copies; ++i) {
            const QString name = copies == 1 ? fieldName(s) : fieldName(s) + QString::number(i);
            auto* field = page.findChild<QWidget*>(name);
            ASSERT_NE(field, nullptr) << name.toStdString();
            EXPECT_EQ(shownLabel(field).toStdString(), (copies == 1 ? label(k) : label(k).arg(i + 1)).toStdString()) << name.toStdString();
            EXPECT_TRUE(field->isEnabled()) << name.toStdString();
            if (auto* spin = qobject_cast<QSpinBox*>(field)) {
                EXPECT_EQ(spin->minimum(), k.type == KeyType::Flag ? 0 : k.low) << name.toStdString();
                EXPECT_EQ(spin->maximum(), k.type == KeyType::Flag                          ? 1
                                           : k.high == std::numeric_limits<int>::max() ? 99
                                                                                        : k.high)
                    << name.toStdString();
            } else if (auto* combo = qobject_cast<QComboBox*>(field)) {
                // A choice of the file's values, or a province by its name.
                EXPECT_TRUE(k.type == KeyType::Choice || k.province) << name.toStdString();
                EXPECT_EQ(combo->count(), k.province ? 13 : static_cast<int>(k.choices.size()) + 1) << name.toStdString();
            } else if (qobject_cast<QCheckBox*>(field)) {
                EXPECT_EQ(k.type, KeyType::Flag) << name.toStdString() << ": a yes or no is a check box";
            } else {
                EXPECT_TRUE(qobject_cast<QLineEdit*>(field)) << name.toStdString();
                EXPECT_EQ(qobject_cast<DoubleLineEdit*>(field) != nullptr, k.type == KeyType::Amount) << name.toStdString();
            }
            ++fields;
        }
    }
    int editors = 0;
    for (QWidget* w : page.findChildren<QWidget*>()) {
        if ((qobject_cast<QLineEdit*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QSpinBox*>(w)
             || qobject_cast<QComboBox*>(w))
            && !inTable(w) && !qobject_cast<QComboBox*>(w->parentWidget()) && !qobject_cast<QSpinBox*>(w->parentWidget()))
            ++editors;
    }
    EXPECT_EQ(editors, fields) << "a field of the page that is no key of the tables";
}

INSTANTIATE_TEST_SUITE_P(Languages, InfoPageLanguage, ::testing::Values("en", "fr"));

// Each field, edited as a person would, changes its key in the file the return saves.
TEST(InfoPage, anEntryInEachFieldReachesItsKeyInTheFile)
{
    ReturnInfoPage page;
    page.setInput(everyForm());
    QSignalSpy edited(&page, &ReturnInfoPage::edited);
    int entry = 0;
    int edits = 0;
    for (const Shown& s : everyKey()) {
        const ReturnKey& k = *s.key;
        if (!k.label || holdsKeys(k) || k.group == InfoGroup::Table)
            continue;
        for (int i = 0; i < (k.type == KeyType::Positions ? 3 : 1); ++i) {
            const QString name = k.type == KeyType::Positions ? fieldName(s) + QString::number(i) : fieldName(s);
            QWidget* field = page.findChild<QWidget*>(name);
            ASSERT_NE(field, nullptr) << name.toStdString();
            JsonValue expected;
            // An entry that decides others is taken back after it is checked, so that those
            // others stay the return's own entries.
            std::function<void()> takeBack;
            if (auto* edit = qobject_cast<DoubleLineEdit*>(field)) {
                // Within every amount's limits (a percentage's too), and each its own.
                const double v = 1 + ++entry * 0.25;
                edit->selectAll();
                QTest::keyClicks(edit, QString::number(v));
                QTest::keyClick(edit, Qt::Key_Return);
                expected = JsonValue::number(v);
            } else if (auto* line = qobject_cast<QLineEdit*>(field)) {
                QString typed;
                if (k.type == KeyType::Date) {
                    typed = QStringLiteral("2020-03-%1").arg(10 + ++entry % 18);
                    expected = JsonValue::string(typed);
                } else if (qstrcmp(k.name, "socialInsuranceNumber") == 0) {
                    // Typed as on the card, kept as its digits.
                    typed = QStringLiteral("046 454 286");
                    expected = JsonValue::string(QStringLiteral("046454286"));
                } else {
                    typed = QStringLiteral("Name%1").arg(++entry);
                    expected = JsonValue::string(typed);
                }
                line->selectAll();
                QTest::keyClicks(line, typed);
                QTest::keyClick(line, Qt::Key_Return);
                if (k.type == KeyType::Date) {
                    takeBack = [line] {
                        line->selectAll();
                        QTest::keyClick(line, Qt::Key_Delete);
                        QTest::keyClick(line, Qt::Key_Return);
                    };
                }
            } else if (auto* combo = qobject_cast<QComboBox*>(field)) {
                const int before = combo->currentIndex();
                combo->setCurrentIndex(before == combo->count() - 1 ? 0 : combo->count() - 1);
                const QVariant chosen = combo->currentData();
                expected = k.province ? JsonValue::number(chosen.toInt())
                                      : chosen.toString().isEmpty() ? JsonValue::null()
                                                                    : JsonValue::string(chosen.toString());
                if (k.type == KeyType::Choice)
                    takeBack = [combo] { combo->setCurrentIndex(0); };
            } else if (auto* box = qobject_cast<QCheckBox*>(field)) {
                const bool on = !box->isChecked();
                box->click();
                expected = JsonValue::boolean(on);
            } else if (auto* spin = qobject_cast<QSpinBox*>(field)) {
                // A dependant position may point beyond the list while it is edited.
                const int v = spin->value() == spin->maximum() ? spin->minimum() : spin->value() + 1;
                spin->setValue(v);
                expected = k.type == KeyType::Flag ? JsonValue::boolean(v != 0) : JsonValue::number(v);
            }
            ++edits;
            EXPECT_EQ(edited.count(), edits) << name.toStdString() << ": each entry asks for one recalculation";
            const JsonValue file = returnFileJson(page.input(), {}, nullptr);
            const JsonValue* value = at(file, s.path);
            ASSERT_NE(value, nullptr) << name.toStdString();
            if (k.type == KeyType::Positions)
                value = &value->items()[static_cast<size_t>(i)];
            EXPECT_EQ(writeJson(*value).toStdString(), writeJson(expected).toStdString()) << name.toStdString();
            if (takeBack) {
                takeBack();
                EXPECT_EQ(edited.count(), ++edits) << name.toStdString() << ": taken back";
            }
        }
    }
    EXPECT_GT(entry, 30);
}

// A federal form's group puts the form in the return or takes it out, its fields with it.
TEST(InfoPage, aFederalFormsGroupTakesTheFormInAndOut)
{
    ReturnInfoPage page;
    page.setInput(ReturnInput());
    int forms = 0;
    for (const Shown& s : everyKey()) {
        const ReturnKey& k = *s.key;
        if (k.type != KeyType::Object || k.group != InfoGroup::Form)
            continue;
        auto* box = page.findChild<QGroupBox*>(QLatin1String(k.name));
        ASSERT_NE(box, nullptr) << k.name;
        EXPECT_FALSE(box->isChecked());
        // How many of the form's fields take entries.
        auto enabled = [box] {
            int n = 0;
            for (QWidget* w : box->findChildren<QWidget*>()) {
                if ((qobject_cast<DoubleLineEdit*>(w) || qobject_cast<QSpinBox*>(w) || qobject_cast<QCheckBox*>(w))
                    && w->isEnabled())
                    ++n;
            }
            return n;
        };
        const int lines = static_cast<int>(findReturnSection(QLatin1String(k.section))->keys.size());
        EXPECT_EQ(enabled(), 0) << k.name;
        box->setChecked(true);
        EXPECT_TRUE(at(returnFileJson(page.input(), {}, nullptr), s.path)->isObject()) << k.name;
        EXPECT_EQ(enabled(), lines) << k.name;
        box->setChecked(false);
        EXPECT_TRUE(at(returnFileJson(page.input(), {}, nullptr), s.path)->isNull()) << k.name;
        EXPECT_EQ(enabled(), 0) << k.name;
        ++forms;
    }
    EXPECT_GT(forms, 5);
}

// A cell of each table reaches its key of the list's entry in the file.
TEST(InfoPage, anEntryInEachColumnReachesItsKeyInTheFile)
{
    ReturnInfoPage page;
    page.setInput(ReturnInput());
    page.addDependant();
    page.addForeignTaxCredit();
    int column = 0;
    for (const Shown& s : everyKey()) {
        const ReturnKey& k = *s.key;
        if (k.type != KeyType::List)
            continue;
        QTableWidget* table = page.findChild<QGroupBox*>(QStringLiteral("%1Box").arg(QLatin1String(k.name)))->findChild<QTableWidget*>();
        const std::vector<ReturnKey>& keys = findReturnSection(QLatin1String(k.section))->keys;
        for (int c = 0; c < static_cast<int>(keys.size()); ++c) {
            const ReturnKey& key = keys[static_cast<size_t>(c)];
            JsonValue expected;
            if (auto* combo = qobject_cast<QComboBox*>(table->cellWidget(0, c))) {
                combo->setCurrentIndex(combo->count() - 1);
                expected = JsonValue::number(combo->currentData().toInt());
            } else if (auto* box = qobject_cast<QCheckBox*>(table->cellWidget(0, c))) {
                box->click();
                expected = JsonValue::boolean(box->isChecked());
            } else if (key.type == KeyType::Date) {
                table->item(0, c)->setText(QStringLiteral("2011-03-0%1").arg(c));
                expected = JsonValue::string(QStringLiteral("2011-03-0%1").arg(c));
            } else if (key.type == KeyType::Text) {
                table->item(0, c)->setText(QStringLiteral("Name%1").arg(c));
                expected = JsonValue::string(QStringLiteral("Name%1").arg(c));
            } else {
                table->item(0, c)->setText(QString::number(100 + c));
                expected = JsonValue::number(100 + c);
            }
            const JsonValue file = returnFileJson(page.input(), {}, nullptr);
            const JsonValue* value = at(file, s.path + QStringList{QStringLiteral("#"), QLatin1String(key.name)});
            ASSERT_NE(value, nullptr) << k.name << "." << key.name;
            EXPECT_EQ(writeJson(*value).toStdString(), writeJson(expected).toStdString()) << k.name << "." << key.name;
            ++column;
        }
    }
    EXPECT_GT(column, 0);
}

struct RefusedCell {
    const char* name;
    const char* table;
    int column;
    const char* typed;
    const char* where;
    const char* why;
};

class InfoPageRefuses : public ::testing::TestWithParam<RefusedCell> {};

// A cell the file could not hold is refused, said where and why, and the return stays as it was.
TEST_P(InfoPageRefuses, aCellTheFileCannotHoldAndKeepsTheReturn)
{
    const RefusedCell& c = GetParam();
    ReturnInfoPage page;
    page.setInput(ReturnInput());
    page.addDependant();
    page.addForeignTaxCredit();
    const QByteArray before = writeJson(returnFileJson(page.input(), {}, nullptr));
    QSignalSpy refused(&page, &ReturnInfoPage::entryRefused);
    QSignalSpy edited(&page, &ReturnInfoPage::edited);
    auto* table = page.findChild<QTableWidget*>(QLatin1String(c.table));
    table->item(0, c.column)->setText(QString::fromUtf8(c.typed));
    ASSERT_EQ(refused.count(), 1);
    EXPECT_EQ(refused.front().at(0).toString().toStdString(), c.where);
    EXPECT_EQ(refused.front().at(1).toString().toStdString(), c.why);
    EXPECT_EQ(edited.count(), 0);
    EXPECT_EQ(writeJson(returnFileJson(page.input(), {}, nullptr)).toStdString(), before.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Cells, InfoPageRefuses,
    ::testing::Values(RefusedCell{"notADate", "dependants", 2, "April 1", "Dependant 1", "\"April 1\" is not a date (YYYY-MM-DD)"},
                      RefusedCell{"nameTooLong", "dependants", 0, "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA",
                                  "Dependant 1", "the name is longer than 120 characters"},
                      RefusedCell{"notAnAmount", "t2036", 1, "12a", "Form T2036, entry 1", "\"12a\" is not an amount"}),
    [](const ::testing::TestParamInfo<RefusedCell>& row) { return std::string(row.param.name); });

// A list at the file's limit takes no more entries: the return would not open again.
TEST(InfoPage, listsStopAtTheLimitAReturnFileHolds)
{
    ReturnInfoPage page;
    page.setInput(ReturnInput());
    for (int i = 0; i < kMaxDependants; ++i)
        page.addDependant();
    for (int i = 0; i < kMaxForeignTaxForms; ++i)
        page.addForeignTaxCredit();
    QSignalSpy refused(&page, &ReturnInfoPage::entryRefused);
    QSignalSpy edited(&page, &ReturnInfoPage::edited);
    page.addDependant();
    page.addForeignTaxCredit();
    ASSERT_EQ(refused.count(), 2);
    EXPECT_EQ(refused.at(0).at(0).toString(), QStringLiteral("Dependant %1").arg(kMaxDependants + 1));
    EXPECT_EQ(refused.at(0).at(1).toString(), QStringLiteral("a return holds at most %1 dependants").arg(kMaxDependants));
    EXPECT_EQ(refused.at(1).at(1).toString(), QStringLiteral("a return holds at most %1 forms T2036").arg(kMaxForeignTaxForms));
    EXPECT_EQ(edited.count(), 0);
    EXPECT_EQ(page.input().dependants.size(), static_cast<size_t>(kMaxDependants));
    EXPECT_EQ(page.input().federal.t2036.size(), static_cast<size_t>(kMaxForeignTaxForms));
    // What the page holds opens again.
    ReturnInput again;
    InputError e;
    EXPECT_TRUE(readReturnFile(writeJson(returnFileJson(page.input(), {}, nullptr)), &again, &e)) << e.describe().toStdString();
}

struct DecidedCase {
    const char* name;
    const char* field; // a date typed, or the marital status chosen
    const char* entry;
    const char* flag;  // the flag that follows
    bool on;
};

class InfoPageDecides : public ::testing::TestWithParam<DecidedCase> {};

// A flag that another entry decides follows it and cannot be ticked by hand while it does.
TEST_P(InfoPageDecides, theFlagFromItsEntry)
{
    const DecidedCase& c = GetParam();
    ReturnInfoPage page;
    ReturnInput start;
    // Each flag first the other way, so that following the entry changes it.
    start.age65OrOver = !c.on;
    start.under18 = !c.on;
    start.spouse.age65OrOver = !c.on;
    start.spouse.age18OrOver = !c.on;
    start.spouse.present = !c.on;
    start.spouse.maritalChange = !c.on;
    page.setInput(start);
    auto* flag = page.findChild<QCheckBox*>(QLatin1String(c.flag));
    ASSERT_NE(flag, nullptr);
    EXPECT_TRUE(flag->isEnabled());
    QSignalSpy edited(&page, &ReturnInfoPage::edited);
    if (auto* combo = page.findChild<QComboBox*>(QLatin1String(c.field))) {
        combo->setCurrentIndex(combo->findData(QLatin1String(c.entry)));
    } else {
        auto* edit = page.findChild<QLineEdit*>(QLatin1String(c.field));
        ASSERT_NE(edit, nullptr) << c.field;
        edit->selectAll();
        QTest::keyClicks(edit, QLatin1String(c.entry));
        QTest::keyClick(edit, Qt::Key_Return);
    }
    EXPECT_EQ(edited.count(), 1);
    EXPECT_EQ(flag->isChecked(), c.on);
    EXPECT_FALSE(flag->isEnabled()) << "follows the entry";
    flag->click();
    EXPECT_EQ(flag->isChecked(), c.on);
    // The file holds both, and reads back as the page has it.
    ReturnInput read;
    InputError e;
    ASSERT_TRUE(readReturnFile(writeJson(returnFileJson(page.input(), {}, nullptr)), &read, &e)) << e.describe().toStdString();
    const QStringList path = QString::fromLatin1(c.flag).split(QLatin1Char('.'));
    const JsonValue file = returnFileJson(page.input(), {}, nullptr);
    const JsonValue* v = at(file, path.size() == 1 ? QStringList{QStringLiteral("taxpayer"), path[0]} : path);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->toBool(), c.on);
}

INSTANTIATE_TEST_SUITE_P(
    People, InfoPageDecides,
    ::testing::Values(DecidedCase{"sixtyFive", "birthDate", "1955-12-31", "age65OrOver", true},
                      DecidedCase{"notYetSixtyFive", "birthDate", "1956-01-01", "age65OrOver", false},
                      DecidedCase{"under18", "birthDate", "2003-01-01", "under18", true},
                      DecidedCase{"spouseUnder18", "spouse.birthDate", "2004-05-05", "spouse.age18OrOver", false},
                      DecidedCase{"spouseSixtyFive", "spouse.birthDate", "1940-01-01", "spouse.age65OrOver", true},
                      DecidedCase{"married", "maritalStatus", "married", "spouse.present", true},
                      DecidedCase{"separated", "maritalStatus", "separated", "spouse.present", false},
                      DecidedCase{"changed", "maritalStatusChangeDate", "2020-05-01", "spouse.maritalChange", true}),
    [](const ::testing::TestParamInfo<DecidedCase>& row) { return std::string(row.param.name); });

struct RefusedField {
    const char* name;
    const char* field;
    const char* typed;
    const char* why;
};

class InfoPageRefusesField : public ::testing::TestWithParam<RefusedField> {};

// An entry of a person the file could not hold is refused at its field, and the return kept.
TEST_P(InfoPageRefusesField, andKeepsTheReturn)
{
    const RefusedField& c = GetParam();
    ReturnInfoPage page;
    page.setInput(ReturnInput());
    const QByteArray before = writeJson(returnFileJson(page.input(), {}, nullptr));
    QSignalSpy refused(&page, &ReturnInfoPage::entryRefused);
    QSignalSpy edited(&page, &ReturnInfoPage::edited);
    auto* edit = page.findChild<QLineEdit*>(QLatin1String(c.field));
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    QTest::keyClicks(edit, QLatin1String(c.typed));
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_EQ(refused.count(), 1);
    EXPECT_EQ(refused.front().at(0).toString(), edit->accessibleName());
    EXPECT_EQ(refused.front().at(1).toString().toStdString(), c.why);
    EXPECT_EQ(edited.count(), 0);
    EXPECT_EQ(writeJson(returnFileJson(page.input(), {}, nullptr)).toStdString(), before.toStdString());
    EXPECT_TRUE(edit->text().isEmpty()) << "the field shows the return again";
}

INSTANTIATE_TEST_SUITE_P(
    People, InfoPageRefusesField,
    ::testing::Values(
        RefusedField{"checkDigit", "socialInsuranceNumber", "046 454 287", "046 454 287 is not a social insurance number (its check digit is wrong)"},
        RefusedField{"tooShort", "spouse.socialInsuranceNumber", "04645428", "a social insurance number is nine digits"},
        RefusedField{"bornAfterTheYear", "birthDate", "2021-01-01", "a birth date after the end of 2020"},
        RefusedField{"changeBeforeTheYear", "maritalStatusChangeDate", "2019-06-01", "the date of a change in 2020 must be in 2020"},
        RefusedField{"notADay", "spouse.birthDate", "1970-02-30", "\"1970-02-30\" is not a date (YYYY-MM-DD)"}),
    [](const ::testing::TestParamInfo<RefusedField>& row) { return std::string(row.param.name); });

// The province by its name; the file keeps its number.
TEST(InfoPage, theProvinceByItsName)
{
    ReturnInfoPage page;
    page.setInput(ReturnInput());
    auto* province = page.findChild<QComboBox*>(QStringLiteral("province"));
    ASSERT_NE(province, nullptr);
    EXPECT_EQ(province->currentText(), QStringLiteral("Saskatchewan"));
    province->setCurrentIndex(province->findText(QStringLiteral("British Columbia")));
    EXPECT_EQ(page.input().province, 9);
    EXPECT_EQ(writeJson(*at(returnFileJson(page.input(), {}, nullptr), {QStringLiteral("province")})).trimmed(), "9");
}

} // namespace
