/*
 * Hands a product list to the start screen controller. The constructor connects the signal once,
 * and execute() emits the stored target; an empty target makes canExecute() false.
 */
#include "startscreen/actions/RVStartScreenActionGoTo.h"

#include "startscreen/frame/RVStartScreenController.h"

RVStartScreenActionGoTo::RVStartScreenActionGoTo(const QString &theTarget)
    : myTarget(theTarget)
{
    connect(this, &RVStartScreenActionGoTo::raiseProduct, RVStartScreenController::instance(),
            &RVStartScreenController::raiseFirstAvailableProduct);
}

bool RVStartScreenActionGoTo::canExecute() const
{
    return !myTarget.isEmpty();
}

void RVStartScreenActionGoTo::execute()
{
    Q_EMIT raiseProduct(myTarget);
}
