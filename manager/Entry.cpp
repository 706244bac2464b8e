#include "Quenmoor.h"
#include "SKTaxManager.h"

// The module's only way in: a new Saskatchewan manager for each return.
extern "C" SK_EXPORT CProvincialTaxManager* GetTaxManager()
{
    return new CSKTaxManager();
}

Quenmoor::Quenmoor() {}
