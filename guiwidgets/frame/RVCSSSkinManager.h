#pragma once

#include "core/config/RVXMLConfig.h"
#include "guiwidgets/frame/RVCSSSkin.h"
#include "rvguiwidgets_export.h"

#include <QColor>
#include <QImage>
#include <QList>

class QRegExp;
class RVConfigGUI;

/*
 * The application's style sheet: "css/general.css" of the GUI resource folder followed
 * by the current skin's sheet from the list "guiwidgets/css/skins.xml", with
 * "PATH_TO_ICONS" replaced by the icon folder. The first skin is the one saved in the
 * GUI settings, else the list's default skin; with none, the general sheet alone is
 * installed. Creating the manager installs the sheet. GUI thread only; never deleted.
 */
class RVGUIWIDGETS_EXPORT RVCSSSkinManager : public RVXMLConfig
{
    Q_OBJECT

public:
    static RVCSSSkinManager *instance();

    QList<RVCSSSkin> skins() const { return mySkins; }
    bool hasSkins() const { return !mySkins.isEmpty(); }
    RVCSSSkin currentSkin() const { return myCurrentSkin; }
    /// The first skin with theId; an invalid skin when none has it.
    RVCSSSkin findSkin(int theId) const;
    RVCSSSkin findDefaultSkin() const;
    QString css() const;
    QColor backgroundColor() const { return myBackgroundColor; }
    QColor foregroundColor() const { return myForegroundColor; }
    QColor replaceColor() const { return myReplaceColor; }
    /// A copy of theImage with every opaque pixel of exactly theFrom's colour set to theTo.
    static QImage changeColor(const QImage &theImage, const QColor &theFrom, const QColor &theTo);
    QImage applyBackgroundColor(const QImage &theImage) const;
    RVConfigGUI *config() const;

public Q_SLOTS:
    void setSkin(int theSkinId);
    /// A valid skin becomes current and is saved; the sheet is installed again in any case.
    void setSkin(const RVCSSSkin &theSkin);
    void applyCurrentSkin();

Q_SIGNALS:
    void skinChanged();

protected:
    RVCSSSkinManager();

    void loadSkins();
    QString loadGeneralCSS() const;
    void initSkin();
    /// The colour of capture 1 of the last match in css(); invalid without a match.
    QColor findColor(const QRegExp &theRegExp) const;
    QColor findForegroundColor() const;
    QColor findBackgroundColor() const;

private:
    RVCSSSkin myCurrentSkin;
    QList<RVCSSSkin> mySkins;
    QColor myReplaceColor;
    QColor myBackgroundColor;
    QColor myForegroundColor;
};
