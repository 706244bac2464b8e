#pragma once
// Help > Preparing a return: a short guide to preparing a return in the window, in the pages'
// language.

class QMenu;
class QString;
class QWidget;

// Adds the guide's entry (F1) to the Help menu `help`; the guide opens over `window`.
void addHelpGuide(QMenu* help, QWidget* window);
// The guide as rich text.
QString helpGuideText();
