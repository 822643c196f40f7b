#pragma once

#include "enums/RVJigType.h"
#include "enums/RVProductTypeEnum.h"
#include "productbase/types/RVEmptyMeansAllSet.h"
#include "productbase/types/RVProductGroup.h"
#include "productbase/types/RVProductType.h"
#include "productproperties/themes/RVThematicCategory.h"
#include "rvproductproperties_export.h"

#include <QColor>
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSharedData>
#include <QSize>
#include <QString>

using RVKeyAccountNumberList = QList<int>;
/// By product type value: the logo image and the size it is printed at.
using RVThemeLogos = QMap<RVProductTypeEnum, QPair<QImage, QSize>>;
using RVDefaultThematicCategories = QHash<RVJigType, RVThematicCategory>;

/*
 * The data of one design theme, shared by every RVTheme handle on it and never changed
 * after construction, so handles may be read from any thread.
 */
class RVPRODUCTPROPERTIES_EXPORT RVThemeConfig : public QSharedData
{
public:
    /// The void theme's data: "unbekannt", no product group, may use normal backgrounds.
    RVThemeConfig();
    RVThemeConfig(const QString &theId, const RVProductGroup &theProductGroup, const QString &theDescription,
                  const QDateTime &theExpiryDate, const QImage &theThumbnail,
                  const RVKeyAccountNumberList &theKeyAccounts, const QColor &theTitleBackgroundColor,
                  const RVThemeLogos &theLogos, const RVEmptyMeansAllSet<RVProductType> &theAllowedProductTypes,
                  bool theUseSpineText, bool theCanMoveContent, bool theNoCoverAtStartup,
                  bool theCanUseNormalBackgrounds, bool theCanUseCustomBackgrounds,
                  const RVDefaultThematicCategories &theDefaultCategories, bool theUseSpineLogo);
    virtual ~RVThemeConfig();

    const QString &id() const { return myId; }
    const RVProductGroup &productGroup() const { return myProductGroup; }
    const QDateTime &expiryDate() const { return myExpiryDate; }
    const QString &description() const { return myDescription; }
    const QImage &thumbnail() const { return myThumbnail; }
    const RVKeyAccountNumberList &keyAccounts() const { return myKeyAccounts; }
    const QColor &titleBackgroundColor() const { return myTitleBackgroundColor; }
    const RVThemeLogos &logos() const { return myLogos; }
    bool useSpineText() const { return myUseSpineText; }
    bool useSpineLogo() const { return myUseSpineLogo; }
    bool canMoveContent() const { return myCanMoveContent; }
    bool noCoverAtStartup() const { return myNoCoverAtStartup; }
    bool canUseNormalBackgrounds() const { return myCanUseNormalBackgrounds; }
    bool canUseCustomBackgrounds() const { return myCanUseCustomBackgrounds; }
    const RVDefaultThematicCategories &defaultCategories() const { return myDefaultCategories; }
    const RVEmptyMeansAllSet<RVProductType> &allowedProductTypes() const { return myAllowedProductTypes; }

    /// Every field but the allowed product types.
    bool hasEqualContent(const RVThemeConfig &theOther) const;

private:
    QString myId;
    RVProductGroup myProductGroup;
    QDateTime myExpiryDate;
    QString myDescription;
    QImage myThumbnail;
    RVKeyAccountNumberList myKeyAccounts;
    QColor myTitleBackgroundColor;
    RVThemeLogos myLogos;
    bool myUseSpineText = false;
    bool myUseSpineLogo = false;
    bool myCanMoveContent = false;
    bool myNoCoverAtStartup = false;
    bool myCanUseNormalBackgrounds = true;
    bool myCanUseCustomBackgrounds = false;
    RVDefaultThematicCategories myDefaultCategories;
    RVEmptyMeansAllSet<RVProductType> myAllowedProductTypes;
};
