#include "productproperties/themes/RVTheme.h"

namespace {

const QString DEFAULT_THEME_ID = QStringLiteral("normal");

} // namespace

RVTheme::RVTheme()
    : d(new RVThemeConfig)
{
}

RVTheme::RVTheme(const QString &theId, const RVProductGroup &theProductGroup, const QString &theDescription,
                 const QDateTime &theExpiryDate, const QImage &theThumbnail,
                 const RVKeyAccountNumberList &theKeyAccounts, const QColor &theTitleBackgroundColor,
                 const RVThemeLogos &theLogos, bool theUseSpineText, bool theCanMoveContent, bool theNoCoverAtStartup,
                 bool theCanUseNormalBackgrounds, bool theCanUseCustomBackgrounds,
                 const RVDefaultThematicCategories &theDefaultCategories, bool theUseSpineLogo,
                 const RVEmptyMeansAllSet<RVProductType> &theAllowedProductTypes)
    : d(new RVThemeConfig(theId, theProductGroup, theDescription, theExpiryDate, theThumbnail, theKeyAccounts,
                          theTitleBackgroundColor, theLogos, theAllowedProductTypes, theUseSpineText, theCanMoveContent,
                          theNoCoverAtStartup, theCanUseNormalBackgrounds, theCanUseCustomBackgrounds,
                          theDefaultCategories, theUseSpineLogo))
{
}

RVTheme::RVTheme(const RVTheme &theOther) = default;
RVTheme &RVTheme::operator=(const RVTheme &theOther) = default;
RVTheme::~RVTheme() = default;

RVTheme RVTheme::voidTheme()
{
    static const RVTheme theVoidTheme;
    return theVoidTheme;
}

bool RVTheme::isDefaultTheme() const
{
    return d->id().compare(DEFAULT_THEME_ID, Qt::CaseInsensitive) == 0;
}

bool RVTheme::isExpired() const
{
    const QDateTime &expiry = d->expiryDate();
    return !expiry.isValid() || expiry < QDateTime::currentDateTime();
}

QString RVTheme::expiryDayToOrderTxt() const
{
    return d->expiryDate().date().toString(QStringLiteral("yyyy'-'MM'-'dd"));
}

QImage RVTheme::rumaLogo(const RVProductType &theType) const
{
    return d->logos().value(theType.type()).first;
}

bool RVTheme::operator==(const RVTheme &theOther) const
{
    return d == theOther.d || d->hasEqualContent(*theOther.d);
}
