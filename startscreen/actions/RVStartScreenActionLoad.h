#pragma once

#include "startscreen/actions/RVStartScreenAction.h"

/// Lets the user open a project file.
class RVSTARTSCREEN_EXPORT RVStartScreenActionLoad : public RVStartScreenAction
{
    Q_OBJECT

public:
    RVStartScreenActionLoad();

    void execute() override;

Q_SIGNALS:
    void pleaseLoadProjectFile();
};
