/*
 * Holds the static state of the icon configuration, finds an icon's element in the parsed list and
 * paints the pictures of generated variants. The painting takes its brushes as arguments and does
 * not read the static ones, so that an icon engine can paint later with the brushes it has kept.
 */
#include "guiwidgets/frame/RVGUIWidgetsConfigImpl.h"

#include <QImage>
#include <QPainter>

QString RVGUIWidgetsConfigImpl::myResourceDir = QStringLiteral("../Resources");
// Null until a list is loaded; a search then finds no elements and iconElementById() returns a
// null element.
QDomDocument RVGUIWidgetsConfigImpl::myIconList;
// A default QBrush has the style Qt::NoBrush, so filling with it paints nothing until a setter
// supplies another.
QBrush RVGUIWidgetsConfigImpl::myGeneratedIconMouseOverFillBrushTop;
QBrush RVGUIWidgetsConfigImpl::myGeneratedIconMouseOverFillBrushBottom;

QDomElement RVGUIWidgetsConfigImpl::iconElementById(const QString &theId)
{
    const QDomNodeList icons = myIconList.elementsByTagName(QStringLiteral("icon"));
    for (int i = 0; i < icons.size(); ++i) {
        const QDomElement icon = icons.at(i).toElement();
        if (icon.attribute(QStringLiteral("id")) == theId)
            return icon;
    }
    return QDomElement();
}

QPixmap RVGUIWidgetsConfigImpl::toGrayscale(const QPixmap &thePixmap)
{
    // This format has 32 bits per pixel and colours not multiplied by alpha, which both the QRgb
    // cast and the separate halving of alpha below rely on.
    QImage image = thePixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return thePixmap;
    for (int y = 0; y < image.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            // The weights add up to 32, so the shift by 5 keeps grey within 0 to 255: pure red
            // gives 11 * 255 >> 5 = 87, and an alpha of 255 becomes 127.
            const int grey = (11 * qRed(pixel) + 16 * qGreen(pixel) + 5 * qBlue(pixel)) >> 5;
            line[x] = qRgba(grey, grey, grey, qAlpha(pixel) >> 1);
        }
    }
    return QPixmap::fromImage(image);
}

QPixmap RVGUIWidgetsConfigImpl::paintReplacementPixmap(QIcon::Mode theMode, const QPixmap &thePixmap,
                                                       const QBrush &theTop, const QBrush &theBottom)
{
    // Painted into an image, whose paint engine goes with it, not into the pixmap, which
    // would keep its engine for as long as the icon lives.
    QImage result(thePixmap.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, which would show through transparent parts.
    result.fill(Qt::transparent);
    QPainter painter(&result);
    const QRect whole(QPoint(0, 0), thePixmap.size());
    switch (theMode) {
    case QIcon::Normal:
        painter.drawPixmap(0, 0, thePixmap);
        break;
    case QIcon::Disabled:
        painter.drawPixmap(0, 0, toGrayscale(thePixmap));
        break;
    case QIcon::Active:
    case QIcon::Selected: {
        // A selected picture moves one pixel right and down; its last column and row fall outside
        // the image.
        const int offset = theMode == QIcon::Selected ? 1 : 0;
        painter.fillRect(whole, theBottom);
        painter.drawPixmap(offset, offset, thePixmap);
        painter.fillRect(whole, theTop);
        break;
    }
    }
    painter.end();
    // Kept with an alpha channel even when opaque, as a painted pixmap would be.
    return QPixmap::fromImage(result, Qt::NoOpaqueDetection);
}

QBrush RVGUIWidgetsConfigImpl::generatedIconMouseOverFillBrushTop()
{
    return myGeneratedIconMouseOverFillBrushTop;
}

QBrush RVGUIWidgetsConfigImpl::generatedIconMouseOverFillBrushBottom()
{
    return myGeneratedIconMouseOverFillBrushBottom;
}
