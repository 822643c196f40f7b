/*
 * Lays the steps out in a row and keeps a map from id to widget, through which a later change of
 * state, text or picture finds its step. A step must be added before it is updated, since an
 * update for an id not in the map is dropped silently. The bar is the widgets' Qt parent and
 * deletes them, so the map owns nothing.
 */
#include "guiwidgets/wizard/RVWizardStatusBar.h"

#include <QHBoxLayout>

RVWizardStatusBar::RVWizardStatusBar(const RVHeadlineStyle *theStyle, QWidget *theParent)
    : RVHeadlineBackgroundWidget(theStyle, -1, theParent)
    , myLayout(new QHBoxLayout(this))
{
    myLayout->setContentsMargins(0, 0, 0, 0);
    myLayout->setSpacing(0);
}

RVWizardStatusWidget *RVWizardStatusBar::statusWidget(RVWizardStatusWidget::Id theId) const
{
    return myWidgets.value(theId);
}

void RVWizardStatusBar::addStatusWidget(RVWizardStatusWidget::Id theId)
{
    if (!myWidgets.contains(theId))
        myWidgets.insert(theId, createStatusWidget());
}

void RVWizardStatusBar::updateStatusWidget(RVWizardStatusWidget::Id theId, RVWizardStatusWidget::Status theStatus)
{
    if (RVWizardStatusWidget *widget = statusWidget(theId))
        widget->setStatus(theStatus);
}

void RVWizardStatusBar::updateStatusWidget(RVWizardStatusWidget::Id theId, const QString &theText)
{
    if (RVWizardStatusWidget *widget = statusWidget(theId))
        widget->setText(theText);
}

void RVWizardStatusBar::updateStatusWidget(RVWizardStatusWidget::Id theId, const QPixmap &thePixmap)
{
    if (RVWizardStatusWidget *widget = statusWidget(theId))
        widget->setFunkyIcon(thePixmap);
}

RVWizardStatusWidget *RVWizardStatusBar::createStatusWidget()
{
    auto *widget = new RVWizardStatusWidget(this);
    myLayout->addWidget(widget);
    // The count already includes the new widget, so the first step is numbered 1.
    widget->setStepNumber(myLayout->count());
    return widget;
}
