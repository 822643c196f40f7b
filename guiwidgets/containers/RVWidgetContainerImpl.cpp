/*
 * Creates and destroys the parts behind an RVWidgetContainer and ties the button's visibility to
 * the pop-up's usefullToShow signal.
 */
#include "guiwidgets/containers/RVWidgetContainerImpl.h"

#include "guiwidgets/controls/RVPopUpWindow.h"
#include "guiwidgets/controls/RVToolButton.h"

#include <QGridLayout>

namespace {

QGridLayout *createGrid(QWidget *theParent)
{
    auto *grid = new QGridLayout(theParent);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    return grid;
}

} // namespace

// Members are built in declaration order: the pop-up must exist before createGrid can install the
// additional grid as its layout.
RVWidgetContainerImpl::RVWidgetContainerImpl(QWidget *theContainer)
    : myMainLayout(createGrid(nullptr))
    , myPopUpWindow(new RVPopUpWindow(theContainer->parentWidget()))
    , myAdditionalLayout(createGrid(myPopUpWindow))
    , myShowAdditionalButton(new RVToolButton(theContainer->parentWidget(), nullptr))
{
    myPopUpWindow->setObjectName(QStringLiteral("additionalPopUpWindow"));
    myShowAdditionalButton->setObjectName(QStringLiteral("showAdditionalToolButton"));
    QObject::connect(myPopUpWindow.data(), &RVPopUpWindow::usefullToShow, myShowAdditionalButton.data(),
                     &RVToolButton::setVisible);
}

// A QPointer is null once its widget has been deleted elsewhere, and deleting null does nothing.
// The additional grid goes with the pop-up.
RVWidgetContainerImpl::~RVWidgetContainerImpl()
{
    delete myShowAdditionalButton.data();
    delete myPopUpWindow.data();
    delete myMainLayout;
}
