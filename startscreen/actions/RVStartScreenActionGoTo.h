#pragma once

#include "startscreen/actions/RVStartScreenAction.h"

#include <QString>

/// Turns the start screen to the tile of the first product of a comma list that a tile offers.
class RVSTARTSCREEN_EXPORT RVStartScreenActionGoTo : public RVStartScreenAction
{
    Q_OBJECT

public:
    explicit RVStartScreenActionGoTo(const QString &theTarget);

    bool canExecute() const override;
    void execute() override;

Q_SIGNALS:
    void raiseProduct(QString theProducts);

private:
    const QString myTarget;
};
