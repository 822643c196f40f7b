/*
 * Builds a modal dialog around a single QTabWidget and maps the button box to two virtual slots. A
 * button press reaches buttonClicked(), which calls okPressed() or cancelPressed(); a subclass
 * overrides these to check or store its pages before the dialog closes.
 */
#include "guiwidgets/dialogs/RVTabDialog.h"

#include "guiwidgets/frame/RVHeadlineConfig.h"

#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

RVTabDialog::RVTabDialog(QWidget *theParent, RVDialogConfigEnum theFlags)
    : RVDialogBase(createConfig(theFlags), theParent)
{
    setModal(true);
    setSizeGripEnabled(false);

    // The layouts hang on usableWidget(), which the base class constructor must have created by
    // now.
    auto *layout = new QVBoxLayout(usableWidget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    auto *tabArea = new QWidget(usableWidget());
    auto *tabLayout = new QHBoxLayout(tabArea);
    tabLayout->setContentsMargins(5, 5, 5, 5);
    myTabWidget = new QTabWidget(tabArea);
    tabLayout->addWidget(myTabWidget, 1);
    layout->addWidget(tabArea, 1);

    connect(this, &RVTabDialog::contentValid, this, &RVDialogBase::setOkButtonEnabled);
}

RVDialogConfig RVTabDialog::createConfig(RVDialogConfigEnum theFlags)
{
    // Runs before the base class is constructed, so it has to stay static and free of member
    // access.
    const RVHeadlineConfig headline({}, nullptr, nullptr, 0, 0, -1);
    return RVDialogConfig(headline, theFlags, QDialogButtonBox::Ok | QDialogButtonBox::Cancel, QDialogButtonBox::Ok);
}

void RVTabDialog::addTab(QWidget *thePage, const QString &theLabel)
{
    // QTabWidget becomes the parent of the page and deletes it along with itself.
    myTabWidget->addTab(thePage, theLabel);
}

void RVTabDialog::showPage(QWidget *thePage)
{
    // The page must have been added before; QTabWidget does not switch to a widget it does not
    // hold.
    myTabWidget->setCurrentWidget(thePage);
}

void RVTabDialog::buttonClicked(int theButton)
{
    if (theButton == QDialogButtonBox::Ok)
        okPressed();
    else
        cancelPressed();
}

void RVTabDialog::cancelPressed()
{
    reject();
}

void RVTabDialog::okPressed()
{
    accept();
}
