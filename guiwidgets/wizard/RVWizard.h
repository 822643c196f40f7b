#pragma once

#include "guiwidgets/wizard/RVWizardAbstract.h"

#include <QList>

class RVWizardScreen;

/*
 * A wizard whose pages are driven by RVWizardScreen objects. It calls the screens' hooks
 * in a fixed order (atShow, afterShow or autoRun; checkIntegrity; atNext; atBack) and keeps
 * their steps' states in line with the navigation. Still abstract: the host derives its
 * wizards from it. Owns its screens.
 */
class RVGUIWIDGETS_EXPORT RVWizard : public RVWizardAbstract
{
    Q_OBJECT

public:
    /// The parent is the registered main window, if any.
    RVWizard();
    explicit RVWizard(RVWizardAbstractOptions theOptions);
    ~RVWizard() override;

    void showPage(QWidget *thePage) override;
    bool appropriate(QWidget *thePage) const override;

public Q_SLOTS:
    /// resetData(), then the dialog's accept.
    void accept() override;
    /// resetData(), then the dialog's reject.
    void reject() override;
    void back() override;
    void next() override;

public:
    /// Adds the screen and its page; Next starts off until the integrity check allows it.
    virtual void newScreen(RVWizardScreen *theScreen, bool theBackEnabled);

public Q_SLOTS:
    /// Shows the controls and the first page, then the dialog.
    virtual void show();
    /// The current screen's integrity check sets its page's next switch; the argument is ignored.
    virtual void checkIntegrity(const QString &theIgnored);
    virtual void checkIntegrity(bool theIgnored);
    virtual void checkIntegrity();
    /// Leaves the current screen forwards and shows theScreen, skipping the pages between.
    virtual void gotoPage(RVWizardScreen *theScreen);
    /// gotoPage of the first appropriate screen of that class or a subclass.
    virtual void gotoPage(const QString &theClassName);

public:
    /// Subclasses clear their data here; called on accept and reject.
    virtual void resetData();

    void addWizardScreen(RVWizardScreen *theScreen);
    RVWizardScreen *findWizardScreen(QWidget *thePage) const;
    RVWizardScreen *currentScreen() const { return myCurrentScreen; }
    void setCurrentScreen(RVWizardScreen *theScreen) { myCurrentScreen = theScreen; }
    QList<RVWizardScreen *> screens() const { return myScreens; }
    void checkOverallStatus();

protected:
    void hideEvent(QHideEvent *theEvent) override;

private:
    QList<RVWizardScreen *> myScreens;
    RVWizardScreen *myCurrentScreen = nullptr;
};
