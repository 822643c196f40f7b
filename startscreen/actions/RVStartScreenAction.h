#pragma once

#include "rvstartscreen_export.h"

#include <QObject>

/*
 * What a start-screen button does when clicked. An action never acts on the host: it emits
 * a request that its constructor connected to the start-screen controller. Immutable.
 */
class RVSTARTSCREEN_EXPORT RVStartScreenAction : public QObject
{
    Q_OBJECT

public:
    RVStartScreenAction();
    ~RVStartScreenAction() override;

    /// Whether the tile shows the button at all.
    virtual bool canExecute() const;
    virtual void execute() = 0;
};
