#pragma once
// The host's "document": what pages and programs drive. It owns a return (managers, forms,
// federal objects); the program derives from it and runs the calculation in the host's order.
// The form library keeps here the pages that are open, so that every one of them refreshes
// after a recalculation.

#include <vector>

class BaseTaxPage;
class CTaxData_Form;

class CTaxDocumentBase {
public:
    CTaxDocumentBase();
    virtual ~CTaxDocumentBase();
    CTaxDocumentBase(const CTaxDocumentBase&) = delete;
    CTaxDocumentBase& operator=(const CTaxDocumentBase&) = delete;

    // Recalculates the whole return in the host's order, then refreshes every open page.
    virtual void recalculate() = 0;
    // Refills the SK428 children chart from the return's dependant list
    // (applyDependantInfo(81, …) on the form's manager). `form` is the SK428 data object.
    virtual void refillChildrenChart(CTaxData_Form* form) = 0;

    // Open pages, not owned; a page registers itself while it is shown.
    void addPage(BaseTaxPage* page);
    void removePage(BaseTaxPage* page);
    const std::vector<BaseTaxPage*>& pages() const { return m_pages; }
    // Every open page fills its widgets from its fields again.
    void refreshPages();

private:
    std::vector<BaseTaxPage*> m_pages;
};
