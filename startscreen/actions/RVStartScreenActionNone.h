#pragma once

#include "startscreen/actions/RVStartScreenAction.h"

/// The action of a button whose action this version does not know: tells the user to update.
class RVSTARTSCREEN_EXPORT RVStartScreenActionNone : public RVStartScreenAction
{
    Q_OBJECT

public:
    RVStartScreenActionNone();

    void execute() override;
};
