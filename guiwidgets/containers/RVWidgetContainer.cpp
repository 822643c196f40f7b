/*
 * Arranges controls in a main grid and further ones in a second grid inside a pop-up. The
 * addToMain and addToAdditional overloads pick the grid and, where no span is given, use 1 by 1.
 * Widgets and actions then go through addToLayout, whose action overload first obtains a widget
 * and hands it to the widget overload. The show-additional button opens the pop-up through
 * showAdditionals. The grids, the pop-up and the button live in d, which is complete before the
 * constructor body runs.
 */
#include "guiwidgets/containers/RVWidgetContainer.h"

#include "guiwidgets/containers/RVWidgetContainerImpl.h"
#include "guiwidgets/controls/RVPopUpWindow.h"
#include "guiwidgets/controls/RVRotatableLabel.h"
#include "guiwidgets/controls/RVToolButton.h"

#include <QApplication>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QWidgetAction>

RVWidgetContainer::RVWidgetContainer(QWidget *theParent, const QString &theTitle, bool theWithShowAdditionalButton)
    : QFrame(theParent)
    , d(std::make_unique<RVWidgetContainerImpl>(this))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    if (!theTitle.isEmpty())
        layout->addWidget(createTitleLabel(theTitle, this));
    // The grid was created without a parent; this hands it to the outer layout, so widgets added
    // to it become children of this container.
    layout->addLayout(d->myMainLayout);
    // Without the flag the button still exists as a child of the container's parent, outside this
    // layout, until addShowAdditionalButtonToMainLayout places it.
    if (theWithShowAdditionalButton)
        layout->addWidget(d->myShowAdditionalButton, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(d->myShowAdditionalButton.data(), &QAbstractButton::clicked, this, &RVWidgetContainer::showAdditionals);
    // Runs after the button is placed and usefullToShow is connected, so a signal from this check
    // reaches the button.
    d->myPopUpWindow->checkUseFullNess();
}

// d is destroyed before the QFrame base, so the main grid is deleted while the outer layout that
// holds it still exists.
RVWidgetContainer::~RVWidgetContainer() = default;

QWidget *RVWidgetContainer::createTitleLabel(const QString &theTitle, QWidget *theParent) const
{
    return new RVRotatableLabel(theTitle, RVRotatableLabel::CounterClockwise, theParent);
}

QGridLayout *RVWidgetContainer::mainLayout() const
{
    return d->myMainLayout;
}

QGridLayout *RVWidgetContainer::additionalLayout() const
{
    return d->myAdditionalLayout;
}

// Adding a widget also reparents it to the owner of the grid: this container for the main grid,
// the pop-up for the additional one.
QWidget *RVWidgetContainer::addToLayout(QGridLayout *theLayout, QWidget *theWidget, int theRow, int theColumn,
                                        int theRowSpan, int theColumnSpan, Qt::Alignment theAlignment)
{
    theLayout->addWidget(theWidget, theRow, theColumn, theRowSpan, theColumnSpan, theAlignment);
    return theWidget;
}

QWidget *RVWidgetContainer::addToLayout(QGridLayout *theLayout, QAction *theAction, int theRow, int theColumn,
                                        int theRowSpan, int theColumnSpan, Qt::Alignment theAlignment)
{
    // A QWidgetAction may supply its own widget; a plain action, or one that returns null, gets a
    // tool button instead.
    auto *widgetAction = qobject_cast<QWidgetAction *>(theAction);
    QWidget *widget = widgetAction ? widgetAction->requestWidget(this) : nullptr;
    if (!widget)
        widget = new RVToolButton(this, theAction);
    widget->setToolTip(theAction->toolTip());
    // Prefix and name are joined without a separator: "zoom" gives "RibbonToolButtonActionzoom".
    // Actions without an object name all end up with the bare prefix.
    widget->setObjectName(QStringLiteral("RibbonToolButtonAction") + theAction->objectName());
    return addToLayout(theLayout, widget, theRow, theColumn, theRowSpan, theColumnSpan, theAlignment);
}

QWidget *RVWidgetContainer::addToMain(QWidget *theWidget, int theRow, int theColumn, int theRowSpan, int theColumnSpan,
                                      Qt::Alignment theAlignment)
{
    return addToLayout(d->myMainLayout, theWidget, theRow, theColumn, theRowSpan, theColumnSpan, theAlignment);
}

QWidget *RVWidgetContainer::addToMain(QWidget *theWidget, int theRow, int theColumn, Qt::Alignment theAlignment)
{
    return addToMain(theWidget, theRow, theColumn, 1, 1, theAlignment);
}

QWidget *RVWidgetContainer::addToAdditional(QWidget *theWidget, int theRow, int theColumn, int theRowSpan,
                                            int theColumnSpan, Qt::Alignment theAlignment)
{
    return addToLayout(d->myAdditionalLayout, theWidget, theRow, theColumn, theRowSpan, theColumnSpan, theAlignment);
}

QWidget *RVWidgetContainer::addToMain(QAction *theAction, int theRow, int theColumn, int theRowSpan, int theColumnSpan,
                                      Qt::Alignment theAlignment)
{
    return addToLayout(d->myMainLayout, theAction, theRow, theColumn, theRowSpan, theColumnSpan, theAlignment);
}

QWidget *RVWidgetContainer::addToMain(QAction *theAction, int theRow, int theColumn, Qt::Alignment theAlignment)
{
    return addToMain(theAction, theRow, theColumn, 1, 1, theAlignment);
}

QWidget *RVWidgetContainer::addToAdditional(QAction *theAction, int theRow, int theColumn, int theRowSpan,
                                            int theColumnSpan, Qt::Alignment theAlignment)
{
    return addToLayout(d->myAdditionalLayout, theAction, theRow, theColumn, theRowSpan, theColumnSpan, theAlignment);
}

QWidget *RVWidgetContainer::addToAdditional(QAction *theAction, int theRow, int theColumn, Qt::Alignment theAlignment)
{
    return addToAdditional(theAction, theRow, theColumn, 1, 1, theAlignment);
}

// The grid takes ownership of the spacer, so the caller must neither delete it nor add it a second
// time.
void RVWidgetContainer::addToMain(QSpacerItem *theSpacer, int theRow, int theColumn, int theRowSpan, int theColumnSpan,
                                  Qt::Alignment theAlignment)
{
    d->myMainLayout->addItem(theSpacer, theRow, theColumn, theRowSpan, theColumnSpan, theAlignment);
}

void RVWidgetContainer::addToMain(QSpacerItem *theSpacer, int theRow, int theColumn, Qt::Alignment theAlignment)
{
    addToMain(theSpacer, theRow, theColumn, 1, 1, theAlignment);
}

void RVWidgetContainer::addShowAdditionalButtonToMainLayout(int theRow, int theColumn)
{
    // A widget sits in one layout at a time, so this also takes the button out of the outer row if
    // the constructor put it there.
    d->myMainLayout->addWidget(d->myShowAdditionalButton, theRow, theColumn);
}

void RVWidgetContainer::setShowAdditionalsAction(QAction *theAction)
{
    // A click then triggers the action and still opens the pop-up, because the clicked connection
    // from the constructor stays in place.
    d->myShowAdditionalButton->setDefaultAction(theAction);
}

void RVWidgetContainer::showAdditionals()
{
    QPoint position = QCursor::pos();
    // sender() is null on a direct call, which leaves the mouse position as the fallback.
    if (auto *widget = qobject_cast<QWidget *>(sender())) {
        const QRect area = widget->rect();
        // QRect corners are the last pixels inside: for a 40 by 20 widget bottomRight is (39, 19),
        // so the pop-up goes to the widget's local point (39, 21).
        const QPoint corner =
            QApplication::layoutDirection() == Qt::RightToLeft ? area.bottomLeft() : area.bottomRight();
        position = widget->mapToGlobal(corner) + QPoint(0, 2);
    }
    d->myPopUpWindow->showAtPosition(position);
}

void RVWidgetContainer::checkAdditionalsVisibility()
{
    // Sets the same property as the usefullToShow connection, so whichever runs last decides.
    d->myShowAdditionalButton->setVisible(!d->myPopUpWindow->allKidsAreExplicitlyHidden());
}
