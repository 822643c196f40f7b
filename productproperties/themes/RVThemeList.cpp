#include "productproperties/themes/RVThemeList.h"

#include "productproperties/themes/RVThemeFactory.h"

namespace {

// Moved to the front one after the other, so the last one ends first.
const QStringList REVERSE_ORDERED_THEME_NAMES = {QStringLiteral("albfreetheme"), QStringLiteral("design"),
                                                 QStringLiteral("normal")};

} // namespace

RVThemeList::RVThemeList(const QList<RVTheme> &theThemes)
    : QList<RVTheme>(theThemes)
{
}

RVThemeList::RVThemeList(const RVTheme &theTheme)
{
    append(theTheme);
}

RVThemeList::RVThemeList(const QString &theIds)
    : RVThemeList(factory()->findThemes(theIds))
{
}

bool RVThemeList::contains(const QString &theId) const
{
    for (const RVTheme &theme : *this)
        if (theme.id() == theId)
            return true;
    return false;
}

RVTheme RVThemeList::findTheme(const QString &theId) const
{
    for (const RVTheme &theme : *this)
        if (theme.id() == theId)
            return theme;
    return RVTheme::voidTheme();
}

QStringList RVThemeList::idList() const
{
    QStringList ids;
    for (const RVTheme &theme : *this)
        ids.append(theme.id());
    return ids;
}

QStringList RVThemeList::descriptionList() const
{
    QStringList descriptions;
    for (const RVTheme &theme : *this)
        descriptions.append(theme.description());
    return descriptions;
}

QString RVThemeList::asCommaSeparatedIDList() const
{
    return idList().join(QLatin1Char(','));
}

RVThemeList RVThemeList::filter(int theKeyAccount, bool theNotExpired) const
{
    RVThemeList result;
    for (const RVTheme &theme : *this)
        if (theme.isValidForKeyAccount(theKeyAccount) && theme.isExpired() != theNotExpired)
            result.append(theme);
    return result;
}

void RVThemeList::appendUnique(const RVThemeList &theOther)
{
    for (const RVTheme &theme : theOther)
        if (!contains(theme))
            append(theme);
}

RVThemeFactory *RVThemeList::factory()
{
    return RVThemeFactory::instance();
}

bool RVThemeList::containsDefaultTheme() const
{
    return contains(factory()->defaultTheme());
}

void RVThemeList::expandDefaultThemeToAllNormalThemes()
{
    if (containsDefaultTheme())
        appendUnique(factory()->findThemesWhichAcceptNormalBackgrounds());
}

void RVThemeList::normalize()
{
    for (const QString &name : REVERSE_ORDERED_THEME_NAMES) {
        const int index = indexOf(findTheme(name));
        if (index < 0 || at(index).id() != name || !at(index).isValid())
            continue;
        move(index, 0);
    }
}
