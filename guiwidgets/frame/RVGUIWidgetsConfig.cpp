/*
 * Turns icon ids into QIcon, QImage and QPixmap objects. A lookup goes from the id to its element
 * in the parsed list, from a letter attribute to a file name, and through resource() to an
 * absolute path, so the folder and the list must be set before the first lookup. loadIconById()
 * puts the pictures it can load into a plain icon and leaves the variants without a file to
 * RVGeneratedIconEngine. The folder, list and brushes are static members of
 * RVGUIWidgetsConfigImpl, shared by all callers.
 */
#include "guiwidgets/frame/RVGUIWidgetsConfig.h"

#include "core/config/RVXMLLoader.h"
#include "guiwidgets/frame/RVGUIWidgetsConfigImpl.h"
#include "guiwidgets/frame/RVGeneratedIconEngine.h"
#include "guiwidgets/log/RVGUIWidgetsLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QVector>
#include <QtDebug>

#include <memory>

namespace {

// Ties a mode and state to the attribute that names its own file and to the one tried next, which
// is the same mode in the other state.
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
    // Stored as given: a relative folder is resolved anew in resource(), so it follows the current
    // directory of the process.
    RVGUIWidgetsConfigImpl::myResourceDir = theDir;
    return true;
}

QString RVGUIWidgetsConfig::resource(const QString &theName)
{
    // With the folder "/opt/res", "icons/x.png" gives "/opt/res/icons/x.png". On Windows the
    // separator added here is a backslash among forward slashes, so normalise such paths before
    // comparing them.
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
    // QDomDocument copies share one tree, so this keeps the parsed nodes without a deep copy.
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
    // Both hashes hold the letters that had a file name, not generated ones; they supply the bases
    // for the variants to generate.
    QHash<char, QPixmap> made;
    QHash<char, QString> madeFrom;
    QVector<RVGeneratedIconEngine::Variant> generated;
    for (const IconVariant &variant : VARIANTS) {
        // If an entry names only "a" and "c", then "e" takes the file of "a" and "g" that of "c",
        // while b, d, f and h have no name and go on to be generated.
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
                // A named but missing file shows as a red square, which also serves as the base of
                // variants generated from that letter.
                picture = QPixmap(21, 21);
                picture.fill(Qt::red);
            }
            if (!picture.isNull())
                icon.addPixmap(picture, variant.mode, variant.state);
            made.insert(variant.letter, picture);
            madeFrom.insert(variant.letter, fileName);
            continue;
        }
        // On variants start from "a", Off variants from "e". An entry that names neither has no
        // base picture, so its unnamed variants are left out and Qt's own fall-back serves them.
        const char baseLetter = variant.state == QIcon::Off && variant.letter != 'e' && made.contains('e') ? 'e' : 'a';
        const QPixmap base = made.value(baseLetter);
        if (!base.isNull())
            generated.append({variant.mode, variant.state, base, madeFrom.value(baseLetter)});
    }
    if (generated.isEmpty())
        return icon;
    auto engine = std::make_unique<RVGeneratedIconEngine>(
        icon, generated, RVGUIWidgetsConfigImpl::generatedIconMouseOverFillBrushTop(),
        RVGUIWidgetsConfigImpl::generatedIconMouseOverFillBrushBottom());
    // Here the engine only paints all variants at once into the plain icon and is then deleted by
    // the unique_ptr.
    if (QCoreApplication::testAttribute(Qt::AA_UseHighDpiPixmaps))
        return engine->plainIcon();
    // QIcon takes ownership of the engine, hence release().
    return QIcon(engine.release());
}

QString RVGUIWidgetsConfig::resourceForIconById(const QString &theId, char theVariant)
{
    const QDomElement entry = RVGUIWidgetsConfigImpl::iconElementById(theId);
    if (entry.isNull())
        qCWarning(rvGuiWidgetsLog)
            << QStringLiteral("RVGUIWidgetsConfig::resourceForIconById could not find %1").arg(theId);
    // For an unknown id attribute() on the null element gives an empty string, so the call ends in
    // the empty result below.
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
    // A named file that is missing yields a null image here, without the red square of
    // loadIconById().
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
    // A variant without a name gives a QFileInfo with no file set, whose exists() is false.
    return QFileInfo(resourceForIconById(theId, theVariant));
}

QPixmap RVGUIWidgetsConfig::paintReplacementPixmap(QIcon::Mode theMode, const QPixmap &thePixmap)
{
    // Uses the brushes set at the time of the call, whereas an icon already built goes on with the
    // copies in its engine.
    return RVGUIWidgetsConfigImpl::paintReplacementPixmap(
        theMode, thePixmap, RVGUIWidgetsConfigImpl::generatedIconMouseOverFillBrushTop(),
        RVGUIWidgetsConfigImpl::generatedIconMouseOverFillBrushBottom());
}

void RVGUIWidgetsConfig::setGeneratedIconMouseOverFillBrushTop(const QBrush &theBrush)
{
    RVGUIWidgetsConfigImpl::myGeneratedIconMouseOverFillBrushTop = theBrush;
}

void RVGUIWidgetsConfig::setGeneratedIconMouseOverFillBrushBottom(const QBrush &theBrush)
{
    RVGUIWidgetsConfigImpl::myGeneratedIconMouseOverFillBrushBottom = theBrush;
}
