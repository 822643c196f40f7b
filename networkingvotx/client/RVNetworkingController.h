#pragma once

#include "networking/result/RVNetworkingResult.h"
#include "rvnetworkingvotx_export.h"

#include <QList>
#include <QObject>
#include <QString>

class RVNetworkingAction;
class RVNetworkingError;
class RVProgressDialogController;

/*
 * Runs networking actions in order: run() with a progress dialog (one step per action) and
 * the user's choice to retry a failed one, runSilent() without any window, stopping at the
 * first failure. result() is the last attempt's. Owns its actions and deletes them; made
 * on the stack for one run. GUI thread only.
 */
class RVNETWORKINGVOTX_EXPORT RVNetworkingController : public QObject
{
    Q_OBJECT

public:
    explicit RVNetworkingController(RVNetworkingAction *theAction);
    explicit RVNetworkingController(const QList<RVNetworkingAction *> &theActions);
    ~RVNetworkingController() override;

    virtual bool run();
    virtual bool runSilent();
    virtual int actionSteps() const;

    RVNetworkingResult result() const { return myResult; }
    RVProgressDialogController *progress() const { return myProgress; }

    void closeProgress();
    void reopenProgress();
    void setProgressLabel(const QString &theText);
    void increaseProgress(int theSteps);
    void setProgress(int theStep);
    bool progressWasCancelled() const;

protected:
    void createProgressDialog(int theSteps, const QString &theText);
    void deleteProgressDialog();
    bool wantToRetry(const RVNetworkingError &theError);

private:
    QList<RVNetworkingAction *> myActions;
    RVProgressDialogController *myProgress = nullptr;
    RVNetworkingResult myResult;
};
