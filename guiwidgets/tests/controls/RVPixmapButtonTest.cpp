/*
 * Tests a button that draws its icon with an optional border, a push button with state-dependent
 * tool tips, and the two actions that create them for tool bars. The buttons are examined first:
 * size, icon mode, painting, cursor and tool tip events. The action tests then request a widget
 * from a tool bar and check that later changes to the action reach the button. A menu is refused
 * such a widget and gets a null pointer.
 */
#include "guiwidgets/controls/RVPixmapButton.h"

#include "guiwidgets/controls/RVActionPushButton.h"
#include "guiwidgets/controls/RVPixmapButtonAction.h"
#include "guiwidgets/controls/RVPushButtonAction.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QStyleFactory>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

QIcon iconOfSize(const QSize &theSize, const QColor &theColor = Qt::blue)
{
    QPixmap pixmap(theSize);
    pixmap.fill(theColor);
    return QIcon(pixmap);
}

} // namespace

TEST(RVPixmapButtonTest, SizeHintAndIconModePrecedence)
{
    RVPixmapButton plain(nullptr, iconOfSize(QSize(30, 20)), false, QPen(Qt::NoPen));
    EXPECT_EQ(plain.sizeHint(), QSize(30, 20));
    RVPixmapButton bordered(nullptr, iconOfSize(QSize(30, 20)), false, QPen(Qt::black));
    // The border takes one pixel on each side: 30 + 2 by 20 + 2.
    EXPECT_EQ(bordered.sizeHint(), QSize(32, 22));
    RVPixmapButton empty(nullptr);
    // Without an icon the height comes from an ordinary push button, again plus 2 for a border.
    const QSize pushHint = QPushButton().sizeHint();
    EXPECT_EQ(empty.sizeHint().height(), pushHint.height());
    empty.setBorderPen(QPen(Qt::red));
    EXPECT_EQ(empty.sizeHint().height(), pushHint.height() + 2);

    EXPECT_EQ(plain.iconMode(), QIcon::Normal);
    // The states pile up, as none is taken back: pressed outranks hovered and disabled outranks
    // both. Setting the attribute directly stands for a mouse over the button.
    plain.setAttribute(Qt::WA_UnderMouse, true);
    EXPECT_EQ(plain.iconMode(), QIcon::Active);
    plain.setDown(true);
    EXPECT_EQ(plain.iconMode(), QIcon::Selected);
    plain.setEnabled(false);
    EXPECT_EQ(plain.iconMode(), QIcon::Disabled);
    EXPECT_EQ(plain.iconState(), QIcon::Off);
    plain.setCheckable(true);
    plain.setChecked(true);
    EXPECT_EQ(plain.iconState(), QIcon::On);
}

TEST(RVPixmapButtonTest, PaintsTheIconInsideTheBorder)
{
    RVPixmapButton button(nullptr, iconOfSize(QSize(10, 10), Qt::blue), false, QPen(Qt::red));
    // The 10 x 10 icon plus its border fills 12 x 12 exactly: pixels 0 and 11 are border, and 1 to
    // 10 are icon.
    button.resize(12, 12);
    const QImage image = button.grab().toImage();
    EXPECT_EQ(image.pixel(0, 0), QColor(Qt::red).rgb());
    EXPECT_EQ(image.pixel(6, 6), QColor(Qt::blue).rgb());
    EXPECT_EQ(image.pixel(11, 11), QColor(Qt::red).rgb());
    button.setIcon(iconOfSize(QSize(10, 10), Qt::green));
    EXPECT_EQ(button.grab().toImage().pixel(6, 6), QColor(Qt::green).rgb());
}

TEST(RVPixmapButtonTest, HandCursorOnlyOverEnabledFlaggedButton)
{
    QWidget window;
    RVPixmapButton hand(&window, QIcon(), true, QPen(Qt::NoPen));
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&hand, &enter);
    EXPECT_EQ(hand.cursor().shape(), Qt::PointingHandCursor);
    QApplication::sendEvent(&hand, &leave);
    // After leaving, the button must have no cursor of its own, so that it takes its parent's
    // again. Comparing shapes would not tell an unset cursor from an arrow set explicitly.
    EXPECT_FALSE(hand.testAttribute(Qt::WA_SetCursor));
    hand.setEnabled(false);
    QApplication::sendEvent(&hand, &enter);
    EXPECT_FALSE(hand.testAttribute(Qt::WA_SetCursor));
}

TEST(RVPixmapButtonTest, ToolTipEvents)
{
    RVPixmapButton button(nullptr);
    QHelpEvent help(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
    help.ignore();
    QApplication::sendEvent(&button, &help); // null tool tip: standard handling only
    RVActionPushButton push(QIcon(), "x", RVToolTip(), nullptr);
    QHelpEvent pushHelp(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
    // sendEvent() returns whether the event was handled. A null tool tip leaves it unhandled,
    // while a set one shows its text and consumes it.
    EXPECT_FALSE(QApplication::sendEvent(&push, &pushHelp));
    push.setToolTip(RVToolTip("tip", QIcon::Normal, QIcon::Off));
    EXPECT_TRUE(QApplication::sendEvent(&push, &pushHelp));
}

TEST(RVPixmapButtonTest, PlastiqueStyleOrApplicationStyle)
{
    RVPixmapButton button(nullptr);
    // Whether this style exists depends on the Qt installation, so the test accepts both cases: a
    // style of the button's own where it is available, the application's where it is not.
    const bool available = QStyleFactory::keys().contains("Plastique", Qt::CaseInsensitive);
    EXPECT_EQ(button.style() != QApplication::style(), available);
}

TEST(RVPixmapButtonActionTest, CreatedButtonsFollowTheAction)
{
    QToolBar bar;
    RVPixmapButtonAction action(&bar, iconOfSize(QSize(16, 16)), "Drehen", true, true, QPen(Qt::black),
                                RVToolTip("Drehen", QIcon::Normal, QIcon::Off), {QKeySequence("Ctrl+R")}, "rotate");
    // The shortcut is appended to QAction's own tool tip, while rvToolTip() keeps the bare text.
    EXPECT_TRUE(action.toolTip().startsWith("Drehen ("));
    EXPECT_EQ(action.rvToolTip().text(QIcon::Normal, QIcon::Off), "Drehen");
    QMenu menu;
    // A QWidgetAction that returns no widget is shown by the menu as an ordinary entry.
    EXPECT_EQ(action.requestWidget(&menu), nullptr);

    auto *button = qobject_cast<RVPixmapButton *>(action.requestWidget(&bar));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->objectName(), "rotate");
    // 16 pixels of icon plus the border on both sides.
    EXPECT_EQ(button->sizeHint(), QSize(18, 18));
    action.setChecked(true);
    EXPECT_TRUE(button->isChecked());
    action.setEnabled(false);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->rvToolTip().text(QIcon::Normal, QIcon::Off), "Drehen");
}

TEST(RVPushButtonActionTest, ShortcutSuffixIconOnlyAndToolTipUpdates)
{
    QToolBar bar;
    RVPushButtonAction action(&bar, iconOfSize(QSize(16, 16)), "Qualität", false,
                              RVToolTip("T", QIcon::Normal, QIcon::Off), {QKeySequence("Ctrl+Q")}, "quality", true);
    QMenu menu;
    EXPECT_EQ(action.requestWidget(&menu), nullptr);
    auto *button = qobject_cast<RVActionPushButton *>(action.requestWidget(&bar));
    ASSERT_NE(button, nullptr);
    // The last constructor argument, true, makes the button show its icon alone, although the
    // action has a text.
    EXPECT_EQ(button->text(), QString());
    // Here the shortcut suffix goes to the button's tool tip and the action's own stays bare, the
    // reverse of RVPixmapButtonAction.
    EXPECT_TRUE(button->rvToolTip().text(QIcon::Normal, QIcon::Off).startsWith("T ("));
    EXPECT_EQ(action.toolTip(), "T");
    EXPECT_EQ(action.rvToolTip().text(QIcon::Normal, QIcon::Off), "T");

    action.setToolTip(RVToolTip("neu", QIcon::Normal, QIcon::Off));
    // The new text arrives as given; the shortcut suffix is not added to a tool tip set later.
    EXPECT_EQ(button->rvToolTip().text(QIcon::Normal, QIcon::Off), "neu");
}
