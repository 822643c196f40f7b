#pragma once

#include "startscreen/frame/RVStartScreenControllerAbstract.h"

/*
 * Carries the requests of the simple start page to the host. The page has no tiles, so a
 * product the host asks for only raises the page itself.
 */
class RVSTARTSCREEN_EXPORT RVStartScreenEasyController : public RVStartScreenControllerAbstract
{
    Q_OBJECT

public:
    static RVStartScreenEasyController *instance();

public Q_SLOTS:
    void raiseProduct(QString theOrderTxtId);

private:
    RVStartScreenEasyController();
};
