/*
 * Generates one small CSS text per custom card colour and serves it by sheet id. The constructor
 * fills the hash from the colour configuration's singleton, which is thereby created first if
 * needed.
 */
#include "xml/css/RVDefaultCssSheetFactory.h"

#include "xml/css/RVCustomCardColorConfig.h"

RVDefaultCssSheetFactory::RVDefaultCssSheetFactory()
    : myColors(RVCustomCardColorConfig::instance()->colors())
{
    buildCustomColorSheets(myColors);
}

RVDefaultCssSheetFactory *RVDefaultCssSheetFactory::instance()
{
    static RVDefaultCssSheetFactory *theInstance = new RVDefaultCssSheetFactory;
    return theInstance;
}

bool RVDefaultCssSheetFactory::cssAvailable(const RVCssSheetId &theId) const
{
    return mySheets.contains(theId);
}

QString RVDefaultCssSheetFactory::cssString(const RVCssSheetId &theId) const
{
    return mySheets.value(theId);
}

void RVDefaultCssSheetFactory::buildCustomColorSheets(const RVColorList &theColors)
{
    for (const RVColor &color : theColors) {
        const QString name = color.color().name();
        // The key comes from the configuration's own sheetId, so an id taken from its title map is
        // found here; a repeated colour just overwrites its identical text.
        mySheets.insert(RVCustomCardColorConfig::sheetId(name), QStringLiteral("rect{fill: %1;}").arg(name));
    }
}
