#pragma once

#include "startscreen/actions/RVStartScreenAction.h"

#include <QString>
#include <QUrl>

/// A page of the content catalogue, by the id the online help configuration knows it by.
class RVSTARTSCREEN_EXPORT RVStartScreenActionBrowseLUNT : public RVStartScreenAction
{
    Q_OBJECT

public:
    explicit RVStartScreenActionBrowseLUNT(const QString &theTarget);

    bool canExecute() const override;
    void execute() override;

Q_SIGNALS:
    void pleaseOpenExternalUrl(QUrl theUrl);

private:
    const QString myTarget;
};
