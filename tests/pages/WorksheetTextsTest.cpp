// The worksheet pages label each worksheet field with a text of their own table; a field the
// table does not name would show its bare name ("netIncome") on the page. The worksheets with a
// page and fields to enter are those of SK428's lines 17, 33, 35 and 36 (line 10's page shows
// its result only; the medical and dividend worksheets are worked out without a page).

#include "WorksheetPages.h"
#include "Worksheets.h"
#include "manager/SKTaxManager.h"
#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace {

// The page's own labelling, reachable from the test.
class LabelledPage : public PpgWizardPage {
public:
    using PpgWizardPage::PpgWizardPage;
    using PpgWizardPage::fieldText;
};

struct WorksheetRow {
    const char* name;
    const char* worksheet;
};

class WorksheetTexts : public testing::TestWithParam<WorksheetRow> {};

TEST_P(WorksheetTexts, everyFieldOfAWorksheetWithAPageHasItsOwnText)
{
    CSKTaxManager manager;
    std::unique_ptr<CTaxData_Form> form(manager.createFormData(FORM_SK_TAX, false));
    ASSERT_NE(form, nullptr);
    int found = 0;
    for (CWSBaseData* w : form->worksheetList()) {
        if (w->name() != QLatin1String(GetParam().worksheet))
            continue;
        ++found;
        EXPECT_FALSE(w->fields().empty()) << GetParam().worksheet;
        LabelledPage page(w, form.get(), nullptr);
        std::set<std::string> texts;
        for (const CField* f : w->fields()) {
            const QString text = page.fieldText(f->name());
            EXPECT_NE(text, f->name()) << w->name().toStdString() << "/" << f->name().toStdString()
                                       << " has no text";
            EXPECT_FALSE(text.isEmpty()) << w->name().toStdString() << "/" << f->name().toStdString();
            EXPECT_TRUE(texts.insert(text.toStdString()).second)
                << w->name().toStdString() << ": two fields read \"" << text.toStdString() << "\"";
        }
    }
    EXPECT_EQ(found, 1) << GetParam().worksheet;
}

INSTANTIATE_TEST_SUITE_P(Sk428, WorksheetTexts,
                         testing::Values(WorksheetRow{"infirmDependant", "fld_5820_dep1"},
                                         WorksheetRow{"caregiver", "fld_5840_dep1"},
                                         WorksheetRow{"disabilitySelf", "fld_5844"},
                                         WorksheetRow{"disabilityTransfer", "fld_5848_dep1"}),
                         RowName<WorksheetRow>());

TEST(WorksheetTexts, aNameOutsideTheTableShowsAsItStands)
{
    CWSDepAmtData worksheet;
    LabelledPage page(&worksheet, nullptr, nullptr);
    EXPECT_EQ(page.fieldText(QStringLiteral("noSuchField")), QStringLiteral("noSuchField"));
}

} // namespace
