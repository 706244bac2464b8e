/*
 * Implements the widgets of the tax pages, above all the amount field. Typed text becomes a number
 * in readAmount and a number becomes text in formatAmount; both use amountLocale, so they agree on
 * separators. The worksheet button, the keys and the double-click all end in openWorksheet, which
 * signals the request and then looks for the page around the widget. The date and choice widgets
 * translate between what is shown and the value behind it: a reserved date for "unset", and a
 * number stored with each item.
 */
#include "HostWidgets.h"

#include "BaseTaxPage.h"

#include <QAction>
#include <QFontMetrics>
#include <QLocale>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

#include <cmath>

namespace {

// Amounts are read and shown in the language of the pages: French when QLocale's default is
// French, English (Canada) otherwise, whatever else the machine's locale says.
QLocale amountLocale()
{
    if (QLocale().language() == QLocale::French)
        return QLocale(QLocale::French, QLocale::Canada);
    return QLocale(QLocale::English, QLocale::Canada);
}

bool isSpace(QChar c)
{
    // Besides the plain space, this takes the no-break space and the narrow no-break space, which
    // often arrive in pasted or formatted French amounts.
    return c == QLatin1Char(' ') || c == QChar(0x00A0) || c == QChar(0x202F);
}

QIcon worksheetIcon()
{
    QPixmap pixmap(12, 12);
    // A new QPixmap holds undefined pixels, so it is cleared before anything is drawn.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(QColor(40, 40, 40), 1));
    painter.drawRect(1, 1, 9, 9);
    painter.drawLine(3, 4, 8, 4);
    painter.drawLine(3, 7, 8, 7);
    return QIcon(pixmap);
}

} // namespace

DoubleLineEdit::DoubleLineEdit(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void DoubleLineEdit::SetWorksheetID(int id)
{
    m_worksheetId = id;
    // Going from one non-zero id to another keeps the existing button, since openWorksheet reads
    // the id at the moment of the click.
    if (id != 0 && !m_worksheetAction) {
        m_worksheetAction = addAction(worksheetIcon(), QLineEdit::TrailingPosition);
        m_worksheetAction->setToolTip(tr("Open the worksheet"));
        connect(m_worksheetAction, &QAction::triggered, this, &DoubleLineEdit::openWorksheet);
    } else if (id == 0 && m_worksheetAction) {
        removeAction(m_worksheetAction);
        // removeAction only detaches the action, so it is deleted here as well; the pointer is
        // then cleared because minimumSizeHint and the next call test it.
        delete m_worksheetAction;
        m_worksheetAction = nullptr;
    }
}

QSize DoubleLineEdit::minimumSizeHint() const
{
    QSize size = QLineEdit::minimumSizeHint();
    const QFontMetrics fm = fontMetrics();
    // The base hint includes the width of one widest character; that share is swapped for a sample
    // amount, which keeps the frame and margins.
    int width = size.width() - fm.maxWidth() + fm.horizontalAdvance(QStringLiteral("9,999,999.99"));
    if (m_worksheetAction)
        width += size.height();
    size.setWidth(width);
    return size;
}

QSize DoubleLineEdit::sizeHint() const
{
    return QSize(minimumSizeHint().width(), QLineEdit::sizeHint().height());
}

void DoubleLineEdit::setDecimalPlaces(int places)
{
    // The new setting shows up at the next setAmount; text already in the field is not
    // reformatted.
    m_decimalPlaces = places < 0 ? 0 : places;
}

void DoubleLineEdit::setAmount(double value)
{
    setText(formatAmount(value, m_decimalPlaces));
}

bool DoubleLineEdit::amount(double* value, QString* why) const
{
    return readAmount(text(), value, why);
}

// Sets the sign and dollar sign aside, checks the remaining characters, then brings the separators
// into the form the locale parses. `value` is written only on success. In English "1 234.50"
// becomes "1,234.50" and gives 1234.5; in French "12.5" becomes "12,5" and gives 12.5.
bool DoubleLineEdit::readAmount(const QString& typed, double* value, QString* why)
{
    const QLocale locale = amountLocale();
    const bool french = locale.language() == QLocale::French;
    const QString shown = typed.trimmed();
    auto refuse = [&](const QString& reason) {
        if (why)
            *why = reason;
        return false;
    };
    auto notAnAmount = [&]() { return refuse(tr("\"%1\" is not an amount").arg(shown)); };

    QString t = shown;
    bool negative = false;
    if (t.startsWith(QLatin1Char('-'))) {
        negative = true;
        t.remove(0, 1);
    }
    if (t.startsWith(QLatin1Char('$')))
        t.remove(0, 1);
    else if (t.endsWith(QLatin1Char('$')))
        t.chop(1);
    // Trimming again removes the space in "12,50 $", which would otherwise be turned into a
    // trailing group separator.
    t = t.trimmed();
    // A lone "$" counts as empty and gives 0; a lone "-" falls through and is refused below.
    if (t.isEmpty() && !negative) {
        *value = 0.0;
        return true;
    }
    // Digits, separators and nothing else: no sign after the first, no exponent.
    for (const QChar c : t) {
        if (!c.isDigit() && c != QLatin1Char(',') && c != QLatin1Char('.') && !isSpace(c))
            return notAnAmount();
    }
    if (t.isEmpty() || isSpace(t.front()))
        return notAnAmount();
    // Spaces group digits in both languages; the locale checks where the groups fall, so that
    // nothing ambiguous is ever read as another number.
    for (QChar& c : t) {
        if (isSpace(c))
            c = french ? QChar(0x00A0) : QLatin1Char(',');
    }
    // A dot is never a French group separator: alone it is the decimal point.
    if (french && !t.contains(QLatin1Char(',')))
        t.replace(QLatin1Char('.'), QLatin1Char(','));
    bool ok = false;
    const double v = locale.toDouble(t, &ok);
    if (!ok)
        return notAnAmount();
    if (!std::isfinite(v) || std::fabs(v) > kMaxPageAmount)
        return refuse(tr("\"%1\" is larger than %2").arg(shown, locale.toString(qint64(kMaxPageAmount))));
    *value = negative ? -v : v;
    return true;
}

QString DoubleLineEdit::formatAmount(double value, int decimalPlaces)
{
    const double scale = std::pow(10.0, decimalPlaces);
    // std::round takes halves away from zero. With 2 places, 3000.456 is scaled to 300045.6,
    // rounded to 300046 and shown as 3000.46; -0.004 rounds to negative zero, which the next step
    // replaces.
    const double rounded = std::round(value * scale) / scale;
    // No "-0.00": an amount that rounds to zero has no sign.
    return amountLocale().toString(rounded == 0.0 ? 0.0 : rounded, 'f', decimalPlaces);
}

void DoubleLineEdit::openWorksheet()
{
    if (m_worksheetId == 0)
        return;
    Q_EMIT worksheetRequested(m_worksheetId);
    // Only the nearest enclosing page is asked. A widget outside any page still sends the signal
    // above.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* page = qobject_cast<BaseTaxPage*>(w)) {
            page->ShowWorksheetEditDlg(m_worksheetId, 0);
            return;
        }
    }
}

void DoubleLineEdit::keyPressEvent(QKeyEvent* event)
{
    // The worksheet button is not in the tab order; F4 or Alt+Down opens the worksheet.
    const bool worksheetKey = event->key() == Qt::Key_F4
                              || (event->key() == Qt::Key_Down && event->modifiers() == Qt::AltModifier);
    if (m_worksheetId != 0 && worksheetKey) {
        openWorksheet();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void DoubleLineEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    // With a worksheet attached, a left double-click no longer selects text; other buttons keep
    // the usual behaviour.
    if (m_worksheetId != 0 && event->button() == Qt::LeftButton) {
        openWorksheet();
        return;
    }
    QLineEdit::mouseDoubleClickEvent(event);
}

StringLineEdit::StringLineEdit(QWidget* parent) : QLineEdit(parent) {}

StyledCheckBox::StyledCheckBox(QWidget* parent) : QCheckBox(parent) {}

StyledDateEdit::StyledDateEdit(QWidget* parent) : QDateEdit(parent)
{
    // QDateEdit shows its special text only at the minimum date, so the minimum must be the "no
    // date" value. The text is a single space because an empty one would switch the feature off.
    setMinimumDate(noDate());
    setSpecialValueText(QStringLiteral(" "));
    setDate(noDate());
}

QDate StyledDateEdit::noDate()
{
    return QDate(1800, 1, 1);
}

void StyledDateEdit::setFieldDate(const QDate& date)
{
    // An invalid date, or one at or before the reserved date, clears the widget, so fieldDate then
    // returns null.
    setDate(date.isValid() && date > noDate() ? date : noDate());
}

QDate StyledDateEdit::fieldDate() const
{
    const QDate d = date();
    return d == noDate() ? QDate() : d;
}

UnderlineLabel::UnderlineLabel(QWidget* parent) : QLabel(parent) {}

void UnderlineLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DotLine));
    const int y = height() - 1;
    painter.drawLine(0, y, width() - 1, y);
}

CT1ComboBox::CT1ComboBox(QWidget* parent) : QComboBox(parent) {}

void CT1ComboBox::LoadSKGraduateRententionProgramType()
{
    // Listeners hear nothing while the list is emptied and refilled, so a reload is not mistaken
    // for a choice by the user.
    const QSignalBlocker blocker(this);
    clear();
    addItem(tr("none"), 0);
    for (int type = 1; type <= 4; ++type)
        addItem(tr("Program type %1").arg(type), type);
    setCurrentIndex(0);
}

int CT1ComboBox::indexOfValue(int value) const
{
    return findData(value);
}

int CT1ComboBox::currentValue() const
{
    const int i = currentIndex();
    // Without a current item the answer is 0, the same number that "none" carries.
    return i < 0 ? 0 : itemData(i).toInt();
}
