#pragma once

#include "enums/RVDlpType.h"
#include "productbase/types/RVProductGroup.h"
#include "productbase/types/RVProductType.h"
#include "rvstartscreen_export.h"

#include <QObject>
#include <QString>
#include <QUrl>

/*
 * The requests of the start screen to the host editor. The host connects these signals by
 * signature, so their order and signatures stay as they are.
 */
class RVSTARTSCREEN_EXPORT RVStartScreenControllerAbstract : public QObject
{
    Q_OBJECT

public:
    RVStartScreenControllerAbstract();
    ~RVStartScreenControllerAbstract() override;

Q_SIGNALS:
    void productRequested(int sidePos, int tabPos);
    void pleaseRaiseStartScreen();
    void pleaseLoadProjectFile();
    void pleaseGotoTavelloMode(RVProductType theType, QString theTheme, bool theUseAssistent,
                               RVDlpType theDownloadType);
    void pleaseGotoTavelloModeWithFrame(RVProductType theType, QString theTheme, QString theFrame, bool theUseAssistent,
                                        RVDlpType theDownloadType);
    void pleaseGotoFotoMode(RVProductGroup theProductGroup);
    void pleaseShowHelp(QString theTopic);
    void pleaseShowShopFinder();
    void pleaseOpenExternalUrl(QUrl theUrl);
    void pleaseOpenVideoHelpBrowser(QUrl theUrl);
    void pleaseOpenPriceList();
};
