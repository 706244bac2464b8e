#include "HostWidgets.h"

#include "BaseTaxPage.h"

#include <QAction>
#include <QFontMetrics>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

#include <cmath>

namespace {

// Amounts show with thousands separators whatever the machine's locale.
const QLocale& amountLocale()
{
    static const QLocale locale(QLocale::English, QLocale::Canada);
    return locale;
}

QIcon worksheetIcon()
{
    QPixmap pixmap(12, 12);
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
    if (id != 0 && !m_worksheetAction) {
        m_worksheetAction = addAction(worksheetIcon(), QLineEdit::TrailingPosition);
        m_worksheetAction->setToolTip(tr("Open the worksheet"));
        connect(m_worksheetAction, &QAction::triggered, this, &DoubleLineEdit::openWorksheet);
    } else if (id == 0 && m_worksheetAction) {
        removeAction(m_worksheetAction);
        delete m_worksheetAction;
        m_worksheetAction = nullptr;
    }
}

QSize DoubleLineEdit::minimumSizeHint() const
{
    QSize size = QLineEdit::minimumSizeHint();
    const QFontMetrics fm = fontMetrics();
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
    m_decimalPlaces = places < 0 ? 0 : places;
}

void DoubleLineEdit::setAmount(double value)
{
    setText(amountLocale().toString(value, 'f', m_decimalPlaces));
}

bool DoubleLineEdit::amount(double* value, QString* why) const
{
    QString t = text().trimmed();
    t.remove(QLatin1Char(','));
    t.remove(QLatin1Char(' '));
    bool negative = false;
    if (t.startsWith(QLatin1Char('-'))) {
        negative = true;
        t.remove(0, 1);
    }
    if (t.startsWith(QLatin1Char('$')))
        t.remove(0, 1);
    if (t.isEmpty() && !negative) {
        *value = 0.0;
        return true;
    }
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok || t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) {
        if (why)
            *why = QStringLiteral("\"%1\" is not an amount").arg(text().trimmed());
        return false;
    }
    if (!std::isfinite(v) || std::fabs(v) > kMaxPageAmount) {
        if (why)
            *why = QStringLiteral("\"%1\" is larger than %2").arg(text().trimmed(),
                                                                 QStringLiteral("1,000,000,000,000"));
        return false;
    }
    *value = negative ? -v : v;
    return true;
}

void DoubleLineEdit::openWorksheet()
{
    if (m_worksheetId == 0)
        return;
    Q_EMIT worksheetRequested(m_worksheetId);
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* page = qobject_cast<BaseTaxPage*>(w)) {
            page->ShowWorksheetEditDlg(m_worksheetId, 0);
            return;
        }
    }
}

void DoubleLineEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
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
    return i < 0 ? 0 : itemData(i).toInt();
}
