#include "guiwidgets/wizard/RVWizardScreen.h"

#include "guiwidgets/wizard/RVWizard.h"

RVWizardScreen::RVWizardScreen(RVWizard *theWizard, RVWizardStatusWidget::Id theId)
    : myWizard(theWizard)
    , myId(theId)
{
    using StatusSignal = void (RVWizardAbstract::*)(RVWizardStatusWidget::Id, RVWizardStatusWidget::Status);
    using TextSignal = void (RVWizardAbstract::*)(RVWizardStatusWidget::Id, const QString &);
    using PixmapSignal = void (RVWizardAbstract::*)(RVWizardStatusWidget::Id, const QPixmap &);
    connect(this, &RVWizardScreen::addStatusWidget, myWizard, &RVWizardAbstract::addStatusWidget);
    connect(this, &RVWizardScreen::updateStatus, myWizard, StatusSignal(&RVWizardAbstract::updateStatusWidget));
    connect(this, &RVWizardScreen::updateStatusText, myWizard, TextSignal(&RVWizardAbstract::updateStatusWidget));
    connect(this, &RVWizardScreen::updateStatusIcon, myWizard, PixmapSignal(&RVWizardAbstract::updateStatusWidget));
    connect(this, &RVWizardScreen::enableCancel, myWizard, &RVWizardAbstract::setCancelEnabled);
    connect(this, &RVWizardScreen::enableFinish, myWizard, &RVWizardAbstract::setFinishEnabled);
    emit addStatusWidget(myId);
    emit updateStatus(myId, RVWizardStatusWidget::StatusNotReached);
}

bool RVWizardScreen::atNext()
{
    return true;
}

bool RVWizardScreen::atBack()
{
    return true;
}

bool RVWizardScreen::atShow()
{
    return true;
}

void RVWizardScreen::afterShow()
{
}

bool RVWizardScreen::autoRun()
{
    return false;
}

bool RVWizardScreen::appropriate()
{
    return true;
}

void RVWizardScreen::setStatus(RVWizardStatusWidget::Status theStatus)
{
    emit updateStatus(myId, theStatus);
}

bool RVWizardScreen::checkIntegrity()
{
    return true;
}

void RVWizardScreen::cancel()
{
}

void RVWizardScreen::accept()
{
}

void RVWizardScreen::setBackEnabled(bool theEnabled)
{
    myWizard->setBackEnabled(myWidget, theEnabled);
}

void RVWizardScreen::setNextEnabled(bool theEnabled)
{
    myWizard->setNextEnabled(myWidget, theEnabled);
}

void RVWizardScreen::setFinishEnabled(bool theEnabled)
{
    emit enableFinish(myWidget, theEnabled);
}

void RVWizardScreen::setCancelEnabled(bool theEnabled)
{
    emit enableCancel(theEnabled);
}

void RVWizardScreen::setNextButtonText(const QString &theText)
{
    myWizard->setNextButtonText(myWidget, theText);
}

void RVWizardScreen::setNextButtonTooltip(bool theEnabled, const QString &theTooltip)
{
    myWizard->setNextButtonTooltip(myWidget, theEnabled, theTooltip);
}

void RVWizardScreen::setStatusIcon(const QPixmap &thePixmap)
{
    emit updateStatusIcon(myId, thePixmap);
}

void RVWizardScreen::cancelWizard()
{
    myWizard->reject();
}

void RVWizardScreen::setStatusText(const QString &theText)
{
    emit updateStatusText(myId, theText);
}
