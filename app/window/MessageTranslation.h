#pragma once
// The module's messages as the window shows them: in the pages' language, from the module's own
// catalogue. Only what is shown changes; the return keeps each message as the module wrote it.

#include <QString>

// `message` in the language installed, or as it is when the catalogue has no translation of
// it. A message with a number or a name put into its text is found by its pattern: the
// translation of the pattern, with the same number or name put back.
QString shownMessage(const QString& message);
