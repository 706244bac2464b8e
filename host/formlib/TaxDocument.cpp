#include "TaxDocument.h"

#include <algorithm>

CTaxDocumentBase::CTaxDocumentBase() = default;

CTaxDocumentBase::~CTaxDocumentBase() = default;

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
    // Filled in with the page base class: each page runs GetDataFromDoc().
}
