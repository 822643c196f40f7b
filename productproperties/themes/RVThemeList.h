#pragma once

#include "productproperties/themes/RVTheme.h"
#include "rvproductproperties_export.h"

#include <QList>
#include <QStringList>

class RVThemeFactory;

/// A list of themes with look-ups by id, filtering and the fixed front order of the
/// built-in themes. Ids are matched exactly.
class RVPRODUCTPROPERTIES_EXPORT RVThemeList : public QList<RVTheme>
{
public:
    RVThemeList() = default;
    RVThemeList(const QList<RVTheme> &theThemes);
    explicit RVThemeList(const RVTheme &theTheme);
    /// The theme factory's themes of these comma-separated ids.
    explicit RVThemeList(const QString &theIds);

    using QList<RVTheme>::contains;
    bool contains(const QString &theId) const;
    /// The first theme of exactly this id; the void theme when none has it.
    RVTheme findTheme(const QString &theId) const;
    QStringList idList() const;
    QStringList descriptionList() const;
    QString asCommaSeparatedIDList() const;
    /// The themes valid for theKeyAccount whose expiry differs from theNotExpired: with true
    /// those still on offer.
    RVThemeList filter(int theKeyAccount, bool theNotExpired) const;
    void appendUnique(const RVThemeList &theOther);
    static RVThemeFactory *factory();
    bool containsDefaultTheme() const;
    void expandDefaultThemeToAllNormalThemes();
    /// Brings the valid "normal", "design" and "albfreetheme" themes to the front, in this
    /// order; the others keep theirs.
    void normalize();
};
