#include "guiwidgets/frame/RVGUIWidgetsConfig.h"

#include "core/config/RVXMLLoader.h"
#include "guiwidgets/frame/RVGUIWidgetsConfigImpl.h"
#include "guiwidgets/log/RVGUIWidgetsLog.h"

#include <QDir>
#include <QHash>
#include <QPainter>
#include <QPair>
#include <QtDebug>

namespace {

struct IconVariant
{
    char letter;
    char replaceLetter;
    QIcon::Mode mode;
    QIcon::State state;
};

// The order in which an icon is built: the On pictures first, so that the Off pictures
// can be painted from "e" once it exists.
const IconVariant VARIANTS[] = {
    {'a', 'e', QIcon::Normal, QIcon::On},    {'b', 'f', QIcon::Active, QIcon::On},
    {'c', 'g', QIcon::Selected, QIcon::On},  {'d', 'h', QIcon::Disabled, QIcon::On},
    {'e', 'a', QIcon::Normal, QIcon::Off},   {'f', 'b', QIcon::Active, QIcon::Off},
    {'g', 'c', QIcon::Selected, QIcon::Off}, {'h', 'd', QIcon::Disabled, QIcon::Off},
};

QString letterName(char theLetter)
{
    return QString(QLatin1Char(theLetter));
}

QString iconPath(const QString &theFileName)
{
    return RVGUIWidgetsConfig::resource(QStringLiteral("icons/") + theFileName);
}

} // namespace

bool RVGUIWidgetsConfig::setResourceDir(const QString &theDir)
{
    if (!QDir(theDir).exists()) {
        qCWarning(rvGuiWidgetsLog).noquote()
            << QStringLiteral("The GUI resource folder %1 is missing; %2 stays in use")
                   .arg(QDir::cleanPath(theDir), RVGUIWidgetsConfigImpl::myResourceDir);
        return false;
    }
    RVGUIWidgetsConfigImpl::myResourceDir = theDir;
    return true;
}

QString RVGUIWidgetsConfig::resource(const QString &theName)
{
    return QDir(RVGUIWidgetsConfigImpl::myResourceDir).absolutePath() + QDir::separator() + theName;
}

bool RVGUIWidgetsConfig::loadIconList(const QString &thePath)
{
    const QFileInfo info(thePath);
    if (!info.exists()) {
        qCWarning(rvGuiWidgetsLog)
            << QStringLiteral("RVGUIWidgetsConfigImpl::loadIconList %1 does not exist").arg(info.absoluteFilePath());
        return false;
    }
    // A half-read list is never kept: a parse error leaves the previous list.
    const QDomDocument parsed = RVXMLLoader::loadDocument(info);
    if (parsed.documentElement().isNull())
        return false;
    RVGUIWidgetsConfigImpl::myIconList = parsed;
    return true;
}

QIcon RVGUIWidgetsConfig::loadIcon(const QString &theFilePath)
{
    QIcon icon;
    if (QFileInfo::exists(theFilePath))
        icon.addFile(theFilePath, QSize(), QIcon::Normal, QIcon::On);
    return icon;
}

QIcon RVGUIWidgetsConfig::loadIconById(const QString &theId)
{
    const QDomElement entry = RVGUIWidgetsConfigImpl::iconElementById(theId);
    if (entry.isNull()) {
        qCWarning(rvGuiWidgetsLog) << QStringLiteral("RVGUIWidgetsConfig::loadIconById could not find %1").arg(theId);
        return QIcon();
    }
    QIcon icon;
    QHash<char, QPixmap> made;
    QHash<char, QString> madeFrom;
    // Most entries name one file for both states: its generated pictures are painted once.
    QHash<QPair<QString, int>, QPixmap> painted;
    for (const IconVariant &variant : VARIANTS) {
        QString fileName = entry.attribute(letterName(variant.letter));
        if (fileName.isEmpty())
            fileName = entry.attribute(letterName(variant.replaceLetter));
        if (!fileName.isEmpty()) {
            const QString path = iconPath(fileName);
            QPixmap picture;
            if (QFileInfo::exists(path)) {
                picture.load(path);
            } else {
                qCWarning(rvGuiWidgetsLog)
                    << QStringLiteral("RVGUIWidgetsConfig::loadIconById(%1) could not find file %2").arg(theId, path);
                picture = QPixmap(21, 21);
                picture.fill(Qt::red);
            }
            if (!picture.isNull())
                icon.addPixmap(picture, variant.mode, variant.state);
            made.insert(variant.letter, picture);
            madeFrom.insert(variant.letter, fileName);
            continue;
        }
        const char baseLetter = variant.state == QIcon::Off && variant.letter != 'e' && made.contains('e') ? 'e' : 'a';
        const QPixmap base = made.value(baseLetter);
        if (base.isNull())
            continue;
        const QPair<QString, int> key(madeFrom.value(baseLetter), int(variant.mode));
        if (!painted.contains(key))
            painted.insert(key, paintReplacementPixmap(variant.mode, base));
        icon.addPixmap(painted.value(key), variant.mode, variant.state);
    }
    return icon;
}

QString RVGUIWidgetsConfig::resourceForIconById(const QString &theId, char theVariant)
{
    const QDomElement entry = RVGUIWidgetsConfigImpl::iconElementById(theId);
    if (entry.isNull())
        qCWarning(rvGuiWidgetsLog)
            << QStringLiteral("RVGUIWidgetsConfig::resourceForIconById could not find %1").arg(theId);
    const QString fileName = entry.attribute(letterName(theVariant));
    if (fileName.isEmpty()) {
        qCWarning(rvGuiWidgetsLog).nospace()
            << "RVGUIWidgetsConfig::resourceForIconById could not find iconID: " << theId;
        return QString();
    }
    return iconPath(fileName);
}

QImage RVGUIWidgetsConfig::loadImageById(const QString &theId, char theVariant)
{
    const QString path = resourceForIconById(theId, theVariant);
    return path.isEmpty() ? QImage() : QImage(path);
}

QPixmap RVGUIWidgetsConfig::loadPixmapById(const QString &theId, char theVariant)
{
    const QString path = resourceForIconById(theId, theVariant);
    return path.isEmpty() ? QPixmap() : QPixmap(path);
}

QFileInfo RVGUIWidgetsConfig::fileInfoForIconById(const QString &theId, char theVariant)
{
    return QFileInfo(resourceForIconById(theId, theVariant));
}

QPixmap RVGUIWidgetsConfig::paintReplacementPixmap(QIcon::Mode theMode, const QPixmap &thePixmap)
{
    // Painted into an image, whose paint engine goes with it, not into the pixmap, which
    // would keep its engine for as long as the icon lives.
    QImage result(thePixmap.size(), QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    const QRect whole(QPoint(0, 0), thePixmap.size());
    switch (theMode) {
    case QIcon::Normal:
        painter.drawPixmap(0, 0, thePixmap);
        break;
    case QIcon::Disabled:
        painter.drawPixmap(0, 0, RVGUIWidgetsConfigImpl::toGrayscale(thePixmap));
        break;
    case QIcon::Active:
    case QIcon::Selected: {
        const int offset = theMode == QIcon::Selected ? 1 : 0;
        painter.fillRect(whole, RVGUIWidgetsConfigImpl::generatedIconMouseOverFillBrushBottom());
        painter.drawPixmap(offset, offset, thePixmap);
        painter.fillRect(whole, RVGUIWidgetsConfigImpl::generatedIconMouseOverFillBrushTop());
        break;
    }
    }
    painter.end();
    // Kept with an alpha channel even when opaque, as a painted pixmap would be.
    return QPixmap::fromImage(result, Qt::NoOpaqueDetection);
}

void RVGUIWidgetsConfig::setGeneratedIconMouseOverFillBrushTop(const QBrush &theBrush)
{
    RVGUIWidgetsConfigImpl::myGeneratedIconMouseOverFillBrushTop = theBrush;
}

void RVGUIWidgetsConfig::setGeneratedIconMouseOverFillBrushBottom(const QBrush &theBrush)
{
    RVGUIWidgetsConfigImpl::myGeneratedIconMouseOverFillBrushBottom = theBrush;
}
