#pragma once

#include "guiwidgets/wizard/RVWizardStatusWidget.h"
#include "rvguiwidgets_export.h"

#include <QObject>
#include <QPixmap>

class QWidget;
class RVWizard;

/*
 * The controller of one wizard page: whether the page takes part, whether the user may
 * go on, what happens on entering and leaving it, whether it runs by itself, and its step
 * in the status bar. The host subclasses it per step; the wizard owns its screens.
 */
class RVGUIWIDGETS_EXPORT RVWizardScreen : public QObject
{
    Q_OBJECT

public:
    /// Adds the screen's step to the wizard's status bar, not yet reached.
    RVWizardScreen(RVWizard *theWizard, RVWizardStatusWidget::Id theId);

    /// False keeps the wizard on this page.
    virtual bool atNext();
    virtual bool atBack();
    /// False keeps the page from being shown.
    virtual bool atShow();
    virtual void afterShow();
    /// True: the screen runs by itself and emits finished() to move on.
    virtual bool autoRun();
    virtual bool appropriate();
    virtual void setStatus(RVWizardStatusWidget::Status theStatus);

public Q_SLOTS:
    /// Whether the user may go on from this page.
    virtual bool checkIntegrity();
    virtual void cancel();
    virtual void accept();

public:
    QWidget *widget() const { return myWidget; }
    void setWidget(QWidget *theWidget) { myWidget = theWidget; }
    RVWizard *wizard() const { return myWizard; }
    bool final() const { return myFinal; }
    void setFinal(bool theFinal) { myFinal = theFinal; }
    RVWizardStatusWidget::Id statusWidgetId() const { return myId; }

    void setBackEnabled(bool theEnabled);
    void setNextEnabled(bool theEnabled);
    void setFinishEnabled(bool theEnabled);
    void setCancelEnabled(bool theEnabled);
    void setNextButtonText(const QString &theText);
    void setNextButtonTooltip(bool theEnabled, const QString &theTooltip);
    void setStatusIcon(const QPixmap &thePixmap);
    void cancelWizard();

public Q_SLOTS:
    void setStatusText(const QString &theText);

Q_SIGNALS:
    void finished();
    void enableCancel(bool theEnabled);
    void enableFinish(QWidget *thePage, bool theEnabled);
    void addStatusWidget(RVWizardStatusWidget::Id theId);
    void updateStatus(RVWizardStatusWidget::Id theId, RVWizardStatusWidget::Status theStatus);
    void updateStatusText(RVWizardStatusWidget::Id theId, const QString &theText);
    void updateStatusIcon(RVWizardStatusWidget::Id theId, const QPixmap &thePixmap);

private:
    QWidget *myWidget = nullptr;
    RVWizard *myWizard;
    bool myFinal = false;
    RVWizardStatusWidget::Id myId;
};
