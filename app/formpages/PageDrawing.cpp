/*
 * Renders form pages to images, PNG bytes or a PDF without a window appearing. prepareForDrawing()
 * comes first, since drawPage() and pagesPdf() take the page at the size and with the data it
 * leaves.
 */
#include "PageDrawing.h"

#include "BaseTaxPage.h"

#include <QBuffer>
#include <QLayout>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPalette>
#include <QPdfWriter>

#include <algorithm>

namespace {

constexpr int kPdfResolution = 300;
constexpr qreal kPdfMarginMm = 10;

} // namespace

QSize pageDrawSize(const BaseTaxPage& page)
{
    // The larger of each dimension: 735 x 630 with a hint of 760 x 600 gives 760 x 630.
    return page.size().expandedTo(page.minimumSizeHint());
}

void prepareForDrawing(BaseTaxPage& page)
{
    // Must precede show(), which would otherwise open a window.
    page.setAttribute(Qt::WA_DontShowOnScreen, true);
    // Calculated amounts are disabled widgets; on paper they must read as well as the rest.
    QPalette palette = page.palette();
    palette.setColor(QPalette::Disabled, QPalette::Text, palette.color(QPalette::Active, QPalette::Text));
    page.setPalette(palette);
    page.resize(pageDrawSize(page));
    page.show();
    // Places the children now, as no event loop need run before the page is drawn.
    if (page.layout())
        page.layout()->activate();
    page.GetDataFromDoc();
}

QImage drawPage(BaseTaxPage& page, qreal scale)
{
    const QSize size = page.size();
    QImage image(size * scale, QImage::Format_RGB32);
    // At scale 2 a 735 x 630 page gets 1470 x 1260 pixels, while painting still uses page
    // coordinates.
    image.setDevicePixelRatio(scale);
    // A new image is uninitialised, and DrawChildren alone leaves out the page's own background.
    image.fill(Qt::white);
    page.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return QByteArray();
    return bytes;
}

QByteArray pagesPdf(const std::vector<BaseTaxPage*>& pages, const QString& title)
{
    // Each sheet turned the way its page is: portrait for a tall page, landscape for a wide one.
    auto layoutFor = [](const BaseTaxPage* page) {
        const bool tall = page->height() >= page->width();
        return QPageLayout(QPageSize(QPageSize::Letter), tall ? QPageLayout::Portrait : QPageLayout::Landscape,
                           QMarginsF(kPdfMarginMm, kPdfMarginMm, kPdfMarginMm, kPdfMarginMm),
                           QPageLayout::Millimeter);
    };
    // pages.front() below needs at least one page.
    if (pages.empty())
        return QByteArray();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("sktax"));
        writer.setResolution(kPdfResolution);
        writer.setPageLayout(layoutFor(pages.front()));
        QPainter painter;
        if (!painter.begin(&writer))
            return QByteArray();
        for (size_t i = 0; i < pages.size(); ++i) {
            BaseTaxPage* page = pages[i];
            if (i > 0) {
                // A new layout takes effect with the next newPage(), so it is set first.
                writer.setPageLayout(layoutFor(page));
                writer.newPage();
            }
            const QRect area = writer.pageLayout().paintRectPixels(kPdfResolution);
            const QSize size = page->size();
            // The tighter side decides: 735 x 630 on landscape Letter has about 3064 x 2314
            // pixels, so 3.67 (height) wins over 4.17, leaving about 182 pixels either side.
            const qreal scale = std::min(qreal(area.width()) / size.width(), qreal(area.height()) / size.height());
            // One painter serves every sheet; without save and restore the scales would multiply.
            painter.save();
            // Centred across the sheet, from its top.
            painter.translate((area.width() - size.width() * scale) / 2, 0);
            painter.scale(scale, scale);
            page->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
            painter.restore();
        }
        painter.end();
    }
    return bytes;
}
