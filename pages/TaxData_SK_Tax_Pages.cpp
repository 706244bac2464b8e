// The pages of form SK428.

#include "TaxData_SK_Tax.h"
#include "ModuleTranslations.h"

#include "TaxForm_SK_Tax_tab1.h"
#include "TaxForm_SK_Tax_tab2.h"
#include "TaxForm_SK_Tax_tab3.h"
#include "TaxForm_SK_Tax_tab4.h"

int TaxData_SK_Tax::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    // Translations are installed before the pages are built, because setupUi sets the widget texts
    // in each page's constructor.
    useModuleTranslations();
    // Pages are appended in the order of their numbers, 1 to 4.
    pages.push_back(new TaxForm_SK_Tax_tab1(1, this, parent));
    pages.push_back(new TaxForm_SK_Tax_tab2(2, this, parent));
    pages.push_back(new TaxForm_SK_Tax_tab3(3, this, parent));
    pages.push_back(new TaxForm_SK_Tax_tab4(4, this, parent));
    return 1;
}
