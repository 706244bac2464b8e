// The SK428 pages: opening them against the same widgets in the same grids built with plain Qt
// classes; one edit on page 1 through to every open page refreshed; and memory over pages
// opened and closed many times.

#include "BenchSupport.h"

#include "BaseTaxPage.h"
#include "HostWidgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>

#include <list>
#include <memory>
#include <vector>

namespace {

// What a page shows, enough to build the same widgets in the same layouts with plain classes.
struct LayoutShape;

// A widget's state copied by value, so it outlives the page it was read from. The fields of one
// kind of widget, such as `items` or `dateFormat`, keep their defaults for the others, and build()
// reads them only in the branch for that kind.
struct WidgetShape {
    QString qtClass; // the Qt class the page's widget derives from
    QString name;
    QString text;
    QString styleSheet;
    bool ownFont = false;
    QFont font;
    Qt::Alignment alignment;
    bool enabled = true;
    bool readOnly = false;
    int maxLength = 32767;
    QSize minimum, maximum;
    QSizePolicy policy;
    QFrame::Shape frameShape = QFrame::NoFrame;
    QFrame::Shadow frameShadow = QFrame::Plain;
    std::vector<QString> items; // a combo box's
    QString dateFormat;
    QDate date;
    std::shared_ptr<LayoutShape> layout;
};

// One entry of a layout: a spacer, a widget or a nested layout, tested in that order by fill().
// Row, column and spans matter only in a grid; in a box the order of the entries gives the
// position.
struct ItemShape {
    int row = 0, column = 0, rowSpan = 1, columnSpan = 1;
    std::shared_ptr<WidgetShape> widget;
    std::shared_ptr<LayoutShape> layout;
    bool spacer = false;
    QSize spacerSize;
    QSizePolicy::Policy horizontal = QSizePolicy::Minimum, vertical = QSizePolicy::Minimum;
};

struct LayoutShape {
    bool grid = false;
    QBoxLayout::Direction direction = QBoxLayout::TopToBottom;
    QMargins margins;
    int spacing = -1;
    std::vector<ItemShape> items;
};

// Climbs from the object's own class to its bases and stops at the first name starting with Q. A
// page class Foo derived from QLineEdit is passed over and gives "QLineEdit", the name build()
// compares against.
QString qtClassOf(const QObject* o)
{
    for (const QMetaObject* m = o->metaObject(); m; m = m->superClass()) {
        const QString name = QLatin1String(m->className());
        if (name.startsWith(QLatin1Char('Q')))
            return name;
    }
    return QStringLiteral("QWidget");
}

// Declared ahead because the two overloads call each other: a widget reads its layout, the layout
// reads its widgets and inner layouts, and the descent ends at widgets without a layout.
std::shared_ptr<LayoutShape> shapeOf(QLayout* layout);

std::shared_ptr<WidgetShape> shapeOf(QWidget* w)
{
    auto s = std::make_shared<WidgetShape>();
    s->qtClass = qtClassOf(w);
    s->name = w->objectName();
    s->styleSheet = w->styleSheet();
    // Qt sets this attribute when a font was set on the widget itself. font() also returns an
    // inherited one, so without the flag build() could not tell the two apart.
    s->ownFont = w->testAttribute(Qt::WA_SetFont);
    s->font = w->font();
    s->enabled = w->isEnabled();
    s->minimum = w->minimumSize();
    s->maximum = w->maximumSize();
    s->policy = w->sizePolicy();
    if (auto* l = qobject_cast<QLabel*>(w)) {
        s->text = l->text();
        s->alignment = l->alignment();
    } else if (auto* d = qobject_cast<QDateEdit*>(w)) {
        s->dateFormat = d->displayFormat();
        s->date = d->date();
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        s->text = e->text();
        s->alignment = e->alignment();
        s->readOnly = e->isReadOnly();
        s->maxLength = e->maxLength();
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        s->text = b->text();
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        for (int i = 0; i < c->count(); ++i)
            s->items.push_back(c->itemText(i));
    }
    // Kept out of the chain above because QLabel derives from QFrame: a label has to pass through
    // its own branch and this one.
    if (auto* f = qobject_cast<QFrame*>(w)) {
        s->frameShape = f->frameShape();
        s->frameShadow = f->frameShadow();
    }
    if (w->layout())
        s->layout = shapeOf(w->layout());
    return s;
}

std::shared_ptr<LayoutShape> shapeOf(QLayout* layout)
{
    auto s = std::make_shared<LayoutShape>();
    s->margins = layout->contentsMargins();
    s->spacing = layout->spacing();
    // Null for any layout but a grid; the loop below uses the pointer both as the test and to ask
    // for cell positions.
    auto* grid = qobject_cast<QGridLayout*>(layout);
    s->grid = grid != nullptr;
    if (auto* box = qobject_cast<QBoxLayout*>(layout))
        s->direction = box->direction();
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        ItemShape is;
        // Positions exist only in a grid. For a box the entry keeps row 0, column 0 and spans of
        // 1, which fill() ignores.
        if (grid)
            grid->getItemPosition(i, &is.row, &is.column, &is.rowSpan, &is.columnSpan);
        if (QSpacerItem* sp = item->spacerItem()) {
            is.spacer = true;
            // A spacer's size hint is the width and height it was constructed with, so fill() can
            // pass them straight to a new QSpacerItem.
            is.spacerSize = sp->sizeHint();
            is.horizontal = sp->sizePolicy().horizontalPolicy();
            is.vertical = sp->sizePolicy().verticalPolicy();
        } else if (item->widget()) {
            is.widget = shapeOf(item->widget());
        } else if (item->layout()) {
            is.layout = shapeOf(item->layout());
        }
        s->items.push_back(is);
    }
    return s;
}

QLayout* build(const LayoutShape& s, QWidget* owner);

// Makes the plain widget as a child of `parent`, which then owns it; with a null parent the caller
// does. A class name without a branch here becomes a bare QWidget, still with the common
// properties and layout set below.
QWidget* build(const WidgetShape& s, QWidget* parent)
{
    QWidget* w = nullptr;
    if (s.qtClass == QLatin1String("QLabel")) {
        auto* l = new QLabel(parent);
        l->setText(s.text);
        l->setAlignment(s.alignment);
        w = l;
    } else if (s.qtClass == QLatin1String("QLineEdit")) {
        auto* e = new QLineEdit(parent);
        e->setText(s.text);
        e->setAlignment(s.alignment);
        e->setReadOnly(s.readOnly);
        // Lowering the limit cuts text already in the edit. This text was read from an edit under
        // the same limit, so it stays whole.
        e->setMaxLength(s.maxLength);
        w = e;
    } else if (s.qtClass == QLatin1String("QCheckBox")) {
        w = new QCheckBox(s.text, parent);
    } else if (s.qtClass == QLatin1String("QPushButton")) {
        w = new QPushButton(s.text, parent);
    } else if (s.qtClass == QLatin1String("QComboBox")) {
        auto* c = new QComboBox(parent);
        for (const QString& item : s.items)
            c->addItem(item);
        w = c;
    } else if (s.qtClass == QLatin1String("QDateEdit")) {
        auto* d = new QDateEdit(parent);
        d->setDisplayFormat(s.dateFormat);
        d->setDate(s.date);
        w = d;
    } else if (s.qtClass == QLatin1String("QFrame")) {
        auto* f = new QFrame(parent);
        f->setFrameShape(s.frameShape);
        f->setFrameShadow(s.frameShadow);
        w = f;
    } else {
        w = new QWidget(parent);
    }
    w->setObjectName(s.name);
    // Style sheet and font are set only where the page's widget had its own; elsewhere the plain
    // widget inherits from its parent, as the original does.
    if (!s.styleSheet.isEmpty())
        w->setStyleSheet(s.styleSheet);
    if (s.ownFont)
        w->setFont(s.font);
    w->setEnabled(s.enabled);
    w->setMinimumSize(s.minimum);
    w->setMaximumSize(s.maximum);
    w->setSizePolicy(s.policy);
    // The returned pointer can be dropped: the layout is constructed on `w`, which installs and
    // owns it.
    if (s.layout)
        build(*s.layout, w);
    return w;
}

// Adds the entries in their recorded order, which in a box decides where each one appears. `owner`
// stays the same through nested layouts, because a layout cannot be a widget's parent: every
// widget made here is a direct child of the widget that carries the outermost layout.
void fill(QLayout* layout, const LayoutShape& s, QWidget* owner)
{
    layout->setContentsMargins(s.margins);
    layout->setSpacing(s.spacing);
    auto* grid = qobject_cast<QGridLayout*>(layout);
    auto* box = qobject_cast<QBoxLayout*>(layout);
    for (const ItemShape& is : s.items) {
        // A grid needs the cell and spans with the item, a box just appends it, hence the two
        // calls. The layout takes ownership of the item.
        auto add = [&](QLayoutItem* item) {
            if (grid)
                grid->addItem(item, is.row, is.column, is.rowSpan, is.columnSpan);
            else if (box)
                box->addItem(item);
        };
        if (is.spacer) {
            add(new QSpacerItem(is.spacerSize.width(), is.spacerSize.height(), is.horizontal, is.vertical));
        } else if (is.widget) {
            QWidget* w = build(*is.widget, owner);
            if (grid)
                grid->addWidget(w, is.row, is.column, is.rowSpan, is.columnSpan);
            else if (box)
                box->addWidget(w);
        } else if (is.layout) {
            // Created without a parent, since a widget holds only one top-level layout and `owner`
            // already has its own; addLayout() below gives this one its parent. The cast is needed
            // because the two pointer types have no common type for the conditional.
            QLayout* inner = is.layout->grid ? static_cast<QLayout*>(new QGridLayout)
                                             : new QBoxLayout(is.layout->direction);
            if (grid)
                grid->addLayout(inner, is.row, is.column, is.rowSpan, is.columnSpan);
            else if (box)
                box->addLayout(inner);
            // Filled after being added, so the inner layout already belongs to the tree of `owner`
            // when its widgets go in.
            fill(inner, *is.layout, owner);
        }
    }
}

// For a widget's outermost layout only: passing `owner` to the constructor installs the layout on
// it. Nested layouts are made in fill() instead.
QLayout* build(const LayoutShape& s, QWidget* owner)
{
    QLayout* layout = s.grid ? static_cast<QLayout*>(new QGridLayout(owner)) : new QBoxLayout(s.direction, owner);
    fill(layout, s, owner);
    return layout;
}

// The size is kept beside the widget's shape because WidgetShape records only the minimum and
// maximum, not the size the page had when open.
struct PageShape {
    QSize size;
    std::shared_ptr<WidgetShape> widget;
};

std::unique_ptr<QWidget> buildPlainPage(const PageShape& p)
{
    std::unique_ptr<QWidget> page(build(*p.widget, nullptr));
    page->resize(p.size);
    // Lays the widgets out now instead of when the page is shown. openPages() does the same, so
    // both sides of the comparison include this work.
    if (page->layout())
        page->layout()->activate();
    return page;
}

// Opens the pages of one form: field map first, then the document if there is one, then the data,
// and last the layout. With a null `document` the pages are filled without being attached to one.
// The caller must pass the list to closePages(), as nothing else here deletes the pages.
std::list<BaseTaxPage*> openPages(CTaxData_Form& form, CTaxDocumentBase* document)
{
    std::list<BaseTaxPage*> pages;
    form.getUIPages(pages, nullptr);
    for (BaseTaxPage* page : pages) {
        page->InitFieldMap();
        if (document)
            page->setDocument(document);
        page->GetDataFromDoc();
        if (page->layout())
            page->layout()->activate();
    }
    return pages;
}

void closePages(std::list<BaseTaxPage*>& pages)
{
    // The list holds raw pointers, so it is emptied after the deletes to leave none dangling.
    for (BaseTaxPage* page : pages)
        delete page;
    pages.clear();
}

// The four SK428 pages as the host opens them, against the same widgets built plainly.
void BM_OpenSk428Pages(benchmark::State& state)
{
    ReturnDocument doc;
    QString error;
    if (!openDocument(doc, everyFormReturnPath(), &error)) {
        state.SkipWithError(error.toUtf8().constData());
        return;
    }
    CTaxData_Form& sk428 = *doc.taxpayer().form(QStringLiteral("SK428"));
    std::vector<PageShape> shapes;
    {
        // Opened once outside the timed loop just to record the shapes. The pages are closed again
        // before timing starts, and the shapes stay valid because they hold copies.
        std::list<BaseTaxPage*> pages = openPages(sk428, nullptr);
        for (BaseTaxPage* page : pages)
            shapes.push_back({page->size(), shapeOf(page)});
        closePages(pages);
    }
    if (shapes.size() != 4) {
        state.SkipWithError("SK428 does not have four pages");
        return;
    }
    using Clock = std::chrono::steady_clock;
    double pagesTotal = 0, plainTotal = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        std::list<BaseTaxPage*> pages = openPages(sk428, nullptr);
        const auto t1 = Clock::now();
        std::vector<std::unique_ptr<QWidget>> plain;
        for (const PageShape& p : shapes)
            plain.push_back(buildPlainPage(p));
        // Both closings come after this last reading, so neither figure includes destroying
        // widgets.
        const auto t2 = Clock::now();
        closePages(pages);
        plain.clear();
        const double s = std::chrono::duration<double>(t1 - t0).count();
        // The time reported is for opening all the pages of the form together, not for one page.
        state.SetIterationTime(s);
        pagesTotal += s;
        plainTotal += std::chrono::duration<double>(t2 - t1).count();
    }
    // Seconds over all iterations become microseconds per iteration: 0.02 s over 10 iterations
    // gives 2000. If the pages took 0.03 s in the same loop, `x_baseline` is 1.5.
    state.counters["baseline_us"] = plainTotal / static_cast<double>(state.iterations()) * 1e6;
    state.counters["x_baseline"] = plainTotal > 0 ? pagesTotal / plainTotal : 0.0;
}
BENCHMARK(BM_OpenSk428Pages)
    ->Name("open_sk428_pages")
    ->UseManualTime()
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// Every page of every form of both returns open; one amount typed on SK428 page 1 and the
// field left, through the recalculation to every page refreshed.
void BM_EditOnPage1(benchmark::State& state)
{
    ReturnDocument doc;
    QString error;
    if (!openDocument(doc, everyFormReturnPath(), &error)) {
        state.SkipWithError(error.toUtf8().constData());
        return;
    }
    std::list<BaseTaxPage*> open;
    for (const auto& r : doc.returns()) {
        // splice() moves the list nodes, so each page pointer is held by one list only and is
        // deleted once.
        for (const ReturnDocument::TaxReturn::Form& f : r->forms)
            open.splice(open.end(), openPages(*f.data, &doc));
    }
    BaseTaxPage* page1 = nullptr;
    for (BaseTaxPage* p : open) {
        // The spouse's return may have an SK428 page 1 too; comparing the form pointer picks the
        // taxpayer's.
        if (p->data() == doc.taxpayer().form(QStringLiteral("SK428")) && p->pageNumber() == 1)
            page1 = p;
    }
    DoubleLineEdit* edit = nullptr;
    DoubleLineEdit* total = nullptr; // line 29, which adds line 28 in
    if (page1) {
        // find() rather than operator[], which would insert a null entry for a missing name. Typed
        // amounts and calculated ones are looked up in separate maps.
        auto f = page1->m_mapFloatEdit.find(QStringLiteral("fld_58357"));
        auto t = page1->m_mapCalcEdit.find(QStringLiteral("fld_after_58357"));
        edit = f == page1->m_mapFloatEdit.end() ? nullptr : f->second;
        total = t == page1->m_mapCalcEdit.end() ? nullptr : t->second;
    }
    if (!edit || !total) {
        state.SkipWithError("no line 28 and its total on SK428 page 1");
        // The pages are raw pointers, so each early return from here on has to close them itself.
        closePages(open);
        return;
    }
    // Both amounts below the line's 10,000 cap, so that each edit changes the total shown.
    const char* const amounts[2] = {"4000", "6000"};
    int turn = 0;
    auto type = [&] {
        edit->setText(QLatin1String(amounts[turn]));
        // Has to follow setText(), which clears the modified flag.
        edit->setModified(true); // as typing leaves it
        // setText() does not emit this signal; Qt sends it when Return is pressed or the focus
        // leaves, so it is raised by hand.
        Q_EMIT edit->editingFinished();
        turn = 1 - turn;
    };
    // The first call enters 4000 and the second 6000, so the total must read differently after
    // each. `turn` is then back at 0, and the first timed edit enters 4000 over 6000: a real
    // change from the first iteration on.
    type();
    const QString first = total->text();
    type();
    if (total->text() == first) {
        state.SkipWithError("an edit of line 28 did not reach the total on the page");
        closePages(open);
        return;
    }
    for (auto _ : state)
        type();
    // Counted before closePages(), while the pages are still open.
    state.counters["open_pages"] = static_cast<double>(doc.pages().size());
    closePages(open);
}
BENCHMARK(BM_EditOnPage1)
    ->Name("edit_line28_refresh_all_pages")
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// Every page of every form of both returns opened and closed 1,000 times.
void BM_MemoryPages(benchmark::State& state)
{
    ReturnDocument doc;
    QString error;
    if (!openDocument(doc, everyFormReturnPath(), &error)) {
        state.SkipWithError(error.toUtf8().constData());
        return;
    }
    auto cycle = [&doc] {
        std::list<BaseTaxPage*> open;
        for (const auto& r : doc.returns()) {
            for (const ReturnDocument::TaxReturn::Form& f : r->forms)
                open.splice(open.end(), openPages(*f.data, &doc));
        }
        closePages(open);
        // Control does not return to an event loop between cycles, so objects released with
        // deleteLater() would wait in the queue and be counted as memory growth. The null receiver
        // means those of every object.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    constexpr int kWarmUp = 20;
    constexpr int kCycles = 1000;
    long before = 0, peakBefore = 0;
    for (auto _ : state) {
        for (int i = 0; i < kWarmUp; ++i)
            cycle();
        // Read after the warm-up, so that what the first cycles allocate once and keep is not
        // counted as growth.
        before = residentKb();
        peakBefore = peakResidentKb();
        for (int i = 0; i < kCycles; ++i)
            cycle();
    }
    state.counters["open_close_cycles"] = kCycles;
    state.counters["rss_before_kB"] = static_cast<double>(before);
    state.counters["rss_after_kB"] = static_cast<double>(residentKb());
    state.counters["rss_growth_kB"] = static_cast<double>(residentKb() - before);
    // A peak never falls. Equal values before and after mean that no later cycle needed more
    // memory than had been reached by the end of the warm-up.
    state.counters["peak_before_kB"] = static_cast<double>(peakBefore);
    state.counters["peak_after_kB"] = static_cast<double>(peakResidentKb());
    state.counters["pages_left_open"] = static_cast<double>(doc.pages().size());
}
// One iteration is enough because the cycles are counted inside it. The time shown covers the
// warm-up as well: 20 + 1000 = 1020 cycles.
BENCHMARK(BM_MemoryPages)
    ->Name("memory/1000_page_open_close")
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
