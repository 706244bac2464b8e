#pragma once
// Pages drawn as a printed form: to an image at a chosen scale, and into a PDF, one page each.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <vector>

class BaseTaxPage;

// The size a page is drawn at: its own, or larger where its lines need more room, so that
// nothing is cut off.
QSize pageDrawSize(const BaseTaxPage& page);

// Lays the page out at its draw size and fills it from its fields, without a window on screen.
void prepareForDrawing(BaseTaxPage& page);

// The prepared page on white, `scale` device pixels to a page pixel.
QImage drawPage(BaseTaxPage& page, qreal scale);

// The image as PNG; empty when it cannot be encoded.
QByteArray pngBytes(const QImage& image);

// The prepared pages in one PDF, each on its own landscape Letter sheet, scaled to fit.
QByteArray pagesPdf(const std::vector<BaseTaxPage*>& pages, const QString& title);
