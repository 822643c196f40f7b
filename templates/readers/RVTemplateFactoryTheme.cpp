/*
 * Reads a theme's "content" element into page templates, working from the outside in. The theme
 * ids and the category are read once per content element. Product group, thumbnail, name and path
 * prefix are read once per book version. These shared values are passed down as arguments to
 * parseTemplate, which adds what the single page element says. Since nothing is stored in the
 * reader between calls, each step depends only on its arguments. The resulting templates are raw
 * pointers that travel back up in the returned lists.
 */
#include "templates/readers/RVTemplateFactoryTheme.h"

#include "productproperties/pages/RVPageConstraint.h"
#include "templates/model/RVTemplate.h"
#include "templates/readers/RVXMLParserTemplate.h"

namespace {
const QString DEFAULT_THEME = QStringLiteral("normal");
const QString DEFAULT_THUMBNAIL = QStringLiteral("unbekannt.png");
const QString DEFAULT_PRICE_CLASS = QStringLiteral("00");
const QString DEFAULT_JIG_TYPE = QStringLiteral("content");
// Page type of cover pages; parseTemplate gives the other pages PAGE_TYPE_NORMAL.
const RVPageTypeEnum COVER_PAGES = RVPageTypeEnum(69455);

// Product range data: a book version for the first code also serves the second.
const struct
{
    const char *myCode;
    const char *myCompanion;
} BOOK_COMPANIONS[] = {{"ALB6", "ALB13"}, {"ALB7", "ALB14"}, {"ALB8", "ALB15"}};

/// The ids of a comma list, each trimmed.
QString themeIds(const QString &theList)
{
    // SkipEmptyParts drops the gaps left by doubled or trailing commas: "a, b,,c" becomes "a,b,c".
    QStringList ids = theList.split(QLatin1Char(','), Qt::SkipEmptyParts);
    // The loop variable is a reference so that the trimmed text lands in the list itself.
    for (QString &id : ids)
        id = id.trimmed();
    return ids.join(QLatin1Char(','));
}

// A missing child yields a null element, whose text is empty, so callers need no check of their
// own.
QString childText(const QDomElement &theElement, const QString &theTag)
{
    return theElement.firstChildElement(theTag).text();
}
} // namespace

RVTemplateFactoryTheme::~RVTemplateFactoryTheme() = default;

RVTemplateFactoryTheme *RVTemplateFactoryTheme::instance()
{
    // Built on the first call; the language guarantees one initialisation even when several
    // threads arrive together. The object is static, so callers must not delete the pointer.
    static RVTemplateFactoryTheme theInstance;
    return &theInstance;
}

RVTemplateList RVTemplateFactoryTheme::buildTemplates(const QDomElement &theContent) const
{
    const RVThemeList themes(themeIds(attribute(theContent, QStringLiteral("theme_id"), DEFAULT_THEME)));
    const QString category = childText(theContent, wordCategory);
    RVTemplateList templates;
    // Only direct children named "bookversion" are visited; other elements between them are
    // skipped, and without any the list stays empty.
    for (QDomElement version = theContent.firstChildElement(QStringLiteral("bookversion")); !version.isNull();
         version = version.nextSiblingElement(QStringLiteral("bookversion")))
        templates.append(parseBookVersion(version, themes, category));
    return templates;
}

RVTemplateList RVTemplateFactoryTheme::parseBookVersion(const QDomElement &theBookVersion, const RVThemeList &theThemes,
                                                        const QString &theCategory) const
{
    // Built once and handed to each page, so that all pages of the version carry the same products
    // and themes.
    const RVProductContextsGroup group(createBookTypeList(theBookVersion), theThemes);
    const QString thumbnail = readThumbnailFile(theBookVersion);
    const QString name = childText(theBookVersion, wordDescription);
    const QString pathPrefix = relativeFileName(theBookVersion.attribute(QStringLiteral("pathprefix")), theBookVersion);
    RVTemplateList templates;
    // Without a "templates" child this is a null element, the loop below does not run, and the
    // result is an empty list.
    const QDomElement pages = theBookVersion.firstChildElement(QStringLiteral("templates"));
    for (QDomElement page = pages.firstChildElement(wordTemplate); !page.isNull();
         page = page.nextSiblingElement(wordTemplate)) {
        RVTemplate *created = parseTemplate(page, group, theCategory, thumbnail, name, pathPrefix);
        // The link is made before the append, while last() is still the previous page. For pages
        // A, B and C this calls A with B, then B with C; after the append, last() would be the new
        // page itself.
        if (!templates.isEmpty())
            templates.last()->concatinate(created);
        templates.append(created);
    }
    return templates;
}

RVTemplate *RVTemplateFactoryTheme::parseTemplate(const QDomElement &theElement, const RVProductContextsGroup &theGroup,
                                                  const QString &theCategory, const QString &theThumbnail,
                                                  const QString &theName, const QString &thePathPrefix) const
{
    // Nothing here keeps this pointer; ownership passes to the caller with the return value.
    auto *created = new RVTemplate();
    created->setName(theName);
    created->setProductContextGroup(theGroup);
    const QDomNamedNodeMap attributes = theElement.attributes();
    created->setDesignElementID(intAttribute(attributes, wordDesignElementId, 0));
    created->setJigType(EnumHelper::decodeJigType(attribute(attributes, wordDesignElementType, DEFAULT_JIG_TYPE)));
    RVThematicCategorySet categories;
    categories.insert(RVThematicCategory(theCategory, QString()));
    created->setThematicCategories(categories, CATEGORY_TYPE_THEMATIC);
    created->setCenterBackgroundIfOnSinglePage(false);
    created->setTemplateLayerType(RVXMLParserTemplate::templateContentType(theElement));
    created->setStayOnPage(RVXMLParserTemplate::stayOnPage(theElement));
    created->setTemplateImageSize(RVXMLParserTemplate::templateImageSize(theElement));
    // Theme pages are locked unless the element says otherwise, whereas RVTemplateFactoryXML
    // passes false as its default.
    created->setLocksLayout(boolAttribute(attributes, wordIsLocked, true));
    const RVPageType pageType(RVXMLParserTemplate::isCover(theElement) ? COVER_PAGES : PAGE_TYPE_NORMAL);
    created->setPageConstraint(RVPageConstraint(pageType, RVXMLParserTemplate::pageAligment(theElement)));

    // Must stay a reference: the setters below have to write into the template's own file info,
    // and a copy would lose them.
    RVTemplateFileInfo &parts = created->fileParts();
    parts.setType(FileInfoTypeTheme);
    // Already resolved by readThumbnailFile, so it is passed on unchanged, unlike the image and
    // PDF names below.
    parts.setThumbnailFile(theThumbnail, false);
    parts.setImagePathPrefix(thePathPrefix);
    parts.setImageFile(relativeFileName(childText(theElement, QStringLiteral("imagename")), theElement));
    parts.setPDFFile(relativeFileName(childText(theElement, QStringLiteral("pdfname")), theElement));
    // The price class is a folder of the theme's files, too.
    const RVPriceClass priceClass = RVXMLParserTemplate::templatePriceClass(
        theElement.firstChildElement(wordPriceClass), RVPriceClass(DEFAULT_PRICE_CLASS));
    created->setPriceClass(RVPriceClass(relativeFileName(priceClass.toString(), theElement)));
    const QDomElement layout = theElement.firstChildElement(wordLayout);
    // Without a "layout" child the template keeps the area definitions it was constructed with.
    if (!layout.isNull())
        created->setAreaDefinitions(RVXMLParserTemplate::readAreas(layout, false));
    return created;
}

RVProductTypeList RVTemplateFactoryTheme::createBookTypeList(const QDomElement &theBookVersion) const
{
    RVProductTypeList types =
        RVXMLParserTemplate::readProductTypes(theBookVersion.firstChildElement(QStringLiteral("booktypes")));
    // The lookups use this copy, so only codes from the file pull in a companion, not those
    // appended by the loop. A file with ALB6 and ALB8 gives ALB6, ALB8, ALB13, ALB15.
    const RVProductTypeList read = types;
    for (const auto &pair : BOOK_COMPANIONS) {
        if (read.contains(RVProductType(QLatin1String(pair.myCode))))
            types.append(RVProductType(QLatin1String(pair.myCompanion)));
    }
    return types;
}

QString RVTemplateFactoryTheme::readThumbnailFile(const QDomElement &theBookVersion) const
{
    const QDomElement thumbnail = theBookVersion.firstChildElement(QStringLiteral("thumbnail"));
    // Only a missing element leads to the default, which is returned as it stands, without passing
    // through relativeFileName.
    if (thumbnail.isNull())
        return DEFAULT_THUMBNAIL;
    return relativeFileName(thumbnail.attribute(wordFilename), thumbnail);
}
