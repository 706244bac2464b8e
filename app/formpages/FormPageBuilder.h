#pragma once
// What the commands that show pages share: the Qt platform and font they run with, and the
// pages of a form as the host builds them.

#include <QString>

#include <list>

class BaseTaxPage;
class CTaxData_Form;
class QWidget;

// Chooses Qt's offscreen platform when no platform is set and, unless `always`, when there is
// no display either. Call before the application object exists.
void chooseOffscreenPlatformIfNeeded(bool always);

// Leaves out the offscreen platform's notice that it cannot pass size hints on, which it
// prints for every page shown, and Qt's note that there is no session runtime folder; every
// other message goes through as before.
void quietOffscreenNotices();

// True when a window can be shown: a platform is set, or there is a display.
bool haveDisplay();

// The pages are laid out for a printed form's type size; Qt's default (12 pt offscreen) makes
// them larger than their 735 x 630. Call once the application object exists.
void useFormFont();
constexpr int kFormFontPointSize = 8;
extern const char* const kFormFontFamily;

// The form's pages as the host builds them: getUIPages, then InitFieldMap() on each. The
// caller owns the pages (or `parent` does, when given).
std::list<BaseTaxPage*> buildFormPages(CTaxData_Form& form, QWidget* parent);

// "SK428-1": the form key and the page number, as page files are named.
QString pageStem(const QString& formKey, int pageNumber);
