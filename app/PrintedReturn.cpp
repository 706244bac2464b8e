/*
 * Draws the forms of a return through a painter, one form page to one device page. The page
 * widgets are built first and kept until the end, so a return without forms is refused before the
 * device is opened. The caller calculates the return beforehand, since nothing here does.
 */
#include "PrintedReturn.h"

#include "FormPages.h"
#include "PageRender.h"

#include "BaseTaxPage.h"
#include "ReturnDocument.h"

#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <memory>
#include <vector>

bool printReturn(ReturnDocument& doc, QPagedPaintDevice& device, QString* error)
{
    std::vector<std::unique_ptr<BaseTaxPage>> pages;
    for (const auto& r : doc.returns()) {
        for (const ReturnDocument::TaxReturn::Form& f : r->forms) {
            for (BaseTaxPage* p : buildFormPages(*f.data, nullptr)) {
                pages.emplace_back(p);
                prepareForDrawing(*p);
            }
        }
    }
    if (pages.empty()) {
        *error = QCoreApplication::translate("PrintedReturn", "the return has no forms to print");
        return false;
    }
    QPainter painter;
    if (!painter.begin(&device)) {
        *error = QCoreApplication::translate("PrintedReturn", "the printer cannot be written to");
        return false;
    }
    for (size_t i = 0; i < pages.size(); ++i) {
        BaseTaxPage& page = *pages[i];
        if (i > 0)
            device.newPage();
        const QRect area = painter.viewport();
        const QSize size = page.size();
        // The smaller ratio keeps the whole page visible. An 800 by 1000 page on a 1000 by 1000
        // area gets scale 1 and a left margin of 100.
        const qreal scale = std::min(qreal(area.width()) / size.width(), qreal(area.height()) / size.height());
        painter.save();
        painter.translate((area.width() - size.width() * scale) / 2, 0);
        painter.scale(scale, scale);
        page.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        painter.restore();
    }
    painter.end();
    return true;
}
