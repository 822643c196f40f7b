/*
 * Checks a container that holds a main grid and, in a pop-up window, a grid of additional widgets
 * opened by a tool button. The fixture puts one untitled container into a window; popUp and
 * showButton find its parts by object name, because the tests hold no pointers to them. The tests
 * cover where widgets, actions and spacers land, when the tool button is visible, where the pop-up
 * opens and what is deleted with what. Those that depend on visibility or screen positions show
 * the window first.
 */
#include "guiwidgets/containers/RVWidgetContainer.h"

#include "guiwidgets/controls/RVPopUpWindow.h"
#include "guiwidgets/controls/RVRotatableLabel.h"
#include "guiwidgets/controls/RVToolButton.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWidgetAction>

#include <gtest/gtest.h>

namespace {

/// A widget action whose widget is a push button.
class RVButtonWidgetAction : public QWidgetAction
{
public:
    RVButtonWidgetAction()
        : QWidgetAction(nullptr)
    {
    }

protected:
    QWidget *createWidget(QWidget *theParent) override { return new QPushButton(QStringLiteral("W"), theParent); }
};

/// A container inside a window placed away from the screen's edges.
class RVWidgetContainerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        myWindow.setGeometry(200, 150, 300, 200);
        // Owned by myWindow; a test may also delete it earlier, which takes it out of the window's
        // children.
        myContainer = new RVWidgetContainer(&myWindow, QString(), true);
        myContainer->move(100, 50);
    }

    // Returns the first match, which is the fixture's own pop-up as long as its container was
    // created first.
    RVPopUpWindow *popUp() const
    {
        return myWindow.findChild<RVPopUpWindow *>(QStringLiteral("additionalPopUpWindow"));
    }
    RVToolButton *showButton() const
    {
        return myWindow.findChild<RVToolButton *>(QStringLiteral("showAdditionalToolButton"));
    }

    QWidget myWindow;
    RVWidgetContainer *myContainer = nullptr;
};

/// The cell and spans of theWidget in theGrid.
QList<int> cellOf(QGridLayout *theGrid, QWidget *theWidget)
{
    // A widget that is not in the grid yields -1 four times, which matches no real cell, so the
    // comparison in the test fails.
    int row = -1, column = -1, rowSpan = -1, columnSpan = -1;
    const int index = theGrid->indexOf(theWidget);
    if (index >= 0)
        theGrid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    return {row, column, rowSpan, columnSpan};
}

} // namespace

TEST_F(RVWidgetContainerTest, TitleReadsUpwardsLeftOfTheGrid)
{
    EXPECT_TRUE(myContainer->findChildren<RVRotatableLabel *>().isEmpty());
    EXPECT_EQ(myContainer->sizePolicy(), QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    EXPECT_EQ(myContainer->mainLayout()->spacing(), 2);
    // Read before the second container exists, so popUp can only find the fixture's window.
    EXPECT_EQ(myContainer->additionalLayout()->parentWidget(), popUp());

    RVWidgetContainer titled(&myWindow, QStringLiteral("Ansicht"), false);
    auto *label = titled.findChild<RVRotatableLabel *>();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "Ansicht");
    EXPECT_EQ(label->rotation(), RVRotatableLabel::CounterClockwise);
    // The outer layout is a row of exactly two items, the label at 0 and the main grid at 1; an
    // untitled container has no label at all.
    auto *row = qobject_cast<QBoxLayout *>(titled.layout());
    ASSERT_TRUE(row);
    EXPECT_EQ(row->itemAt(0)->widget(), label);
    EXPECT_EQ(row->itemAt(1)->layout(), titled.mainLayout());
    EXPECT_EQ(row->count(), 2);
}

TEST_F(RVWidgetContainerTest, PlacesWidgetsActionsAndSpacers)
{
    // Created without a parent; adding it has to hand it to the container, as the parent check
    // below shows.
    QLabel *box = new QLabel(QStringLiteral("Werkzeug"));
    EXPECT_EQ(myContainer->addToMain(box, 0, 2, Qt::AlignLeft), box);
    // Without spans in the call, the widget takes a single cell: row 0, column 2, one row by one
    // column.
    EXPECT_EQ(cellOf(myContainer->mainLayout(), box), QList<int>({0, 2, 1, 1}));
    EXPECT_EQ(myContainer->mainLayout()->itemAt(myContainer->mainLayout()->indexOf(box))->alignment(), Qt::AlignLeft);
    EXPECT_EQ(box->parentWidget(), myContainer);

    QAction zoom(QStringLiteral("Zoom"), nullptr);
    zoom.setObjectName(QStringLiteral("zoom"));
    zoom.setToolTip(QStringLiteral("Vergrößern"));
    // An action is turned into a widget, and that widget is returned. Its object name is a fixed
    // prefix followed by the action's name, so "zoom" gives "RibbonToolButtonActionzoom".
    QWidget *button = myContainer->addToMain(&zoom, 1, 0, 1, 2, Qt::AlignRight);
    ASSERT_TRUE(qobject_cast<RVToolButton *>(button));
    EXPECT_EQ(static_cast<RVToolButton *>(button)->defaultAction(), &zoom);
    EXPECT_EQ(button->objectName(), "RibbonToolButtonActionzoom");
    EXPECT_EQ(button->toolTip(), "Vergrößern");
    EXPECT_EQ(cellOf(myContainer->mainLayout(), button), QList<int>({1, 0, 1, 2}));

    RVButtonWidgetAction withWidget;
    withWidget.setObjectName(QStringLiteral("own"));
    // A widget action supplies its own widget, here the push button, instead of a tool button. The
    // naming rule stays the same, and the parent is the pop-up because the widget goes into the
    // additional grid.
    QWidget *own = myContainer->addToAdditional(&withWidget, 0, 0, Qt::Alignment());
    ASSERT_TRUE(qobject_cast<QPushButton *>(own));
    EXPECT_EQ(own->objectName(), "RibbonToolButtonActionown");
    EXPECT_EQ(own->parentWidget(), popUp());

    QWidgetAction empty(nullptr); // a widget action without a widget becomes a tool button too
    QWidget *fallback = myContainer->addToMain(&empty, 2, 0, Qt::Alignment());
    EXPECT_TRUE(qobject_cast<RVToolButton *>(fallback));

    auto *spacer = new QSpacerItem(10, 10);
    myContainer->addToMain(spacer, 3, 1, Qt::Alignment());
    int row = -1, column = -1, rowSpan = -1, columnSpan = -1;
    // A spacer is no widget, so cellOf cannot look it up; it is found as the item added last.
    myContainer->mainLayout()->getItemPosition(myContainer->mainLayout()->count() - 1, &row, &column, &rowSpan,
                                               &columnSpan);
    EXPECT_EQ(QList<int>({row, column, rowSpan, columnSpan}), QList<int>({3, 1, 1, 1}));
}

TEST_F(RVWidgetContainerTest, ShowButtonFollowsEnabledChildrenOfThePopUp)
{
    // Needed first, because isVisible is false for every child of a hidden window.
    myWindow.show();
    RVToolButton *button = showButton();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->parentWidget(), myContainer);
    EXPECT_FALSE(button->isVisible());

    auto *disabled = new QLabel(QStringLiteral("aus"));
    disabled->setEnabled(false);
    myContainer->addToAdditional(disabled, 0, 0, 1, 1, Qt::Alignment());
    // A disabled widget in the pop-up does not count, so there is nothing to open yet.
    EXPECT_FALSE(button->isVisible());

    auto *first = new QLabel(QStringLiteral("eins"));
    myContainer->addToAdditional(first, 1, 0, 1, 1, Qt::Alignment());
    EXPECT_TRUE(button->isVisible());
    auto *second = new QLabel(QStringLiteral("zwei"));
    myContainer->addToAdditional(second, 2, 0, 1, 1, Qt::Alignment());
    // One enabled label is left, so the button stays. Once the second is deleted too, only the
    // disabled one remains and the button must vanish without a call to
    // checkAdditionalsVisibility.
    delete first;
    EXPECT_TRUE(button->isVisible());
    delete second;
    EXPECT_FALSE(button->isVisible());

    auto *third = new QLabel(QStringLiteral("drei"));
    myContainer->addToAdditional(third, 1, 0, 1, 1, Qt::Alignment());
    EXPECT_TRUE(button->isVisible());
    third->hide();
    disabled->hide();
    // After hiding or showing a widget the test asks for the check itself, unlike after adding or
    // deleting one.
    myContainer->checkAdditionalsVisibility();
    EXPECT_FALSE(button->isVisible());
    // The pop-up is closed, so the label's isVisible stays false even now. The container has to go
    // by whether the label itself was hidden.
    third->show();
    myContainer->checkAdditionalsVisibility();
    EXPECT_TRUE(button->isVisible());
}

TEST_F(RVWidgetContainerTest, PopUpOpensTwoPixelsBelowTheButton)
{
    myContainer->addToAdditional(new QLabel(QStringLiteral("mehr")), 0, 0, 1, 1, Qt::Alignment());
    myWindow.show();
    RVToolButton *button = showButton();
    ASSERT_TRUE(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    RVPopUpWindow *window = popUp();
    ASSERT_TRUE(window->isVisible());
    // QRect::bottomRight is the last pixel inside the button. If that is (320, 100), the corner is
    // (320, 102), and a pop-up 80 wide covers x from 240 to 319, so right() + 1 is 320.
    const QPoint corner = button->mapToGlobal(button->rect().bottomRight()) + QPoint(0, 2);
    EXPECT_EQ(window->geometry().top(), corner.y());
    EXPECT_EQ(window->geometry().right() + 1, corner.x()); // ends at the corner, left to right
    // Closed again so that the next click opens it anew, at a position worked out for the other
    // direction.
    window->hide();

    QApplication::setLayoutDirection(Qt::RightToLeft);
    QTest::mouseClick(button, Qt::LeftButton);
    // Read while the right-to-left direction is still in force, since switching back may move the
    // button.
    const QPoint left = button->mapToGlobal(button->rect().bottomLeft()) + QPoint(0, 2);
    const QRect rightToLeft = window->geometry();
    window->hide();
    // The direction holds for the whole application and would reach later tests, so it is restored
    // before the comparison, which uses only stored values.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    EXPECT_EQ(rightToLeft.topLeft(), left); // starts at the corner, right to left
}

TEST_F(RVWidgetContainerTest, PopUpAtTheMouseWithoutASendingWidget)
{
    myContainer->addToAdditional(new QLabel(QStringLiteral("mehr")), 0, 0, 1, 1, Qt::Alignment());
    myWindow.show();
    QCursor::setPos(400, 300);
    // Read back instead of assuming (400, 300), because the platform may not put the pointer
    // exactly there.
    const QPoint mouse = QCursor::pos();
    // Called directly and not through a signal, so there is no sending button to align with. The
    // pop-up then ends at the mouse position, without the two pixels of distance.
    myContainer->showAdditionals();
    RVPopUpWindow *window = popUp();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->geometry().top(), mouse.y());
    EXPECT_EQ(window->geometry().right() + 1, mouse.x());
    window->hide();
}

TEST_F(RVWidgetContainerTest, ShowButtonInTheGridAndWithAnAction)
{
    RVWidgetContainer container(&myWindow, QString(), false);
    // The fixture's container has a button of the same name. findChildren lists it first, so the
    // last match belongs to the container created here.
    auto *button = myWindow.findChildren<RVToolButton *>(QStringLiteral("showAdditionalToolButton")).last();
    container.addShowAdditionalButtonToMainLayout(0, 3);
    EXPECT_EQ(cellOf(container.mainLayout(), button), QList<int>({0, 3, 1, 1}));
    QAction more(QStringLiteral("Mehr"), nullptr);
    container.setShowAdditionalsAction(&more);
    EXPECT_EQ(button->defaultAction(), &more);
}

TEST_F(RVWidgetContainerTest, DestroyedWithItsParentOrAlone)
{
    // A QPointer turns null when its object is deleted, which makes the deletions below visible.
    QPointer<RVPopUpWindow> window = popUp();
    QPointer<RVToolButton> button = showButton();
    // The pop-up and the button must go with the container, although the window around it lives
    // on.
    delete myContainer;
    EXPECT_FALSE(window);
    EXPECT_FALSE(button);

    auto *parent = new QWidget;
    auto *container = new RVWidgetContainer(parent, QStringLiteral("Titel"), false);
    container->addToAdditional(new QLabel(QStringLiteral("x")), 0, 0, 1, 1, Qt::Alignment());
    window = parent->findChild<RVPopUpWindow *>();
    // Now the parent goes first and takes the container along. The pop-up has to be deleted on
    // this way too, and only once.
    delete parent;
    EXPECT_FALSE(window);
}
