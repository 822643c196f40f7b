/*
 * Supplies the list of custom card colours and the sheet titles derived from it. The constructor
 * takes the colours from the loaded XML document or, without one, from a fixed table, then turns
 * them into a title-to-id map; both results are stored and the getters hand them out. sheetTitle
 * and sheetId are the one place where the naming is defined, so code that generates the sheets has
 * to build its keys through them.
 */
#include "xml/css/RVCustomCardColorConfig.h"

#include "xml/dom/RVXMLParser.h"

RVCustomCardColorConfig::RVCustomCardColorConfig()
    : RVXMLConfig(QStringLiteral("customCardColorConfig.xml"))
{
    // Only a null document element selects the built-in colours; a loaded document without colour
    // entries gives an empty list. The colours must be set first, because the sheets are derived
    // from them.
    myColors = documentElement().isNull() ? defaultColors() : parseColors();
    myCssSheets = colorsToCssSheets(myColors);
}

RVCustomCardColorConfig *RVCustomCardColorConfig::instance()
{
    static RVCustomCardColorConfig *theInstance = new RVCustomCardColorConfig;
    return theInstance;
}

RVColorList RVCustomCardColorConfig::colors() const
{
    return myColors;
}

RVCssSheetTitleIdMap RVCustomCardColorConfig::cssSheets() const
{
    return myCssSheets;
}

RVColorList RVCustomCardColorConfig::parseColors() const
{
    RVColorList colors;
    const QDomElement list = findDomElement(QStringLiteral("colors"));
    for (QDomElement entry = list.firstChildElement(QStringLiteral("color")); !entry.isNull();
         entry = entry.nextSiblingElement()) {
        const QColor color = RVXMLParser::colorAttribute(entry, QStringLiteral("color"), QColor());
        colors.append(RVColor(color, RVXMLParser::attribute(entry, QStringLiteral("name"), QString())));
    }
    return colors;
}

RVCssSheetTitleIdMap RVCustomCardColorConfig::colorsToCssSheets(const RVColorList &theColors) const
{
    RVCssSheetTitleIdMap map;
    for (const RVColor &color : theColors) {
        // QColor::name() leaves out the alpha channel, so colours that differ only in alpha share
        // one title, and the map keeps a single entry for them.
        const QString name = color.color().name();
        map.insert(sheetTitle(name), sheetId(name));
    }
    return map;
}

RVColorList RVCustomCardColorConfig::defaultColors()
{
    static const char *const names[] = {"#ffffff", "#000000", "#bbbbbb", "#666666", "#ffffe5", "#fede31", "#fff596",
                                        "#d9be63", "#f2e6cc", "#dfd2a6", "#e4edc2", "#72b54e", "#b2cb4b", "#8fa74f",
                                        "#d6e5e2", "#aabb91", "#a3d3c5", "#75c3b6", "#98afd8", "#5f60b0", "#c6d5ea",
                                        "#d8d0ff", "#d1bfe7", "#b689a8", "#f7c3d9", "#fcabe5", "#e0a3a0", "#d57c74",
                                        "#fcbc7c", "#cf8a4f", "#fca404", "#e63a3a"};
    RVColorList colors;
    for (const char *name : names)
        colors.append(RVColor(QColor(QLatin1String(name))));
    return colors;
}

QString RVCustomCardColorConfig::sheetTitle(const QString &theColorName)
{
    return QStringLiteral("customColor") + theColorName;
}

RVCssSheetId RVCustomCardColorConfig::sheetId(const QString &theColorName)
{
    // Built on sheetTitle so that title and id cannot drift apart: "#e63a3a" gives
    // "customColor#e63a3a" and then "customColor#e63a3a.css".
    return sheetTitle(theColorName) + QStringLiteral(".css");
}
