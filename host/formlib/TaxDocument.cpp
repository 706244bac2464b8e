#include "TaxDocument.h"

#include "BaseTaxPage.h"

#include <algorithm>

CTaxDocumentBase::CTaxDocumentBase() = default;

CTaxDocumentBase::~CTaxDocumentBase()
{
    // Pages may outlive the document; they must not call back into it.
    const std::vector<BaseTaxPage*> open = m_pages;
    for (BaseTaxPage* page : open)
        page->setDocument(nullptr);
}

void CTaxDocumentBase::addPage(BaseTaxPage* page)
{
    if (std::find(m_pages.begin(), m_pages.end(), page) == m_pages.end())
        m_pages.push_back(page);
}

void CTaxDocumentBase::removePage(BaseTaxPage* page)
{
    m_pages.erase(std::remove(m_pages.begin(), m_pages.end(), page), m_pages.end());
}

void CTaxDocumentBase::refreshPages()
{
    // A page may close itself while refreshing; walk a copy.
    const std::vector<BaseTaxPage*> open = m_pages;
    for (BaseTaxPage* page : open) {
        if (std::find(m_pages.begin(), m_pages.end(), page) != m_pages.end())
            page->GetDataFromDoc();
    }
}
