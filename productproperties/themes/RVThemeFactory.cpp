#include "productproperties/themes/RVThemeFactory.h"

#include "core/config/RVDirectoryConfig.h"
#include "core/config/RVXMLLoader.h"
#include "core/files/RVFileHandler.h"
#include "core/geometry/RVPixelBudget.h"
#include "productproperties/log/RVProductPropertiesLog.h"
#include "xml/dom/RVDesignContentPath.h"
#include "xml/dom/RVPictureFile.h"
#include "xml/dom/RVXMLParser.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>

#include <functional>

namespace {

const QString DEFAULT_THEME_ID = QStringLiteral("normal");
const QString UNKNOWN = QStringLiteral("unbekannt");
const QString DEFAULT_EXPIRY = QStringLiteral("197612302359");
const int DEFAULT_LOGO_WIDTH = 1140;
const int DEFAULT_LOGO_HEIGHT = 160;
// Thumbnails and logos are small; a theme file must not make us decode a huge image.
const qint64 MAX_IMAGE_PIXELS = 4096 * 4096;

struct CategoryAttribute
{
    const char *name;
    RVJigType type;
};

const CategoryAttribute CATEGORY_ATTRIBUTES[] = {{"background", JIG_TYPE_BACKGROUND}, {"clipart", JIG_TYPE_CLIPART},
                                                 {"fading", JIG_TYPE_MASK},           {"content", JIG_TYPE_CONTENT},
                                                 {"frame", JIG_TYPE_FRAME},           {"layout", JIG_TYPE_LAYOUT}};

bool boolOf(const QDomElement &theElement, const char *theName, bool theDefault)
{
    return RVXMLParser::boolAttribute(theElement, QLatin1String(theName), theDefault);
}

} // namespace

/*
 * The thumbnails and logos that one list of themes decodes: each file once, however many
 * themes name it, and all of them together within the pixel budget of one picture.
 */
class RVThemeFactory::Pictures
{
public:
    QImage read(const QString &thePath)
    {
        const auto known = myDecoded.constFind(thePath);
        if (known != myDecoded.constEnd())
            return *known;
        const QImage image = readBounded(thePath);
        myDecoded.insert(thePath, image);
        return image;
    }

private:
    QImage readBounded(const QString &thePath)
    {
        RVRegularFile file;
        if (!RVFileHandler::openRegularFile(thePath, &file))
            return QImage();
        QImageReader reader(&file);
        // Qt's reader takes a drawing by its content whatever its name.
        if (!RVPictureFile::isPhotoFormat(reader.format())) {
            qCWarning(rvProductPropertiesLog) << "RVThemeFactory: theme image is no photo:" << thePath;
            return QImage();
        }
        const QSize size = reader.size();
        if (!size.isValid())
            return QImage();
        if (qint64(size.width()) * size.height() > MAX_IMAGE_PIXELS) {
            qCWarning(rvProductPropertiesLog) << "RVThemeFactory: theme image too large:" << thePath << size;
            return QImage();
        }
        if (!myTotal.take(size)) {
            qCWarning(rvProductPropertiesLog)
                << "RVThemeFactory: theme images of the list past the pixel budget:" << thePath << size;
            return QImage();
        }
        return reader.read();
    }

    QHash<QString, QImage> myDecoded;
    RVPixelBudget::Total myTotal;
};

namespace {

/*
 * The image a theme file names, looked up under its name as written, then lower-cased
 * (files that rely on the lower-casing keep working on case-sensitive file systems).
 * theLocate gives the absolute path of a name; theInside says whether a path may be read.
 * A name that is absolute or leads outside gives a null image and one warning.
 */
QImage loadNamedImage(const QString &theName, const std::function<QString(const QString &)> &theLocate,
                      const std::function<bool(const QString &)> &theInside, RVThemeFactory::Pictures *thePictures)
{
    if (theName.isEmpty())
        return QImage();
    if (!QDir::isRelativePath(theName)) {
        qCWarning(rvProductPropertiesLog) << "RVThemeFactory: theme image with an absolute path refused:" << theName;
        return QImage();
    }
    QStringList candidates {theName};
    if (theName.toLower() != theName)
        candidates.append(theName.toLower());
    for (const QString &candidate : candidates) {
        const QString path = theLocate(candidate);
        if (!theInside(path)) {
            qCWarning(rvProductPropertiesLog) << "RVThemeFactory: theme image outside its folders refused:" << theName;
            return QImage();
        }
        if (QFileInfo(path).isFile())
            return thePictures->read(path);
    }
    return QImage();
}

QImage loadThumbnail(const QString &theName, const QDir &theFolder, RVThemeFactory::Pictures *thePictures)
{
    return loadNamedImage(
        theName, [&theFolder](const QString &theCandidate) { return theFolder.absoluteFilePath(theCandidate); },
        [](const QString &thePath) { return RVDesignContentPath::contains(thePath); }, thePictures);
}

QImage loadLogo(const QString &theName, RVThemeFactory::Pictures *thePictures)
{
    RVDirectoryConfig *config = RVDirectoryConfig::instance();
    return loadNamedImage(
        theName, [config](const QString &theCandidate) { return config->resource(theCandidate, false); },
        [config](const QString &thePath) { return config->isInResourceDirs(thePath); }, thePictures);
}

RVKeyAccountNumberList readKeyAccounts(const QDomElement &theElement)
{
    RVKeyAccountNumberList numbers;
    for (QDomElement child = theElement.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        numbers.append(child.text().trimmed().toInt());
    return numbers;
}

RVEmptyMeansAllSet<RVProductType> readAllowedProductTypes(const QDomElement &theElement)
{
    RVEmptyMeansAllSet<RVProductType> types;
    for (QDomElement child = theElement.firstChildElement(QStringLiteral("product")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("product"))) {
        const RVProductType type(child.text());
        if (type.type() != PRODUCT_TYPE_UNKNOWN)
            types.insert(type);
    }
    return types;
}

RVThemeLogos readLogos(const QDomElement &theElement, RVThemeFactory::Pictures *thePictures)
{
    RVThemeLogos logos;
    for (QDomElement logo = theElement.firstChildElement(); !logo.isNull(); logo = logo.nextSiblingElement()) {
        const QString fileName = RVXMLParser::attribute(logo, QStringLiteral("filename"), QString());
        const RVProductType type(RVXMLParser::attribute(logo, QStringLiteral("booktype"), QString()).toUpper());
        const QSize size(RVXMLParser::intAttribute(logo, QStringLiteral("width"), DEFAULT_LOGO_WIDTH),
                         RVXMLParser::intAttribute(logo, QStringLiteral("height"), DEFAULT_LOGO_HEIGHT));
        logos.insert(type.type(), qMakePair(loadLogo(fileName, thePictures), size));
    }
    return logos;
}

RVDefaultThematicCategories readDefaultCategories(const QDomElement &theElement)
{
    RVDefaultThematicCategories categories;
    for (const CategoryAttribute &attribute : CATEGORY_ATTRIBUTES) {
        const QString name = RVXMLParser::attribute(theElement, QLatin1String(attribute.name), QString());
        categories.insert(attribute.type, RVThematicCategory(name, QString()));
    }
    return categories;
}

} // namespace

RVThemeFactory *RVThemeFactory::instance()
{
    // Never deleted: themes hold images, which must not outlive the application's end.
    static RVThemeFactory *const theFactory = new RVThemeFactory;
    return theFactory;
}

RVThemeFactory::RVThemeFactory()
    : myDefaultTheme(RVTheme::voidTheme())
{
    init();
}

RVThemeList RVThemeFactory::findThemes(const QStringList &theIds) const
{
    RVThemeList themes;
    for (const QString &id : theIds) {
        const auto found = myThemesById.constFind(id);
        if (found != myThemesById.constEnd())
            themes.append(found.value());
    }
    return themes;
}

RVThemeList RVThemeFactory::findThemes(const QString &theIds) const
{
    return findThemes(theIds.split(QLatin1Char(','), Qt::SkipEmptyParts));
}

void RVThemeFactory::init()
{
    const QDir folder = RVDirectoryConfig::instance()->tavelloThemesDirectory(false);
    qCDebug(rvProductPropertiesLog)
        << QStringLiteral("RVThemeFactory::init() directory: %1").arg(folder.absolutePath());
    myThemeList = loadThemeList(folder);
    for (const RVTheme &theme : qAsConst(myThemeList)) {
        if (theme.id().compare(DEFAULT_THEME_ID, Qt::CaseInsensitive) == 0) {
            myDefaultTheme = theme;
            break;
        }
    }
    if (!myDefaultTheme.isValid())
        myDefaultTheme = myThemeList.isEmpty() ? RVTheme::voidTheme() : myThemeList.first();
}

RVThemeList RVThemeFactory::loadThemeList(const QDir &theFolder)
{
    RVThemeList result;
    myErrorString.clear();
    Pictures pictures;
    const QFileInfoList files = theFolder.entryInfoList({QStringLiteral("*.XML"), QStringLiteral("*.xml")},
                                                        QDir::Files | QDir::Readable, QDir::Unsorted);
    for (const QFileInfo &file : files) {
        const QDomElement root = RVXMLLoader::loadDocumentElement(file);
        if (root.isNull() || root.tagName().toLower() != QLatin1String("themes")) {
            qCWarning(rvProductPropertiesLog)
                << QStringLiteral("RVThemeFactory::loadThemeList Could not open config file: %2/%1")
                       .arg(file.absoluteFilePath(), QDir::currentPath());
            continue;
        }
        qCDebug(rvProductPropertiesLog) << "RVThemeFactory::loadThemeList()" << root.childNodes().count();
        int entries = 0;
        for (QDomElement entry = root.firstChildElement(); !entry.isNull(); entry = entry.nextSiblingElement())
            ++entries;
        if (result.size() + entries > ourMaximumThemes) {
            myErrorString = QStringLiteral("The theme file %1 is not read: the themes would be more than %2.")
                                .arg(file.absoluteFilePath())
                                .arg(ourMaximumThemes);
            qCWarning(rvProductPropertiesLog).noquote() << myErrorString;
            continue;
        }
        for (QDomElement entry = root.firstChildElement(); !entry.isNull(); entry = entry.nextSiblingElement()) {
            const RVTheme theme = readTheme(entry, theFolder, &pictures);
            result.append(theme);
            myThemesById.insert(theme.id(), theme);
            if (theme.canUseNormalBackgrounds() || theme.isDefaultTheme())
                myNormalBackgroundThemes.append(theme);
            if (theme.canUseNormalLayouts() || theme.isDefaultTheme())
                myNormalLayoutThemes.append(theme);
        }
    }
    myNormalBackgroundThemes.normalize();
    myNormalLayoutThemes.normalize();
    return result;
}

RVTheme RVThemeFactory::readTheme(const QDomElement &theEntry, const QDir &theFolder, Pictures *thePictures) const
{
    const QString id = RVXMLParser::attribute(theEntry, QStringLiteral("id"), UNKNOWN).toLower();
    const RVProductGroup group(RVXMLParser::attribute(theEntry, QStringLiteral("producttype"), QString()));
    const QDateTime expiry = RVXMLParser::dateTimeAttribute(theEntry, QStringLiteral("expiry"), DEFAULT_EXPIRY);
    const QImage thumbnail =
        loadThumbnail(RVXMLParser::attribute(theEntry, QStringLiteral("thumbnail"), QString()), theFolder, thePictures);

    const QDomElement description = theEntry.firstChildElement(QStringLiteral("description"));
    const QDomElement titlePage = theEntry.firstChildElement(QStringLiteral("titlepage"));
    const QDomElement content = theEntry.firstChildElement(QStringLiteral("content"));
    QColor titleColor;
    if (titlePage.hasAttribute(QStringLiteral("bgcolor")))
        titleColor.setNamedColor(titlePage.attribute(QStringLiteral("bgcolor")));

    return RVTheme(id, group, description.isNull() ? UNKNOWN : description.text(), expiry, thumbnail,
                   readKeyAccounts(theEntry.firstChildElement(QStringLiteral("keyaccounts"))), titleColor,
                   readLogos(theEntry.firstChildElement(QStringLiteral("logos")), thePictures),
                   boolOf(theEntry.firstChildElement(QStringLiteral("spinetext")), "use", false),
                   boolOf(content, "movable", false), boolOf(content, "noCoverAtStartup", false),
                   boolOf(content, "normalBackgrounds", true), boolOf(content, "customBackgrounds", false),
                   readDefaultCategories(theEntry.firstChildElement(QStringLiteral("defaultcategories"))),
                   boolOf(theEntry.firstChildElement(QStringLiteral("spinelogo")), "use", true),
                   readAllowedProductTypes(theEntry.firstChildElement(QStringLiteral("products"))));
}
