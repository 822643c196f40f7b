#pragma once

#include "guiwidgets/frame/RVHeadlineItemTypeEnum.h"
#include "rvguiwidgets_export.h"

#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QVector>

class QAction;
class QWidget;
class RVHeadlineConfig;
class RVHeadLineWidget;

/// The program logo a host shows in its header bars.
enum RVHeadlineLogo : qint32 {
    HEADLINE_LOGO_NORM = 0,
    HEADLINE_LOGO_FB = 1,
    HEADLINE_LOGO_DF = 2,
    HEADLINE_LOGO_FG = 3,
    HEADLINE_LOGO_GK = 4,
    HEADLINE_LOGO_KA = 5,
    HEADLINE_LOGO_PL = 6
};

/*
 * Creates the header bars and routes their buttons to the host: a click becomes one of
 * six signals, which init() connects to the host's actions. A new program logo reaches
 * every header bar that exists at that moment. GUI thread only; never deleted.
 */
class RVGUIWIDGETS_EXPORT RVHeadlineController : public QObject
{
    Q_OBJECT

public:
    static RVHeadlineController *instance();

    /// Connects the signal of each item value (1, 2, 4, 8, 16, 32) to its action's trigger(); adds on every call.
    void init(QMap<RVHeadlineItemTypeEnum, QAction *> theActions);
    /// A new header bar owned by theParent, connected to the controller.
    RVHeadLineWidget *createWidget(const RVHeadlineConfig &theConfig, QWidget *theParent);
    /// Sends the logo's picture to the existing header bars; an unknown logo clears them.
    void setLogo(RVHeadlineLogo theLogo);

Q_SIGNALS:
    void changeProgramLogo(const QPixmap &theLogo);
    void loadProjectFromFile();
    void raiseHomePage();
    void raiseCart();
    void showHelp();
    void showPriceList();
    void showPreferences();

public Q_SLOTS:
    void headerButtonClicked(int theHeadlineItemType);

private:
    RVHeadlineController();
    QVector<QPixmap> myLogos;
};
