#pragma once

#include "productproperties/themes/RVThemeConfig.h"
#include "rvproductproperties_export.h"

#include <QSharedDataPointer>

/*
 * A design theme: a cheap handle on immutable shared data. Equality compares the data but
 * not the allowed product types; the hash is that of the id. A theme whose expiry date is
 * invalid counts as expired, so broken theme data is never offered.
 */
class RVPRODUCTPROPERTIES_EXPORT RVTheme
{
public:
    RVTheme();
    RVTheme(const QString &theId, const RVProductGroup &theProductGroup, const QString &theDescription,
            const QDateTime &theExpiryDate, const QImage &theThumbnail, const RVKeyAccountNumberList &theKeyAccounts,
            const QColor &theTitleBackgroundColor, const RVThemeLogos &theLogos, bool theUseSpineText,
            bool theCanMoveContent, bool theNoCoverAtStartup, bool theCanUseNormalBackgrounds,
            bool theCanUseCustomBackgrounds, const RVDefaultThematicCategories &theDefaultCategories,
            bool theUseSpineLogo, const RVEmptyMeansAllSet<RVProductType> &theAllowedProductTypes);
    RVTheme(const RVTheme &theOther);
    RVTheme &operator=(const RVTheme &theOther);
    virtual ~RVTheme();

    /// A copy of the void theme: id "unbekannt", invalid.
    static RVTheme voidTheme();

    const QString &id() const { return d->id(); }
    const QString &description() const { return d->description(); }
    const QImage &thumbnail() const { return d->thumbnail(); }
    const QDateTime &expiryDate() const { return d->expiryDate(); }
    const RVKeyAccountNumberList &keyAccounts() const { return d->keyAccounts(); }
    const QColor &titleBackgroundColor() const { return d->titleBackgroundColor(); }
    const RVEmptyMeansAllSet<RVProductType> &allowedProductTypes() const { return d->allowedProductTypes(); }
    const RVProductGroup &productGroup() const { return d->productGroup(); }

    bool isValid() const { return d->productGroup().isValid(); }
    bool isDefaultTheme() const;
    bool isVDDesignStyleDialogTabFrame() const { return isDefaultTheme(); }
    bool isThemeWithContent() const { return !isDefaultTheme(); }

    bool useSpineText() const { return d->useSpineText(); }
    bool useSpineLogo() const { return d->useSpineLogo(); }
    bool canMoveContent() const { return d->canMoveContent(); }
    bool noCoverAtStartup() const { return d->noCoverAtStartup(); }
    bool coverAtStartup() const { return !noCoverAtStartup(); }
    bool canUseNormalBackgrounds() const { return d->canUseNormalBackgrounds(); }
    bool canUseCustomBackgrounds() const { return d->canUseCustomBackgrounds(); }
    bool canUseNormalLayouts() const { return false; }

    bool isExpired() const;
    bool isValidForKeyAccount(int theKeyAccount) const { return d->keyAccounts().contains(theKeyAccount); }
    /// "yyyy-MM-dd", as the order text carries it.
    QString expiryDayToOrderTxt() const;

    QImage rumaLogo(const RVProductType &theType) const;
    bool mustPaintRuMaLogo(const RVProductType &theType) const { return d->logos().contains(theType.type()); }

    RVThematicCategory defaultCategory(RVJigType theType) const { return d->defaultCategories().value(theType); }
    RVThematicCategory defaultBackgroundCategory() const { return defaultCategory(JIG_TYPE_BACKGROUND); }
    RVThematicCategory defaultClipartategory() const { return defaultCategory(JIG_TYPE_CLIPART); }
    RVThematicCategory defaultContentCategory() const { return defaultCategory(JIG_TYPE_CONTENT); }
    RVThematicCategory defaultFadingCategory() const { return defaultCategory(JIG_TYPE_MASK); }
    RVThematicCategory defaultFrameCategory() const { return defaultCategory(JIG_TYPE_FRAME); }

    bool operator==(const RVTheme &theOther) const;
    bool operator!=(const RVTheme &theOther) const { return !(*this == theOther); }

private:
    QSharedDataPointer<const RVThemeConfig> d;
};

inline uint qHash(const RVTheme &theTheme, uint theSeed = 0)
{
    return qHash(theTheme.id(), theSeed);
}
