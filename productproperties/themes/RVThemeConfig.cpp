#include "productproperties/themes/RVThemeConfig.h"

RVThemeConfig::RVThemeConfig()
    : myId(QStringLiteral("unbekannt"))
    , myDescription(QStringLiteral("unbekannt"))
{
}

RVThemeConfig::RVThemeConfig(const QString &theId, const RVProductGroup &theProductGroup, const QString &theDescription,
                             const QDateTime &theExpiryDate, const QImage &theThumbnail,
                             const RVKeyAccountNumberList &theKeyAccounts, const QColor &theTitleBackgroundColor,
                             const RVThemeLogos &theLogos,
                             const RVEmptyMeansAllSet<RVProductType> &theAllowedProductTypes, bool theUseSpineText,
                             bool theCanMoveContent, bool theNoCoverAtStartup, bool theCanUseNormalBackgrounds,
                             bool theCanUseCustomBackgrounds, const RVDefaultThematicCategories &theDefaultCategories,
                             bool theUseSpineLogo)
    : myId(theId)
    , myProductGroup(theProductGroup)
    , myExpiryDate(theExpiryDate)
    , myDescription(theDescription)
    , myThumbnail(theThumbnail)
    , myKeyAccounts(theKeyAccounts)
    , myTitleBackgroundColor(theTitleBackgroundColor)
    , myLogos(theLogos)
    , myUseSpineText(theUseSpineText)
    , myUseSpineLogo(theUseSpineLogo)
    , myCanMoveContent(theCanMoveContent)
    , myNoCoverAtStartup(theNoCoverAtStartup)
    , myCanUseNormalBackgrounds(theCanUseNormalBackgrounds)
    , myCanUseCustomBackgrounds(theCanUseCustomBackgrounds)
    , myDefaultCategories(theDefaultCategories)
    , myAllowedProductTypes(theAllowedProductTypes)
{
}

RVThemeConfig::~RVThemeConfig() = default;

bool RVThemeConfig::hasEqualContent(const RVThemeConfig &theOther) const
{
    return myId == theOther.myId && myProductGroup.value() == theOther.myProductGroup.value() &&
        myExpiryDate == theOther.myExpiryDate && myDescription == theOther.myDescription &&
        myThumbnail == theOther.myThumbnail && myKeyAccounts == theOther.myKeyAccounts &&
        myTitleBackgroundColor == theOther.myTitleBackgroundColor && myLogos == theOther.myLogos &&
        myUseSpineText == theOther.myUseSpineText && myUseSpineLogo == theOther.myUseSpineLogo &&
        myCanMoveContent == theOther.myCanMoveContent && myNoCoverAtStartup == theOther.myNoCoverAtStartup &&
        myCanUseNormalBackgrounds == theOther.myCanUseNormalBackgrounds &&
        myCanUseCustomBackgrounds == theOther.myCanUseCustomBackgrounds &&
        myDefaultCategories == theOther.myDefaultCategories;
}
