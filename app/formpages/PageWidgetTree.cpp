/*
 * Turns a built page into a JSON description, reading the live widgets and layouts and changing
 * none of them. pageTreeJson() walks the page's outer layout, hands each grid found there to
 * gridJson(), and that in turn lets addWidget() describe the cells that hold widgets. The bindings
 * follow as a separate list, so a bound widget can appear twice: by place in its grid and by field
 * path in the bindings. Keys are inserted in a fixed sequence.
 */
#include "PageWidgetTree.h"

#include "BaseTaxPage.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QSpacerItem>

namespace {

// QLineEdit's maximum length when none is set.
constexpr int kUnlimitedLineEdit = 32767;

// Gives a two-element array, used for sizes as width then height: a spacer of 20 by 40 becomes
// [20, 40].
JsonValue pair(int a, int b)
{
    JsonValue v = JsonValue::array();
    v.append(JsonValue::number(a));
    v.append(JsonValue::number(b));
    return v;
}

// Adds the widget's properties to an item that already holds its grid position. Keys that depend
// on the widget's type are left out where they do not apply, so a reader must expect "text",
// "maximumLength" and "alignment" to be absent.
void addWidget(JsonValue& item, const QWidget& w)
{
    item.insert(QStringLiteral("class"), JsonValue::string(QString::fromLatin1(w.metaObject()->className())));
    item.insert(QStringLiteral("objectName"), JsonValue::string(w.objectName()));
    // A date edit gives its display format and not its date, so the dump does not change with the
    // date it shows. Plain line edits get no "text" at all.
    if (auto* label = qobject_cast<const QLabel*>(&w))
        item.insert(QStringLiteral("text"), JsonValue::string(label->text()));
    else if (auto* button = qobject_cast<const QAbstractButton*>(&w))
        item.insert(QStringLiteral("text"), JsonValue::string(button->text()));
    else if (auto* date = qobject_cast<const QDateTimeEdit*>(&w))
        item.insert(QStringLiteral("text"), JsonValue::string(date->displayFormat()));
    // Stays null for other widgets; the alignment step below uses it again.
    auto* edit = qobject_cast<const QLineEdit*>(&w);
    if (edit && edit->maxLength() != kUnlimitedLineEdit)
        item.insert(QStringLiteral("maximumLength"), JsonValue::number(edit->maxLength()));
    item.insert(QStringLiteral("enabled"), JsonValue::boolean(w.isEnabled()));
    item.insert(QStringLiteral("pointSize"), JsonValue::number(w.font().pointSize()));
    item.insert(QStringLiteral("weight"), JsonValue::number(w.font().weight()));
    item.insert(QStringLiteral("styleSheet"), JsonValue::string(w.styleSheet()));
    // The widget's own alignment of its content, where it has one; not the grid cell's.
    int alignment = -1;
    if (auto* label = qobject_cast<const QLabel*>(&w))
        alignment = static_cast<int>(label->alignment());
    else if (edit)
        alignment = static_cast<int>(edit->alignment());
    else if (auto* spin = qobject_cast<const QAbstractSpinBox*>(&w))
        alignment = static_cast<int>(spin->alignment());
    // Still -1 when the widget is none of the three kinds, and then no key is written.
    if (alignment >= 0)
        item.insert(QStringLiteral("alignment"), JsonValue::number(alignment));
}

// Items come in the order they were added to the grid, which need not be row by row; the row and
// column keys carry the position.
JsonValue gridJson(QGridLayout& grid)
{
    JsonValue out = JsonValue::object();
    out.insert(QStringLiteral("name"), JsonValue::string(grid.objectName()));
    // A reference into `out`, so the loop fills the result in place. Nothing else is inserted into
    // `out` while it is in use.
    JsonValue& items = out.insert(QStringLiteral("items"), JsonValue::array());
    for (int i = 0; i < grid.count(); ++i) {
        QLayoutItem* li = grid.itemAt(i);
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid.getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        JsonValue item = JsonValue::object();
        item.insert(QStringLiteral("row"), JsonValue::number(row));
        item.insert(QStringLiteral("column"), JsonValue::number(column));
        item.insert(QStringLiteral("rowSpan"), JsonValue::number(rowSpan));
        item.insert(QStringLiteral("columnSpan"), JsonValue::number(columnSpan));
        if (QWidget* w = li->widget()) {
            addWidget(item, *w);
        } else if (QSpacerItem* s = li->spacerItem()) {
            item.insert(QStringLiteral("spacer"), pair(s->sizeHint().width(), s->sizeHint().height()));
        } else if (QLayout* l = li->layout()) {
            // A nested layout is given by name alone; its own items are not followed.
            item.insert(QStringLiteral("layout"), JsonValue::string(l->objectName()));
        }
        items.append(std::move(item));
    }
    return out;
}

} // namespace

JsonValue pageTreeJson(const BaseTaxPage& page)
{
    JsonValue out = JsonValue::object();
    const QString className = QString::fromLatin1(page.metaObject()->className());
    out.insert(QStringLiteral("class"), JsonValue::string(className));
    out.insert(QStringLiteral("objectName"), JsonValue::string(page.objectName()));
    out.insert(QStringLiteral("windowTitle"), JsonValue::string(page.windowTitle()));
    out.insert(QStringLiteral("size"), pair(page.width(), page.height()));

    JsonValue& layouts = out.insert(QStringLiteral("layouts"), JsonValue::array());
    // A page without a layout keeps an empty "layouts" array. Outer items that are not grids are
    // passed over.
    if (QLayout* outer = page.layout()) {
        for (int i = 0; i < outer->count(); ++i) {
            if (auto* grid = qobject_cast<QGridLayout*>(outer->itemAt(i)->layout()))
                layouts.append(gridJson(*grid));
        }
    }

    JsonValue& bindings = out.insert(QStringLiteral("bindings"), JsonValue::array());
    for (const BaseTaxPage::BoundWidget& b : page.boundWidgets()) {
        JsonValue row = JsonValue::object();
        row.insert(QStringLiteral("name"), JsonValue::string(b.name));
        row.insert(QStringLiteral("kind"), JsonValue::string(QString::fromLatin1(BaseTaxPage::kindName(b.kind))));
        row.insert(QStringLiteral("field"), JsonValue::string(page.fieldPath(b.field)));
        bindings.append(std::move(row));
    }
    return out;
}
