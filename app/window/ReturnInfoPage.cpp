#include "ReturnInfoPage.h"

#include "Helpers.h"
#include "HostWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <iterator>

namespace {

// A federal amount of the return: FederalInput's member.
std::function<double*(ReturnInput&)> federal(double FederalInput::*member)
{
    return [member](ReturnInput& in) { return &(in.federal.*member); };
}

// A line of a federal form that may be absent from the return.
template <class Form>
std::function<double*(ReturnInput&)> line(std::optional<Form> FederalInput::*form, double Form::*member)
{
    return [form, member](ReturnInput& in) -> double* {
        std::optional<Form>& f = in.federal.*form;
        return f ? &((*f).*member) : nullptr;
    };
}

template <class Form>
std::function<bool(const ReturnInput&)> hasForm(std::optional<Form> FederalInput::*form)
{
    return [form](const ReturnInput& in) { return (in.federal.*form).has_value(); };
}

template <class Form>
std::function<void(ReturnInput&, bool)> setForm(std::optional<Form> FederalInput::*form)
{
    return [form](ReturnInput& in, bool present) {
        std::optional<Form>& f = in.federal.*form;
        if (present && !f)
            f.emplace();
        else if (!present)
            f.reset();
    };
}

// The dependants' table columns.
enum DependantColumn { kFirstName, kLastName, kBirthDate, kRelationship, kInfirm, kDependantColumns };
// The foreign tax credits' table columns, as FederalInput's T2036 entries hold them.
constexpr double TaxData_T2209_2036::*kT2036Columns[] = {
    &TaxData_T2209_2036::foreignIncome, &TaxData_T2209_2036::netIncome,
    &TaxData_T2209_2036::foreignTaxPaid, &TaxData_T2209_2036::federalCredit};
constexpr int kT2036ColumnCount = static_cast<int>(std::size(kT2036Columns));

// The relationship codes' texts as the page shows them (the host's list, translated here).
const char* const kRelationships[] = {
    QT_TRANSLATE_NOOP("ReturnInfoPage", "Son"),         QT_TRANSLATE_NOOP("ReturnInfoPage", "Daughter"),
    QT_TRANSLATE_NOOP("ReturnInfoPage", "Father"),      QT_TRANSLATE_NOOP("ReturnInfoPage", "Mother"),
    QT_TRANSLATE_NOOP("ReturnInfoPage", "Grandfather"), QT_TRANSLATE_NOOP("ReturnInfoPage", "Grandmother"),
    QT_TRANSLATE_NOOP("ReturnInfoPage", "Brother"),     QT_TRANSLATE_NOOP("ReturnInfoPage", "Sister"),
    QT_TRANSLATE_NOOP("ReturnInfoPage", "Grandchild"),  QT_TRANSLATE_NOOP("ReturnInfoPage", "Nephew"),
    QT_TRANSLATE_NOOP("ReturnInfoPage", "Niece"),       QT_TRANSLATE_NOOP("ReturnInfoPage", "Other"),
};
static_assert(std::size(kRelationships) == globalRelationshipCount, "one text per relationship code");

QString amountText(double v)
{
    return DoubleLineEdit::formatAmount(v);
}

} // namespace

ReturnInfoPage::ReturnInfoPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("returnInfo"));
    // One column, top to bottom: side by side, the French labels make the page wider than the
    // window.
    auto* columns = new QVBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);

    auto group = [this](QVBoxLayout* column, const QString& name, const QString& title) {
        auto* box = new QGroupBox(title, this);
        box->setObjectName(name);
        auto* form = new QFormLayout(box);
        form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
        column->addWidget(box);
        return form;
    };

    QFormLayout* taxpayer = group(left, QStringLiteral("taxpayer"), tr("Taxpayer"));
    addNumber(taxpayer, QStringLiteral("residenceDays"), tr("Days resident in Canada in 2020"), 1, 366,
              [](ReturnInput& in) { return &in.residenceDays; });
    addNumber(taxpayer, QStringLiteral("province"), tr("Province of residence on December 31 (12 is Saskatchewan)"),
              1, 13, [](ReturnInput& in) { return &in.province; });
    addNumber(taxpayer, QStringLiteral("mainTaxProvince"), tr("Province of the return's main tax"), 1, 13,
              [](ReturnInput& in) { return &in.mainTaxProvince; });
    addFlag(taxpayer, QStringLiteral("age65OrOver"), tr("65 or older in 2020"),
            [](ReturnInput& in) { return &in.age65OrOver; });
    addFlag(taxpayer, QStringLiteral("under18"), tr("Under 18 in 2020"), [](ReturnInput& in) { return &in.under18; });
    addFlag(taxpayer, QStringLiteral("prorateAsImmigrant"), tr("Immigrant or emigrant in 2020 (amounts prorated)"),
            [](ReturnInput& in) { return &in.prorateAsImmigrant; });

    QFormLayout* income = group(left, QStringLiteral("federalAmounts"), tr("Federal return"));
    const struct {
        const char* name;
        const char* label;
        double FederalInput::*member;
    } amounts[] = {
        {"taxableIncome", QT_TR_NOOP("Taxable income (line 26000)"), &FederalInput::taxableIncome},
        {"netIncome", QT_TR_NOOP("Net income (line 23600)"), &FederalInput::netIncome},
        {"taxableCapitalGains", QT_TR_NOOP("Taxable capital gains (line 12700)"), &FederalInput::taxableCapitalGains},
        {"otherDividendsTaxable", QT_TR_NOOP("Taxable other than eligible dividends (line 12010)"),
         &FederalInput::otherDividendsTaxable},
        {"eligibleDividendsTaxable", QT_TR_NOOP("Taxable eligible dividends (line 12000 minus line 12010)"),
         &FederalInput::eligibleDividendsTaxable},
        {"netCapitalLosses", QT_TR_NOOP("Net capital losses of other years (line 25300)"), &FederalInput::netCapitalLosses},
        {"capitalGainsDeduction", QT_TR_NOOP("Capital gains deduction (line 25400)"), &FederalInput::capitalGainsDeduction},
        {"cppEmployment", QT_TR_NOOP("CPP or QPP contributions on employment income (line 30800)"),
         &FederalInput::cppEmployment},
        {"cppRc269", QT_TR_NOOP("CPP or QPP contributions, Form RC269 (line 30800)"), &FederalInput::cppRc269},
        {"cppSelfEmployment", QT_TR_NOOP("CPP or QPP contributions on self-employment income (line 31000)"),
         &FederalInput::cppSelfEmployment},
        {"ei", QT_TR_NOOP("Employment insurance premiums (line 31200)"), &FederalInput::ei},
        {"eiSelfEmployment", QT_TR_NOOP("Employment insurance premiums on self-employment (line 31217)"),
         &FederalInput::eiSelfEmployment},
        {"volunteerFirefighters", QT_TR_NOOP("Volunteer firefighters' amount (line 31220)"),
         &FederalInput::volunteerFirefighters},
        {"searchAndRescue", QT_TR_NOOP("Search and rescue volunteers' amount (line 31240)"), &FederalInput::searchAndRescue},
        {"pensionIncomeAmount", QT_TR_NOOP("Pension income amount (line 31400)"), &FederalInput::pensionIncomeAmount},
        {"disabilityAmount", QT_TR_NOOP("Disability amount for self (line 31600)"), &FederalInput::disabilityAmount},
        {"studentLoanInterest", QT_TR_NOOP("Interest paid on student loans (line 31900)"), &FederalInput::studentLoanInterest},
        {"medicalExpenses", QT_TR_NOOP("Medical expenses (line 33099)"), &FederalInput::medicalExpenses},
        {"medicalOtherDependants", QT_TR_NOOP("Medical expenses for other dependants (line 33199)"),
         &FederalInput::medicalOtherDependants},
        {"minimumTaxCarryover", QT_TR_NOOP("Minimum tax carryover (line 40427)"), &FederalInput::minimumTaxCarryover},
        {"provincialTaxBefore", QT_TR_NOOP("Provincial tax already on the federal return"),
         &FederalInput::provincialTaxBefore},
    };
    for (const auto& a : amounts)
        addAmount(income, QLatin1String(a.name), tr(a.label), federal(a.member));
    addOptionalAmount(income, QStringLiteral("netIncomeForAgeAmount"), tr("Net income for the age amount (line 23600)"),
                      tr("blank: the net income"), [](ReturnInput& in) { return &in.federal.netIncomeForAgeAmount; });
    addOptionalAmount(income, QStringLiteral("tuitionAddition"),
                      tr("Tuition amount added to Schedule SK(S11) line 2"), tr("blank: none"),
                      [](ReturnInput& in) { return &in.federal.tuitionAddition; });
    addFlag(income, QStringLiteral("disabilityClaimed"), tr("Disability amount claimed (line 31600)"),
            [](ReturnInput& in) { return &in.federal.disabilityClaimed; });
    for (int i = 0; i < 3; ++i) {
        addNumber(income, QStringLiteral("disabilityTransferDependants%1").arg(i),
                  tr("Disability amount transferred from dependant (line 31800), claim %1: dependant number (0 for none)")
                      .arg(i + 1),
                  0, 99, [i](ReturnInput& in) { return &in.federal.disabilityTransferDependants[i]; });
    }
    addFlag(income, QStringLiteral("multipleJurisdictions"), tr("Income in more than one jurisdiction (Form T2203)"),
            [](ReturnInput& in) { return &in.federal.multipleJurisdictions; });
    addFlag(income, QStringLiteral("schedule11"), tr("Federal Schedule 11 is in the return"),
            [](ReturnInput& in) { return &in.federal.schedule11; });

    QFormLayout* sch2 = addFederalForm(right, QStringLiteral("schedule2"), tr("Federal Schedule 2"),
                                       hasForm(&FederalInput::schedule2), setForm(&FederalInput::schedule2));
    addAmount(sch2, QStringLiteral("schedule2.line355"), tr("Pension income amount transferred (line 355)"),
              line(&FederalInput::schedule2, &TaxData_Sch2::line355));
    addAmount(sch2, QStringLiteral("schedule2.line357"), tr("Disability amount transferred (line 357)"),
              line(&FederalInput::schedule2, &TaxData_Sch2::line357));
    QFormLayout* sch3 = addFederalForm(right, QStringLiteral("schedule3"), tr("Federal Schedule 3"),
                                       hasForm(&FederalInput::schedule3), setForm(&FederalInput::schedule3));
    addAmount(sch3, QStringLiteral("schedule3.line10700"), tr("Line 10700"), line(&FederalInput::schedule3, &TaxData_Sch3::line10700));
    addAmount(sch3, QStringLiteral("schedule3.line11000"), tr("Line 11000"), line(&FederalInput::schedule3, &TaxData_Sch3::line11000));
    addAmount(sch3, QStringLiteral("schedule3.line12400"), tr("Line 12400"), line(&FederalInput::schedule3, &TaxData_Sch3::line12400));
    QFormLayout* sch9 = addFederalForm(right, QStringLiteral("schedule9"), tr("Federal Schedule 9 (donations and gifts)"),
                                       hasForm(&FederalInput::schedule9), setForm(&FederalInput::schedule9));
    addAmount(sch9, QStringLiteral("schedule9.line17"), tr("Line 17"), line(&FederalInput::schedule9, &TaxData_Sch9::line17));
    addAmount(sch9, QStringLiteral("schedule9.line18"), tr("Line 18"), line(&FederalInput::schedule9, &TaxData_Sch9::line18));
    QFormLayout* t2203 = addFederalForm(right, QStringLiteral("t2203"), tr("Form T2203 (multiple jurisdictions)"),
                                        hasForm(&FederalInput::t2203), setForm(&FederalInput::t2203));
    addAmount(t2203, QStringLiteral("t2203.skPercent"), tr("Income allocated to Saskatchewan (%)"),
              line(&FederalInput::t2203, &TaxData_T2203::skPercent));
    QFormLayout* t691 = addFederalForm(right, QStringLiteral("t691"), tr("Form T691 (minimum tax)"),
                                       hasForm(&FederalInput::t691), setForm(&FederalInput::t691));
    addAmount(t691, QStringLiteral("t691.line111"), tr("Line 111"), line(&FederalInput::t691, &TaxData_T691::line111));
    addAmount(t691, QStringLiteral("t691.line114"), tr("Line 114"), line(&FederalInput::t691, &TaxData_T691::line114));
    QFormLayout* t2017 = addFederalForm(right, QStringLiteral("t2017"), tr("Form T2017 (reserves on dispositions)"),
                                        hasForm(&FederalInput::t2017), setForm(&FederalInput::t2017));
    addAmount(t2017, QStringLiteral("t2017.lineC"), tr("Line C"), line(&FederalInput::t2017, &TaxData_T2017::lineC));
    addAmount(t2017, QStringLiteral("t2017.lineD"), tr("Line D"), line(&FederalInput::t2017, &TaxData_T2017::lineD));
    QFormLayout* t1206 = addFederalForm(right, QStringLiteral("t1206"), tr("Form T1206 (tax on split income)"),
                                        hasForm(&FederalInput::t1206), setForm(&FederalInput::t1206));
    addAmount(t1206, QStringLiteral("t1206.skTaxOnSplitIncome"), tr("Saskatchewan tax on split income"),
              line(&FederalInput::t1206, &TaxData_T1206New::skTaxOnSplitIncome));
    QFormLayout* claims = addFederalForm(right, QStringLiteral("spouseAndDependants"),
                                         tr("Spouse and eligible dependant claims (lines 30300 and 30400)"),
                                         hasForm(&FederalInput::spouseAndDependants),
                                         setForm(&FederalInput::spouseAndDependants));
    addNumber(claims, QStringLiteral("spouseAndDependants.spouseAmountClaimed"),
              tr("Spouse amount claimed (line 30300): 1 yes, 0 no"), 0, 1, [](ReturnInput& in) -> int* {
                  auto& f = in.federal.spouseAndDependants;
                  return f ? &f->spouseAmountClaimed : nullptr;
              });
    addNumber(claims, QStringLiteral("spouseAndDependants.eligibleDependant"),
              tr("Eligible dependant (line 30400): dependant number (0 for none)"), 0, 99, [](ReturnInput& in) -> int* {
                  auto& f = in.federal.spouseAndDependants;
                  return f ? &f->eligibleDependant : nullptr;
              });

    QFormLayout* spouse = group(right, QStringLiteral("spouse"), tr("Spouse or common-law partner"));
    addFlag(spouse, QStringLiteral("spouse.present"), tr("Has a spouse or common-law partner"),
            [](ReturnInput& in) { return &in.spouse.present; });
    addFlag(spouse, QStringLiteral("spouse.maritalChange"), tr("Marital status changed in 2020"),
            [](ReturnInput& in) { return &in.spouse.maritalChange; });
    addAmount(spouse, QStringLiteral("spouse.taxableIncome"), tr("Spouse's taxable income (line 26000)"),
              [](ReturnInput& in) { return &in.spouse.taxableIncome; });
    addAmount(spouse, QStringLiteral("spouse.netIncome"), tr("Spouse's net income (line 23600)"),
              [](ReturnInput& in) { return &in.spouse.netIncome; });
    addFlag(spouse, QStringLiteral("spouse.age65OrOver"), tr("Spouse 65 or older"),
            [](ReturnInput& in) { return &in.spouse.age65OrOver; });
    addFlag(spouse, QStringLiteral("spouse.age18OrOver"), tr("Spouse 18 or older"),
            [](ReturnInput& in) { return &in.spouse.age18OrOver; });
    addFlag(spouse, QStringLiteral("spouse.immigrant"), tr("Spouse immigrated in 2020"),
            [](ReturnInput& in) { return &in.spouse.immigrant; });
    // Unset, it follows "has a spouse"; ticked or cleared, it is the return's own.
    addFlag(spouse, QStringLiteral("spouse.canClaimSch2"), tr("Spouse's amounts may be transferred (Schedule SK(S2))"),
            [](ReturnInput& in) {
                if (!in.spouse.canClaimSch2)
                    in.spouse.canClaimSch2 = in.spouse.present;
                return &*in.spouse.canClaimSch2;
            });

    // Dependants: a row each; the forms refer to them by number (the row's number).
    auto* depBox = new QGroupBox(tr("Dependants"), this);
    depBox->setObjectName(QStringLiteral("dependantsBox"));
    auto* depLayout = new QVBoxLayout(depBox);
    m_dependants = new QTableWidget(0, kDependantColumns, depBox);
    m_dependants->setObjectName(QStringLiteral("dependants"));
    m_dependants->setHorizontalHeaderLabels(
        {tr("First name"), tr("Last name"), tr("Birth date (YYYY-MM-DD)"), tr("Relationship"), tr("Infirm")});
    m_dependants->horizontalHeader()->setStretchLastSection(true);
    m_dependants->setMinimumHeight(120);
    m_dependants->setTabKeyNavigation(false);
    m_dependants->setAccessibleName(tr("Dependants"));
    depLayout->addWidget(m_dependants);
    auto* depButtons = new QHBoxLayout;
    auto* addDep = new QPushButton(tr("&Add a dependant"), depBox);
    addDep->setObjectName(QStringLiteral("addDependant"));
    auto* removeDep = new QPushButton(tr("&Remove the dependant"), depBox);
    removeDep->setObjectName(QStringLiteral("removeDependant"));
    depButtons->addWidget(addDep);
    depButtons->addWidget(removeDep);
    depButtons->addStretch();
    depLayout->addLayout(depButtons);
    left->addWidget(depBox);
    connect(addDep, &QPushButton::clicked, this, &ReturnInfoPage::addDependant);
    connect(removeDep, &QPushButton::clicked, this, &ReturnInfoPage::removeDependant);
    connect(m_dependants, &QTableWidget::itemChanged, this, [this] {
        if (!m_filling)
            readDependants();
    });

    auto* fBox = new QGroupBox(tr("Form T2036 (provincial foreign tax credit)"), this);
    fBox->setObjectName(QStringLiteral("t2036Box"));
    auto* fLayout = new QVBoxLayout(fBox);
    m_t2036 = new QTableWidget(0, kT2036ColumnCount, fBox);
    m_t2036->setObjectName(QStringLiteral("t2036"));
    m_t2036->setHorizontalHeaderLabels(
        {tr("Foreign non-business income"), tr("Net income"), tr("Foreign tax paid"), tr("Federal foreign tax credit")});
    m_t2036->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_t2036->setMinimumHeight(90);
    m_t2036->setTabKeyNavigation(false);
    m_t2036->setAccessibleName(tr("Form T2036"));
    fLayout->addWidget(m_t2036);
    auto* fButtons = new QHBoxLayout;
    auto* addF = new QPushButton(tr("Add a foreign tax credit"), fBox);
    addF->setObjectName(QStringLiteral("addForeignTaxCredit"));
    auto* removeF = new QPushButton(tr("Remove the foreign tax credit"), fBox);
    removeF->setObjectName(QStringLiteral("removeForeignTaxCredit"));
    fButtons->addWidget(addF);
    fButtons->addWidget(removeF);
    fButtons->addStretch();
    fLayout->addLayout(fButtons);
    right->addWidget(fBox);
    connect(addF, &QPushButton::clicked, this, &ReturnInfoPage::addForeignTaxCredit);
    connect(removeF, &QPushButton::clicked, this, &ReturnInfoPage::removeForeignTaxCredit);
    connect(m_t2036, &QTableWidget::itemChanged, this, [this] {
        if (!m_filling)
            readForeignTaxCredits();
    });

    left->addStretch();
    right->addStretch();
    showAll();
}

void ReturnInfoPage::setInput(const ReturnInput& input)
{
    m_input = input;
    showAll();
}

void ReturnInfoPage::addAmount(QFormLayout* form, const QString& name, const QString& label, AmountOf amount)
{
    auto* edit = new DoubleLineEdit(this);
    edit->setObjectName(name);
    edit->setAccessibleName(label);
    form->addRow(label, edit);
    m_show.push_back([this, edit, amount] {
        double* v = amount(m_input);
        edit->setEnabled(v != nullptr);
        edit->setAmount(v ? *v : 0.0);
        edit->setModified(false);
    });
    connect(edit, &QLineEdit::editingFinished, this, [this, edit, amount, label] {
        double* target = amount(m_input);
        if (m_filling || !target || !edit->isModified())
            return;
        double v = 0;
        QString why;
        if (!DoubleLineEdit::readAmount(edit->text(), &v, &why)) {
            edit->setAmount(*target);
            edit->setModified(false);
            Q_EMIT entryRefused(label, why);
            return;
        }
        edit->setModified(false);
        edit->setAmount(v);
        if (*target == v)
            return;
        *target = v;
        changed();
    });
}

void ReturnInfoPage::addOptionalAmount(QFormLayout* form, const QString& name, const QString& label,
                                       const QString& blank, OptionalAmountOf amount)
{
    auto* edit = new DoubleLineEdit(this);
    edit->setObjectName(name);
    edit->setPlaceholderText(blank);
    edit->setAccessibleName(label);
    form->addRow(label, edit);
    m_show.push_back([this, edit, amount] {
        const std::optional<double>& v = *amount(m_input);
        if (v)
            edit->setAmount(*v);
        else
            edit->clear();
        edit->setModified(false);
    });
    connect(edit, &QLineEdit::editingFinished, this, [this, edit, amount, label] {
        std::optional<double>& target = *amount(m_input);
        if (m_filling || !edit->isModified())
            return;
        edit->setModified(false);
        std::optional<double> entered;
        if (!edit->text().trimmed().isEmpty()) {
            double v = 0;
            QString why;
            if (!DoubleLineEdit::readAmount(edit->text(), &v, &why)) {
                showAll();
                Q_EMIT entryRefused(label, why);
                return;
            }
            entered = v;
        }
        if (entered == target)
            return;
        target = entered;
        showAll();
        changed();
    });
}

void ReturnInfoPage::addFlag(QFormLayout* form, const QString& name, const QString& label, FlagOf flag)
{
    auto* box = new QCheckBox(label, this);
    box->setObjectName(name);
    form->addRow(box);
    m_show.push_back([this, box, flag] { box->setChecked(*flag(m_input)); });
    connect(box, &QCheckBox::toggled, this, [this, flag](bool on) {
        if (m_filling || *flag(m_input) == on)
            return;
        *flag(m_input) = on;
        changed();
    });
}

void ReturnInfoPage::addNumber(QFormLayout* form, const QString& name, const QString& label, int low, int high,
                               NumberOf number)
{
    auto* spin = new QSpinBox(this);
    spin->setObjectName(name);
    spin->setRange(low, high);
    spin->setAccessibleName(label);
    spin->setKeyboardTracking(false);
    form->addRow(label, spin);
    m_show.push_back([this, spin, number] {
        int* v = number(m_input);
        spin->setEnabled(v != nullptr);
        spin->setValue(v ? *v : spin->minimum());
    });
    connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), this, [this, number](int value) {
        int* target = number(m_input);
        if (m_filling || !target || *target == value)
            return;
        *target = value;
        changed();
    });
}

QFormLayout* ReturnInfoPage::addFederalForm(QVBoxLayout* column, const QString& name, const QString& title,
                                            std::function<bool(const ReturnInput&)> present,
                                            std::function<void(ReturnInput&, bool)> setPresent)
{
    auto* box = new QGroupBox(title, this);
    box->setObjectName(name);
    box->setCheckable(true);
    box->setAccessibleName(tr("%1 is in the return").arg(title));
    auto* form = new QFormLayout(box);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    column->addWidget(box);
    m_show.push_back([this, box, present] { box->setChecked(present(m_input)); });
    connect(box, &QGroupBox::toggled, this, [this, present, setPresent](bool on) {
        if (m_filling || present(m_input) == on)
            return;
        setPresent(m_input, on);
        showAll();
        changed();
    });
    return form;
}

void ReturnInfoPage::showAll()
{
    m_filling = true;
    for (const auto& show : m_show)
        show();

    m_dependants->setRowCount(0);
    for (const _OneDependantInfoStru& d : m_input.dependants) {
        const int row = m_dependants->rowCount();
        m_dependants->insertRow(row);
        m_dependants->setItem(row, kFirstName, new QTableWidgetItem(d.firstName));
        m_dependants->setItem(row, kLastName, new QTableWidgetItem(d.lastName));
        m_dependants->setItem(row, kBirthDate, new QTableWidgetItem(d.birthDate.isNull()
                                                                         ? QString()
                                                                         : d.birthDate.toString(Qt::ISODate)));
        auto* relationship = new QComboBox(m_dependants);
        for (int code = 0; code < globalRelationshipCount; ++code)
            relationship->addItem(tr(kRelationships[code]), code);
        relationship->setCurrentIndex(relationship->findData(d.relationship));
        relationship->setAccessibleName(tr("Relationship of dependant %1").arg(row + 1));
        m_dependants->setCellWidget(row, kRelationship, relationship);
        connect(relationship, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] {
            if (!m_filling)
                readDependants();
        });
        auto* infirm = new QCheckBox(m_dependants);
        infirm->setChecked(d.infirm);
        infirm->setAccessibleName(tr("Dependant %1 is infirm").arg(row + 1));
        m_dependants->setCellWidget(row, kInfirm, infirm);
        connect(infirm, &QCheckBox::toggled, this, [this] {
            if (!m_filling)
                readDependants();
        });
    }
    m_dependants->setVerticalHeaderLabels([this] {
        QStringList numbers;
        for (int i = 1; i <= m_dependants->rowCount(); ++i)
            numbers << QString::number(i);
        return numbers;
    }());

    m_t2036->setRowCount(0);
    for (const TaxData_T2209_2036& t : m_input.federal.t2036) {
        const int row = m_t2036->rowCount();
        m_t2036->insertRow(row);
        for (int c = 0; c < kT2036ColumnCount; ++c) {
            auto* item = new QTableWidgetItem(amountText(t.*kT2036Columns[c]));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_t2036->setItem(row, c, item);
        }
    }
    m_filling = false;
}

void ReturnInfoPage::readDependants()
{
    std::vector<_OneDependantInfoStru> read = m_input.dependants;
    for (int row = 0; row < m_dependants->rowCount() && row < static_cast<int>(read.size()); ++row) {
        _OneDependantInfoStru& d = read[static_cast<size_t>(row)];
        auto text = [this, row](int column) {
            const QTableWidgetItem* item = m_dependants->item(row, column);
            return item ? item->text().trimmed() : QString();
        };
        const QString where = tr("Dependant %1").arg(row + 1);
        const QString name = QStringLiteral("%1 %2").arg(text(kFirstName), text(kLastName)).trimmed();
        if (name.size() > kMaxDependantNameLength) {
            showAll();
            Q_EMIT entryRefused(where, tr("the name is longer than %1 characters").arg(kMaxDependantNameLength));
            return;
        }
        d.firstName = text(kFirstName);
        d.lastName = text(kLastName);
        const QString date = text(kBirthDate);
        const QDate parsed = QDate::fromString(date, Qt::ISODate);
        if (!date.isEmpty() && !parsed.isValid()) {
            showAll();
            Q_EMIT entryRefused(where, tr("\"%1\" is not a date (YYYY-MM-DD)").arg(date));
            return;
        }
        d.birthDate = date.isEmpty() ? QDate() : parsed;
        if (auto* relationship = qobject_cast<QComboBox*>(m_dependants->cellWidget(row, kRelationship)))
            d.relationship = relationship->currentData().toInt();
        if (auto* infirm = qobject_cast<QCheckBox*>(m_dependants->cellWidget(row, kInfirm)))
            d.infirm = infirm->isChecked();
    }
    m_input.dependants = read;
    changed();
}

void ReturnInfoPage::readForeignTaxCredits()
{
    for (int row = 0; row < m_t2036->rowCount() && row < static_cast<int>(m_input.federal.t2036.size()); ++row) {
        for (int c = 0; c < kT2036ColumnCount; ++c) {
            const QTableWidgetItem* item = m_t2036->item(row, c);
            double v = 0;
            QString why;
            if (item && !DoubleLineEdit::readAmount(item->text(), &v, &why)) {
                showAll();
                Q_EMIT entryRefused(tr("Form T2036, entry %1").arg(row + 1), why);
                return;
            }
            m_input.federal.t2036[static_cast<size_t>(row)].*kT2036Columns[c] = v;
        }
    }
    showAll();
    changed();
}

void ReturnInfoPage::addDependant()
{
    _OneDependantInfoStru d;
    d.relationship = 0;
    m_input.dependants.push_back(d);
    showAll();
    m_dependants->setCurrentCell(m_dependants->rowCount() - 1, kFirstName);
    m_dependants->setFocus();
    changed();
}

void ReturnInfoPage::removeDependant()
{
    const int row = m_dependants->currentRow() >= 0 ? m_dependants->currentRow() : m_dependants->rowCount() - 1;
    if (row < 0 || row >= static_cast<int>(m_input.dependants.size()))
        return;
    m_input.dependants.erase(m_input.dependants.begin() + row);
    showAll();
    changed();
}

void ReturnInfoPage::addForeignTaxCredit()
{
    m_input.federal.t2036.emplace_back();
    showAll();
    changed();
}

void ReturnInfoPage::removeForeignTaxCredit()
{
    const int row = m_t2036->currentRow() >= 0 ? m_t2036->currentRow() : m_t2036->rowCount() - 1;
    if (row < 0 || row >= static_cast<int>(m_input.federal.t2036.size()))
        return;
    m_input.federal.t2036.erase(m_input.federal.t2036.begin() + row);
    showAll();
    changed();
}

void ReturnInfoPage::changed()
{
    Q_EMIT edited();
}
