#include "guiwidgets/frame/RVGUIWidgetsConfigImpl.h"

#include <QImage>

QString RVGUIWidgetsConfigImpl::myResourceDir = QStringLiteral("../Resources");
QDomDocument RVGUIWidgetsConfigImpl::myIconList;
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
    QImage image = thePixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return thePixmap;
    for (int y = 0; y < image.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            const int grey = (11 * qRed(pixel) + 16 * qGreen(pixel) + 5 * qBlue(pixel)) >> 5;
            line[x] = qRgba(grey, grey, grey, qAlpha(pixel) >> 1);
        }
    }
    return QPixmap::fromImage(image);
}

QBrush RVGUIWidgetsConfigImpl::generatedIconMouseOverFillBrushTop()
{
    return myGeneratedIconMouseOverFillBrushTop;
}

QBrush RVGUIWidgetsConfigImpl::generatedIconMouseOverFillBrushBottom()
{
    return myGeneratedIconMouseOverFillBrushBottom;
}
