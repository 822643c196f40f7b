/*
 * Provides one shared controller and reduces a host's product request to raising the page.
 * raiseProduct() drops the id it receives.
 */
#include "startscreen/easy/RVStartScreenEasyController.h"

RVStartScreenEasyController::RVStartScreenEasyController() = default;

RVStartScreenEasyController *RVStartScreenEasyController::instance()
{
    // Created on the first call and not deleted here, so the pointer stays valid until the program
    // ends.
    static RVStartScreenEasyController *const theInstance = new RVStartScreenEasyController;
    return theInstance;
}

void RVStartScreenEasyController::raiseProduct(QString theOrderTxtId)
{
    Q_UNUSED(theOrderTxtId)
    Q_EMIT pleaseRaiseStartScreen();
}
