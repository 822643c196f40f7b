/*
 * Passes a request on: execute() emits a signal that the constructor has connected to the
 * controller's member of the same name.
 */
#include "startscreen/actions/RVStartScreenActionLoad.h"

#include "startscreen/frame/RVStartScreenController.h"

RVStartScreenActionLoad::RVStartScreenActionLoad()
{
    connect(this, &RVStartScreenActionLoad::pleaseLoadProjectFile, RVStartScreenController::instance(),
            &RVStartScreenController::pleaseLoadProjectFile);
}

void RVStartScreenActionLoad::execute()
{
    Q_EMIT pleaseLoadProjectFile();
}
