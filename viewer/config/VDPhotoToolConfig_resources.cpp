/*
 * Reads what the viewer's XML resource files say about version, program names, colours and
 * gradients, and works out a few paths. The XML read here passes through loadResource(), which
 * opens, limits and parses a file; after a failure its callers return an empty value or leave the
 * fields as they were. The version and the name from marentaFileName() are kept once found, while
 * vkhFileName() parses its file at each call. Colours and gradients are there only after
 * readAppearanceXML() has run, so it must come before the colour getters.
 */
#include "core/cmdline/RVTranslationInit.h"
#include "core/config/RVDirectoryConfig.h"
#include "core/config/RVXMLLoader.h"
#include "core/platform/RVPlatformIndependent.h"
#include "viewer/config/VDPhotoToolConfig.h"
#include "viewer/log/VDMarentaLog.h"

#include <QDebug>
#include <QDomElement>
#include <QFile>

#include <algorithm>

namespace {

// The installed files are a few kilobytes; anything far larger is not one of them.
const qint64 MAX_RESOURCE_FILE_SIZE = 1024 * 1024;

void logMissingElement(const QString &theTag)
{
    qCDebug(vdMarentaLog).noquote() << QStringLiteral("Kein Knoten fuer Tag \"%1\" gefunden.").arg(theTag);
}

// The search covers the whole document at any depth. Without a match item(0) is a null node and
// the result a null element, which is why callers test isNull().
QDomElement firstElement(const QDomDocument &theDocument, const QString &theTag)
{
    return theDocument.elementsByTagName(theTag).item(0).toElement();
}

// QGradientStop is a pair of position and colour, and QColor has no less-than operator, so
// std::sort() needs this comparison by position.
bool compareGradientStops(const QGradientStop &theLeft, const QGradientStop &theRight)
{
    return theLeft.first < theRight.first;
}

QLinearGradient readGradient(const QDomElement &theGradient)
{
    // Runs from top middle to bottom middle. In ObjectBoundingMode the points are fractions of the
    // painted shape, so one gradient fits shapes of any size; a point with pos 0.25 lies a quarter
    // of the way down.
    QLinearGradient gradient(QPointF(0.5, 0), QPointF(0.5, 1));
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    QGradientStops stops;
    const QDomNodeList points = theGradient.elementsByTagName(QStringLiteral("point"));
    for (int i = 0; i < points.size(); ++i) {
        const QDomElement point = points.item(i).toElement();
        QColor color;
        color.setNamedColor(point.attribute(QStringLiteral("color")));
        // A missing or unreadable pos gives 0, which puts the colour at the top.
        stops.append(QGradientStop(point.attribute(QStringLiteral("pos")).toDouble(), color));
    }
    // QGradient expects its stops in rising order, while the file may list the points in any
    // order. The sort is not stable, so points with the same pos have no fixed order.
    std::sort(stops.begin(), stops.end(), compareGradientStops);
    gradient.setStops(stops);
    return gradient;
}

} // namespace

bool VDPhotoToolConfig::loadResource(const QString &theFileName, QDomDocument *theDocument)
{
    const QString path = RVDirectoryConfig::instance()->resourcePath() + QLatin1Char('/') + theFileName;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(vdMarentaLog).noquote() << QStringLiteral("Konnte Datei : \"%1\" nicht oeffnen.").arg(path);
        return false;
    }
    // Asks for one byte more than the limit: a file of exactly 1048576 bytes passes, a larger one
    // yields 1048577 and is refused without being read to its end.
    const QByteArray data = file.read(MAX_RESOURCE_FILE_SIZE + 1);
    file.close();
    if (data.size() > MAX_RESOURCE_FILE_SIZE || !RVXMLLoader::parse(data, path, theDocument)) {
        qCDebug(vdMarentaLog).noquote() << QStringLiteral("setContent fuer : \"%1\" fehlgeschlagen").arg(path);
        return false;
    }
    return true;
}

QString VDPhotoToolConfig::programmVersion()
{
    if (myProgrammVersion.isEmpty())
        readVersionXML();
    return myProgrammVersion;
}

void VDPhotoToolConfig::readVersionXML()
{
    QDomDocument document(QStringLiteral("version"));
    if (!loadResource(QStringLiteral("version.xml"), &document))
        return;
    const QDomElement version = firstElement(document, QStringLiteral("version"));
    if (version.isNull()) {
        logMissingElement(QStringLiteral("version"));
        return;
    }
    // Without a number attribute this stays empty, and programmVersion() reads the file again at
    // its next call.
    myProgrammVersion = version.attribute(QStringLiteral("number"));
}

QString VDPhotoToolConfig::marentaFileName()
{
    if (!myMarentaFileName.isEmpty())
        return myMarentaFileName;
    QDomDocument document(QStringLiteral("appearance"));
    if (!loadResource(QStringLiteral("default.xml"), &document))
        return QString();
    const QDomElement name = firstElement(document, QStringLiteral("marentaProgramname"));
    if (name.isNull()) {
        logMissingElement(QStringLiteral("marentaProgramname"));
        return QString();
    }
    myMarentaFileName = name.text();
    return myMarentaFileName;
}

QString VDPhotoToolConfig::marentaFileNameWithoutExtension()
{
    // Works on the returned copy, so the kept name retains its suffix. "Foo.exe" gives "Foo",
    // while "Foo.EXE" stays unchanged.
    return marentaFileName().remove(QStringLiteral(".exe"), Qt::CaseSensitive);
}

QString VDPhotoToolConfig::vkhFileName()
{
    QDomDocument document(QStringLiteral("appearance"));
    if (!loadResource(QStringLiteral("default.xml"), &document))
        return QString();
    // Only the presence of the element counts; its text is not used.
    if (firstElement(document, QStringLiteral("programname")).isNull()) {
        logMissingElement(QStringLiteral("programNames"));
        return QString();
    }
    return QStringLiteral("vkh");
}

void VDPhotoToolConfig::readAppearanceXML()
{
    QDomDocument document(QStringLiteral("appearance"));
    if (!loadResource(QStringLiteral("appearance.xml"), &document))
        return;
    const QDomNodeList colorLists = document.elementsByTagName(QStringLiteral("colors"));
    if (colorLists.isEmpty()) {
        logMissingElement(QStringLiteral("colors"));
        return;
    }
    const QString role = QStringLiteral("role");
    const QString color = QStringLiteral("color");
    for (int i = 0; i < colorLists.size(); ++i) {
        const QDomElement colors = colorLists.item(i).toElement();
        qCDebug(vdMarentaLog).noquote() << QStringLiteral("nodeName : \"%1\"").arg(colors.nodeName());
        // The children may include comments and text. Their toElement() is a null element without
        // attributes, so they pass both tests below unused.
        for (QDomNode child = colors.firstChild(); !child.isNull(); child = child.nextSibling()) {
            qCDebug(vdMarentaLog).noquote() << QStringLiteral("childName : \"%1\"").arg(child.nodeName());
            const QDomElement entry = child.toElement();
            if (entry.hasAttribute(role) && entry.hasAttribute(color)) {
                QColor value;
                value.setNamedColor(entry.attribute(color));
                // A role that occurs again replaces the earlier colour, also when the new text is
                // no valid colour name.
                myColors[entry.attribute(role)] = value;
            } else if (entry.hasAttribute(role)) {
                for (QDomNode gradient = entry.firstChild(); !gradient.isNull(); gradient = gradient.nextSibling()) {
                    if (gradient.nodeName() == QLatin1String("gradient"))
                        myGradients[entry.attribute(role)] = readGradient(gradient.toElement());
                }
            }
        }
    }
}

QColor VDPhotoToolConfig::adornerColor()
{
    // For a role that is not there, operator[] inserts an invalid colour into the map, so the
    // lookup can change the object and cannot be const. The two getters below work the same way.
    return myColors[QStringLiteral("adorner-handle")];
}

QColor VDPhotoToolConfig::rectangleColor()
{
    return myColors[QStringLiteral("highlight")];
}

QLinearGradient VDPhotoToolConfig::navbarBackgroundGradient()
{
    return myGradients[QStringLiteral("marenta-navbar-background")];
}

QMultiMap<QString, QLocale::Language> VDPhotoToolConfig::readLanguageMapXML()
{
    return RVTranslationInit::readLanguageMapXML();
}

void VDPhotoToolConfig::createVelisaImagePath()
{
    const QDir temp(QDir::tempPath());
    const QString folder = QStringLiteral("MarentaBilder");
    // A folder left by an earlier run is used again, with whatever it contains.
    if (!temp.exists(folder))
        temp.mkdir(folder);
    myVelarraImagePath = temp.absoluteFilePath(folder);
    qCDebug(vdMarentaLog).noquote() << QStringLiteral("myVelarraImagePath : \"%1\"").arg(myVelarraImagePath);
}

QString VDPhotoToolConfig::findSystemPicturesHome()
{
    return RVPlatformIndependent::instance()->findSystemPicturesHome();
}

// Unrelated to the folder made by createVelisaImagePath(): the directory layout works this path
// out from the list name, so that call is not needed first.
QString VDPhotoToolConfig::velisaImagePath() const
{
    return RVDirectoryConfig::instance()->stringListFilePath(QStringLiteral("meineVorgemerktenFotos"));
}

QString VDPhotoToolConfig::startFileNameWithPath() const
{
    // The result is never empty: with no directory set, a.jpg gives "/a.jpg". To learn whether a
    // start file was given, test startFileName() instead.
    const QString path = myStartDirectory + QLatin1Char('/') + myStartFileName;
    qCDebug(vdMarentaLog).noquote() << QStringLiteral("startFileNameWithPath() : \"%1\"").arg(path);
    return path;
}
