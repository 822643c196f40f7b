/*
 * Checks a tool action with a colour menu: the entries it offers, the colour it holds and the icon
 * painted from that colour. Menu entries are found by their visible label and triggered directly,
 * and the result is read from pixels of the rendered icon. Triggering an entry or the action
 * itself is expected to report, even after a cancelled dialog, whereas setting the colour by
 * program is silent. Dialog answers must be queued before the entry that opens the dialog is
 * triggered.
 */
#include "guiwidgets/pickers/RVColorSelectionButton.h"

#include "guiwidgets/tests/pickers/RVColorDialogSteps.h"
#include "testsupport/RVModalAnswer.h"
#include "testsupport/RVStagedResources.h"

#include <QMenu>
#include <QPainter>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Converts to a format with alpha, so that unpainted areas can be told from black ones.
QImage toolIcon(const QAction &theAction)
{
    return theAction.icon().pixmap(QSize(20, 20)).toImage().convertToFormat(QImage::Format_ARGB32);
}

/// The colour of the bar at the bottom left of the tool icon.
QColor bar(const QAction &theAction)
{
    return toolIcon(theAction).pixelColor(5, 17);
}

// Finds the first entry with exactly this label. A missing one is recorded as a failure and gives
// null, which callers dereference at once, so keep the labels in step with the menu.
QAction *entry(const RVColorSelectionButton &theButton, const QString &theLabel)
{
    for (QAction *action : theButton.menu()->actions()) {
        if (action->text() == theLabel)
            return action;
    }
    ADD_FAILURE() << "no entry " << theLabel.toStdString();
    return nullptr;
}

// Lists the entries in menu order, so comparisons also fix the order.
QStringList labels(const QMenu *theMenu)
{
    QStringList result;
    for (const QAction *action : theMenu->actions())
        result << action->text();
    return result;
}

} // namespace

TEST(RVColorSelectionButtonTest, TheDefaultMenuStartsWithBlack)
{
    // Declared before the button, so it is set up first and torn down last.
    RVStagedResources resources;
    for (const char *id : {"ico_nocolor", "ico_selectcolor"})
        EXPECT_TRUE(RVGUIWidgetsConfig::fileInfoForIconById(QLatin1String(id)).isFile()) << id;
    RVColorSelectionButton button;
    ASSERT_NE(button.menu(), nullptr);
    EXPECT_EQ(
        labels(button.menu()),
        (QStringList {QStringLiteral("schwarz"), QStringLiteral("weiß"), QStringLiteral("rot"), QStringLiteral("blau"),
                      QStringLiteral("grün"), QStringLiteral("gelb"), QStringLiteral("Farbe wählen...")}));
    EXPECT_EQ(entry(button, QStringLiteral("rot"))->data().value<QColor>(), QColor(223, 25, 0));
    EXPECT_EQ(entry(button, QStringLiteral("grün"))->data().value<QColor>(), QColor(30, 164, 77));
    EXPECT_EQ(entry(button, QStringLiteral("gelb"))->data().value<QColor>(), QColor(255, 240, 0));
    // The dialog entry carries no colour of its own, which sets it apart from the fixed colours.
    EXPECT_FALSE(entry(button, QStringLiteral("Farbe wählen..."))->data().value<QColor>().isValid());
    EXPECT_FALSE(entry(button, QStringLiteral("Farbe wählen..."))->icon().isNull());
    EXPECT_EQ(entry(button, QStringLiteral("blau"))->icon().pixmap(20, 20).toImage().pixelColor(10, 10),
              QColor(Qt::blue));
    EXPECT_EQ(button.menu()->defaultAction()->text(), QStringLiteral("schwarz"));
    EXPECT_EQ(button.currentColor(), QColor(Qt::black));
    EXPECT_EQ(bar(button), QColor(Qt::black));
    // Above the bar the icon stays empty when there is no overlay pixmap.
    EXPECT_EQ(toolIcon(button).pixelColor(5, 5).alpha(), 0);
}

TEST(RVColorSelectionButtonTest, NoColourIsOfferedFirstAndShowsNoBar)
{
    RVStagedResources resources;
    // The fourth argument adds the "keine Farbe" entry, which then also becomes the default and
    // the starting choice.
    RVColorSelectionButton button(QStringLiteral("Füllung"), QPixmap(), nullptr, true, false);
    EXPECT_EQ(button.text(), QStringLiteral("Füllung"));
    EXPECT_EQ(labels(button.menu()).first(), QStringLiteral("keine Farbe"));
    EXPECT_FALSE(button.menu()->actions().first()->icon().isNull());
    EXPECT_EQ(button.menu()->defaultAction()->text(), QStringLiteral("keine Farbe"));
    EXPECT_EQ(button.currentColor(), QColor(Qt::transparent));
    // The current colour is transparent, so the place of the bar must have alpha 0.
    EXPECT_EQ(bar(button).alpha(), 0);

    QSignalSpy spy(&button, &RVColorSelectionButton::colorButtonTriggered);
    entry(button, QStringLiteral("rot"))->trigger();
    EXPECT_EQ(button.currentColor(), QColor(223, 25, 0));
    EXPECT_EQ(bar(button), QColor(223, 25, 0));
    // Going back from red shows that the old bar is erased, not merely painted over with a
    // transparent colour.
    entry(button, QStringLiteral("keine Farbe"))->trigger();
    EXPECT_EQ(button.currentColor(), QColor(Qt::transparent));
    EXPECT_EQ(bar(button).alpha(), 0);
    ASSERT_EQ(spy.size(), 2);
    EXPECT_EQ(spy.at(1).at(0).value<QColor>(), QColor(Qt::transparent));
}

TEST(RVColorSelectionButtonTest, ChoosingInTheDialogOrCancellingItStillReports)
{
    RVStagedResources resources;
    RVColorSelectionButton button(QStringLiteral("Text"), QPixmap(), nullptr, true);
    QSignalSpy spy(&button, &RVColorSelectionButton::colorButtonTriggered);

    RVShownColorDialog shown;
    RVModalAnswer answer;
    // The order matters: the first opening is cancelled and the second picks (12, 34, 56).
    answer.reject().then(rvChooseColor(QColor(12, 34, 56), &shown));
    entry(button, QStringLiteral("Farbe wählen..."))->trigger();
    // The cancel leaves the colour alone but still sends a signal with it, which is the first of
    // the three counted below.
    EXPECT_EQ(button.currentColor(), QColor(Qt::transparent));
    entry(button, QStringLiteral("Farbe wählen..."))->trigger();
    EXPECT_EQ(button.currentColor(), QColor(12, 34, 56));
    EXPECT_EQ(bar(button), QColor(12, 34, 56));
    // The transparent colour is offered opaque; the dialog has no parent.
    EXPECT_EQ(shown.preset, QColor(0, 0, 0));
    EXPECT_EQ(shown.parent, nullptr);
    EXPECT_EQ(shown.title, QStringLiteral("Bitte wählen Sie eine Farbe"));

    // A click on the action itself re-applies the last colour.
    button.trigger();
    ASSERT_EQ(spy.size(), 3);
    EXPECT_EQ(spy.at(0).at(0).value<QColor>(), QColor(Qt::transparent));
    EXPECT_EQ(spy.at(1).at(0).value<QColor>(), QColor(12, 34, 56));
    EXPECT_EQ(spy.at(2).at(0).value<QColor>(), QColor(12, 34, 56));

    // Set by program: no signal, and an unchanged colour changes nothing.
    button.setColor(Qt::blue);
    button.setColor(Qt::blue);
    EXPECT_EQ(bar(button), QColor(Qt::blue));
    EXPECT_EQ(spy.size(), 3);
}

TEST(RVColorSelectionButtonTest, CustomColoursAndTheOverlay)
{
    QPixmap overlay(10, 10);
    // A new pixmap has undefined content, so it is cleared before a part of it is painted.
    overlay.fill(Qt::transparent);
    // The temporary painter ends with this statement, which leaves the pixmap free to be handed
    // on.
    QPainter(&overlay).fillRect(0, 0, 5, 5, Qt::magenta);
    // Three colours but two labels: the third entry is still offered, with empty text.
    RVColorSelectionButton button(QList<QColor> {Qt::red, Qt::white, Qt::cyan},
                                  QStringList {QStringLiteral("Rot"), QStringLiteral("Weiß")}, overlay, nullptr);
    EXPECT_EQ(labels(button.menu()), (QStringList {QStringLiteral("Rot"), QStringLiteral("Weiß"), QString()}));
    // The default entry is the second one, white, while the current colour is black, which is not
    // among the three offered.
    EXPECT_EQ(button.menu()->defaultAction()->text(), QStringLiteral("Weiß"));
    EXPECT_EQ(button.currentColor(), QColor(Qt::black));
    EXPECT_EQ(button.menu()->actions().at(2)->icon().pixmap(20, 20).toImage().pixelColor(3, 3), QColor(Qt::cyan));

    // The overlay is scaled over the whole icon, on top of the bar.
    EXPECT_EQ(toolIcon(button).pixelColor(2, 2), QColor(Qt::magenta));
    // Scaling 10 by 10 up to 20 by 20 doubles the magenta square to columns and rows 0 to 9.
    // Column 12 lies outside it, and so does the bar's sample point at (5, 17).
    EXPECT_EQ(toolIcon(button).pixelColor(12, 2).alpha(), 0);
    EXPECT_EQ(bar(button), QColor(Qt::black));
    // The entry without a label works like the others.
    button.menu()->actions().at(2)->trigger();
    EXPECT_EQ(bar(button), QColor(Qt::cyan));
}
