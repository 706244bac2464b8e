#pragma once
// The module's own catalogue of its pages' texts, skprov_<language>.qm, shipped beside the
// module and installed with the host's language.

// Adds the module's catalogue to the host's languages, once; later calls do nothing. The pages
// call it before they are built, so that they come up in the language in use.
void useModuleTranslations();
