#pragma once

#include "rvguiwidgets_export.h"

#include <QFrame>

#include <memory>

class QAction;
class QGridLayout;
class QSpacerItem;
class RVWidgetContainerImpl;

/*
 * A ribbon-like group of controls: a grid of widgets and actions (the main area), an
 * optional title that reads upwards on its left, and an optional button that opens a
 * pop-up with further controls (the additional area). The button shows only while the
 * pop-up holds an enabled control. An action without a widget of its own becomes a tool
 * button named "RibbonToolButtonAction" followed by the action's object name.
 */
class RVGUIWIDGETS_EXPORT RVWidgetContainer : public QFrame
{
    Q_OBJECT

public:
    RVWidgetContainer(QWidget *theParent, const QString &theTitle, bool theWithShowAdditionalButton);
    ~RVWidgetContainer() override;

    QWidget *addToMain(QWidget *theWidget, int theRow, int theColumn, int theRowSpan, int theColumnSpan,
                       Qt::Alignment theAlignment);
    QWidget *addToMain(QWidget *theWidget, int theRow, int theColumn, Qt::Alignment theAlignment);
    QWidget *addToAdditional(QWidget *theWidget, int theRow, int theColumn, int theRowSpan, int theColumnSpan,
                             Qt::Alignment theAlignment);

    QWidget *addToMain(QAction *theAction, int theRow, int theColumn, int theRowSpan, int theColumnSpan,
                       Qt::Alignment theAlignment);
    QWidget *addToMain(QAction *theAction, int theRow, int theColumn, Qt::Alignment theAlignment);
    QWidget *addToAdditional(QAction *theAction, int theRow, int theColumn, int theRowSpan, int theColumnSpan,
                             Qt::Alignment theAlignment);
    QWidget *addToAdditional(QAction *theAction, int theRow, int theColumn, Qt::Alignment theAlignment);

    void addToMain(QSpacerItem *theSpacer, int theRow, int theColumn, int theRowSpan, int theColumnSpan,
                   Qt::Alignment theAlignment);
    void addToMain(QSpacerItem *theSpacer, int theRow, int theColumn, Qt::Alignment theAlignment);

    /// Places the show-additional button in the main grid.
    void addShowAdditionalButtonToMainLayout(int theRow, int theColumn);
    /// Makes theAction the default action of the show-additional button.
    void setShowAdditionalsAction(QAction *theAction);

    QGridLayout *mainLayout() const;
    QGridLayout *additionalLayout() const;

    /// A label whose text reads upwards.
    QWidget *createTitleLabel(const QString &theTitle, QWidget *theParent) const;

    QWidget *addToLayout(QGridLayout *theLayout, QWidget *theWidget, int theRow, int theColumn, int theRowSpan,
                         int theColumnSpan, Qt::Alignment theAlignment);
    /// The action's widget for the container, or a tool button for it, with the action's tool tip.
    QWidget *addToLayout(QGridLayout *theLayout, QAction *theAction, int theRow, int theColumn, int theRowSpan,
                         int theColumnSpan, Qt::Alignment theAlignment);

public Q_SLOTS:
    /// Opens the pop-up 2 pixels below the sending widget's bottom-right corner (bottom-left
    /// right to left), or at the mouse when no widget sent the call.
    void showAdditionals();
    /// Hides the show-additional button while no child of the pop-up is visible, shows it otherwise.
    void checkAdditionalsVisibility();

private:
    const std::unique_ptr<RVWidgetContainerImpl> d;
};
