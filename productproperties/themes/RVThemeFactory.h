#pragma once

#include "productproperties/themes/RVThemeList.h"
#include "rvproductproperties_export.h"

#include <QDir>
#include <QDomElement>
#include <QMap>
#include <QStringList>

/*
 * Every design theme of the themes folder of the shipped design content, read once per
 * process by the first call of instance(); read-only afterwards, so any thread may ask.
 * Ids are trimmed and lower-cased when read and looked up exactly.
 *
 * Theme files come with downloadable design content, so the images they name are loaded
 * only from inside it: a thumbnail relative to the themes folder, a logo through the
 * resource folders, never by an absolute path nor through ".." or a link leading out.
 *
 * For the same reason at most ourMaximumThemes themes are read: a file that would pass
 * the bound is left out whole, with one warning, and errorString() names it.
 */
class RVPRODUCTPROPERTIES_EXPORT RVThemeFactory
{
public:
    /// Far above the themes of any design content.
    static constexpr int ourMaximumThemes = 10000;

    static RVThemeFactory *instance();

    RVThemeList themeList() const { return myThemeList; }
    /// The themes offered for theKeyAccount that have not expired.
    RVThemeList themeList(int theKeyAccount) const { return myThemeList.filter(theKeyAccount, true); }
    QStringList themeNames() const { return myThemeList.idList(); }
    bool contains(const QString &theId) const { return myThemeList.contains(theId); }
    /// The first theme read with this id.
    RVTheme findTheme(const QString &theId) const { return myThemeList.findTheme(theId); }
    /// For each id the map holds, the last theme read with it.
    RVThemeList findThemes(const QStringList &theIds) const;
    RVThemeList findThemes(const QString &theIds) const;
    RVTheme defaultTheme() const { return myDefaultTheme; }
    RVThemeList findThemesWhichAcceptNormalBackgrounds() const { return myNormalBackgroundThemes; }
    RVThemeList findThemesWhichAcceptNormalLayouts() const { return myNormalLayoutThemes; }

    /// The pictures that one reading of a list decodes.
    class Pictures;

    RVThemeList loadThemeList(const QDir &theFolder);
    /// Why the last reading left a file out; empty when it read every file.
    QString errorString() const { return myErrorString; }

private:
    RVThemeFactory();
    Q_DISABLE_COPY(RVThemeFactory)

    void init();
    RVTheme readTheme(const QDomElement &theEntry, const QDir &theFolder, Pictures *thePictures) const;

    RVThemeList myThemeList;
    QMap<QString, RVTheme> myThemesById;
    RVThemeList myNormalBackgroundThemes;
    RVThemeList myNormalLayoutThemes;
    RVTheme myDefaultTheme;
    QString myErrorString;
};
