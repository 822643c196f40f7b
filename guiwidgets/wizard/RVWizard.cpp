#include "guiwidgets/wizard/RVWizard.h"

#include "core/gui/RVMainWindowHandle.h"
#include "guiwidgets/log/RVGUIWidgetsLog.h"
#include "guiwidgets/wizard/RVWizardScreen.h"

#include <QDebug>
#include <QMainWindow>
#include <QPushButton>

RVWizard::RVWizard()
    : RVWizard(WizardNoOptions)
{
}

RVWizard::RVWizard(RVWizardAbstractOptions theOptions)
    : RVWizardAbstract(RVMainWindowHandle::instance()->mainWindow(), theOptions)
{
}

RVWizard::~RVWizard()
{
    qDeleteAll(myScreens);
}

void RVWizard::showPage(QWidget *thePage)
{
    RVWizardScreen *screen = findWizardScreen(thePage);
    if (!screen || screen == myCurrentScreen)
        return;
    if (screen->atShow()) {
        screen->setStatus(RVWizardStatusWidget::StatusCurrent);
        RVWizardAbstract::showPage(thePage);
        myCurrentScreen = screen;
        if (screen->final()) {
            hideNavigationButtons();
            setFinishEnabled(thePage, true);
            screen->setStatus(RVWizardStatusWidget::StatusDone);
        }
    }
    if (screen->autoRun())
        // One connection however often the screen is shown: one finished(), one step.
        connect(screen, &RVWizardScreen::finished, this, &RVWizard::next, Qt::UniqueConnection);
    else
        checkIntegrity();
    screen->afterShow();
}

bool RVWizard::appropriate(QWidget *thePage) const
{
    if (RVWizardScreen *screen = findWizardScreen(thePage))
        return screen->appropriate();
    qCWarning(rvGuiWidgetsLog).noquote() << QStringLiteral("RVWizard::appropriate()  widget \"%1\" has no screen!?")
                                                .arg(thePage ? thePage->objectName() : QString());
    return false;
}

void RVWizard::accept()
{
    resetData();
    RVWizardAbstract::accept();
}

void RVWizard::reject()
{
    resetData();
    RVWizardAbstract::reject();
}

void RVWizard::back()
{
    RVWizardScreen *screen = findWizardScreen(currentPage());
    if (!screen || !screen->atBack())
        return;
    screen->setStatus(RVWizardStatusWidget::StatusNotReached);
    RVWizardAbstract::back();
}

void RVWizard::next()
{
    RVWizardScreen *screen = findWizardScreen(currentPage());
    if (!screen || !screen->atNext())
        return;
    screen->setStatus(RVWizardStatusWidget::StatusDone);
    if (!buttonNavigationIsVisible())
        setButtonNavigationVisible(true);
    RVWizardAbstract::next();
}

void RVWizard::newScreen(RVWizardScreen *theScreen, bool theBackEnabled)
{
    addWizardScreen(theScreen);
    addPage(theScreen->widget());
    setBackEnabled(theScreen->widget(), theBackEnabled);
    setNextEnabled(theScreen->widget(), false);
}

void RVWizard::show()
{
    cancelButton()->show();
    nextButton()->show();
    backButton()->show();
    setCancelEnabled(true);
    if (pageCount() > 0)
        showPage(page(0));
    checkIntegrity();
    RVWizardAbstract::show();
}

void RVWizard::checkIntegrity(const QString &)
{
    checkIntegrity();
}

void RVWizard::checkIntegrity(bool)
{
    checkIntegrity();
}

void RVWizard::checkIntegrity()
{
    QWidget *current = currentPage();
    if (!current)
        return;
    RVWizardScreen *screen = findWizardScreen(current);
    setNextEnabled(current, screen ? screen->checkIntegrity() : true);
}

void RVWizard::gotoPage(RVWizardScreen *theScreen)
{
    if (!myScreens.contains(theScreen))
        return;
    RVWizardScreen *current = findWizardScreen(currentPage());
    if (!current || !current->checkIntegrity() || !current->atNext())
        return;
    current->setStatus(RVWizardStatusWidget::StatusDone);
    showPage(theScreen->widget());
}

void RVWizard::gotoPage(const QString &theClassName)
{
    const QByteArray className = theClassName.toLatin1();
    for (RVWizardScreen *screen : qAsConst(myScreens)) {
        if (screen->inherits(className.constData()) && screen->appropriate()) {
            gotoPage(screen);
            return;
        }
    }
}

void RVWizard::resetData()
{
}

void RVWizard::addWizardScreen(RVWizardScreen *theScreen)
{
    myScreens.append(theScreen);
}

RVWizardScreen *RVWizard::findWizardScreen(QWidget *thePage) const
{
    for (RVWizardScreen *screen : myScreens) {
        if (screen->widget() == thePage)
            return screen;
    }
    return nullptr;
}

void RVWizard::checkOverallStatus()
{
}

void RVWizard::hideEvent(QHideEvent *theEvent)
{
    RVWizardAbstract::hideEvent(theEvent);
    // The last screen's atNext runs and its step is marked done.
    if (pageCount() > 0 && indexOfCurrentPage() == pageCount() - 1)
        next();
}
