/*
 * Checks a grid of checkable colour buttons that behaves as an exclusive choice. Buttons are
 * reached by their grid position and judged by style sheet, checked state and the colour list the
 * widget returns. Clicks are expected to report the choice, while writing the list through the
 * property switches buttons without a signal. Several tests use two entries of equal colour,
 * because such entries share a key and can be confused when buttons are looked up or removed.
 */
#include "guiwidgets/pickers/RVColorListWidget.h"

#include <QGridLayout>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Makes distinct colours: entry 0 is (0, 100, 200) and entry 16 is (160, 100, 40). Keep the count
// at 21 or below, since index 21 would ask for a blue of -10, which is no valid colour.
RVColorList colors(int theCount)
{
    RVColorList list;
    for (int i = 0; i < theCount; ++i)
        list.append(RVColor(QColor(i * 10, 100, 200 - i * 10), QStringLiteral("Farbe %1").arg(i)));
    return list;
}

// Gives null when there is no grid, the cell is empty or it holds something other than a push
// button. Tests that click the result directly rely on the cell being filled.
QPushButton *buttonAt(RVColorListWidget &theWidget, int theRow, int theColumn)
{
    auto *grid = qobject_cast<QGridLayout *>(theWidget.layout());
    QLayoutItem *item = grid ? grid->itemAtPosition(theRow, theColumn) : nullptr;
    return item ? qobject_cast<QPushButton *>(item->widget()) : nullptr;
}

QStringList names(const RVColorList &theColors)
{
    QStringList result;
    for (const RVColor &color : theColors)
        result << color.name();
    return result;
}

} // namespace

TEST(RVColorListWidgetTest, FillsColumnsOfSixteenFromTopToBottom)
{
    RVColorListWidget widget;
    EXPECT_EQ(widget.maximumNumberOfRows(), 16);
    EXPECT_TRUE(widget.findChildren<QPushButton *>().isEmpty());

    // One more than the row limit, so entries 0 to 15 fill column 0 and entry 16 starts column 1
    // at row 0.
    const RVColorList list = colors(17);
    widget.setAvailableColors(list);
    EXPECT_EQ(widget.findChildren<QPushButton *>().size(), 17);
    for (int row = 0; row < 16; ++row) {
        QPushButton *button = buttonAt(widget, row, 0);
        ASSERT_NE(button, nullptr) << row;
        // The match is on text, so the spaces around the colon matter.
        EXPECT_TRUE(button->styleSheet().contains(QStringLiteral("background-color : ") + list.at(row).color().name()));
        EXPECT_TRUE(button->isCheckable());
        EXPECT_EQ(button->minimumSize(), QSize(150, 25));
    }
    ASSERT_NE(buttonAt(widget, 0, 1), nullptr);
    EXPECT_TRUE(buttonAt(widget, 0, 1)->styleSheet().contains(list.at(16).color().name()));
    EXPECT_EQ(buttonAt(widget, 1, 1), nullptr);
    // Filling the widget selects nothing by itself.
    EXPECT_TRUE(widget.colorList().isEmpty());
}

TEST(RVColorListWidgetTest, AClickSwitchesOneButtonOnAndReportsItsColour)
{
    RVColorListWidget widget;
    widget.setAvailableColors(colors(3));
    QSignalSpy spy(&widget, &RVColorListWidget::selectedColorsChanged);

    buttonAt(widget, 1, 0)->click();
    buttonAt(widget, 2, 0)->click();
    EXPECT_FALSE(buttonAt(widget, 1, 0)->isChecked());
    EXPECT_TRUE(buttonAt(widget, 2, 0)->isChecked());
    // The button that is on stays on and reports again.
    buttonAt(widget, 2, 0)->click();
    EXPECT_TRUE(buttonAt(widget, 2, 0)->isChecked());

    ASSERT_EQ(spy.size(), 3);
    EXPECT_EQ(names(spy.at(0).at(0).value<RVColorList>()), QStringList {QStringLiteral("Farbe 1")});
    // The second and third reports both carry entry 2, because clicking the checked button leaves
    // it checked.
    for (int i : {1, 2}) {
        const RVColorList reported = spy.at(i).at(0).value<RVColorList>();
        ASSERT_EQ(reported.size(), 1);
        EXPECT_EQ(reported.first(), colors(3).at(2));
    }
    EXPECT_EQ(names(widget.colorList()), QStringList {QStringLiteral("Farbe 2")});
}

TEST(RVColorListWidgetTest, ARefillLeavesNoOldButtonBehind)
{
    RVColorList first = colors(4);
    // Equal RGBA values share one key; the first button must go all the same.
    first.append(RVColor(first.at(0).color(), QStringLiteral("gleich")));
    RVColorListWidget widget;
    widget.setAvailableColors(first);
    // Five buttons for four distinct colours: an equal colour still gets its own button.
    EXPECT_EQ(widget.findChildren<QPushButton *>().size(), 5);

    RVColorList second = colors(2);
    second.setSelected(second.at(1));
    widget.setAvailableColors(second);
    const QList<QPushButton *> buttons = widget.findChildren<QPushButton *>();
    // A button waiting for deferred deletion would still be found as a child, so the old five must
    // be gone by the time the refill returns.
    EXPECT_EQ(buttons.size(), 2);
    EXPECT_EQ(widget.layout()->count(), 2);
    EXPECT_TRUE(buttonAt(widget, 1, 0)->isChecked());
    // The selection stored in the new list decides which button starts checked.
    EXPECT_EQ(names(widget.colorList()), QStringList {QStringLiteral("Farbe 1")});

    // A click reaches only the new buttons' group: switching one on switches the other off.
    buttonAt(widget, 0, 0)->click();
    EXPECT_FALSE(buttonAt(widget, 1, 0)->isChecked());
}

TEST(RVColorListWidgetTest, TheLaterOfTwoEqualColoursTakesTheKeyAndItsName)
{
    RVColorList list = colors(2);
    list.append(RVColor(list.at(0).color(), QStringLiteral("gleich")));
    RVColorListWidget widget;
    widget.setAvailableColors(list);
    // Row 2 is the added entry, whose colour equals that of row 0. The name returned must be the
    // later one, not "Farbe 0".
    buttonAt(widget, 2, 0)->click();
    EXPECT_EQ(names(widget.colorList()), QStringList {QStringLiteral("gleich")});
}

TEST(RVColorListWidgetTest, AValueWrittenThroughThePropertySwitchesItsButtonSilently)
{
    RVColorListWidget widget;
    const RVColorList list = colors(4);
    widget.setAvailableColors(list);
    buttonAt(widget, 0, 0)->click();
    // Created after the click, so that the click's own report is not counted.
    QSignalSpy spy(&widget, &RVColorListWidget::selectedColorsChanged);

    RVColorList value = list;
    value.append(RVColor(Qt::magenta, QStringLiteral("ohne Knopf")));
    // Entry 1 and entry 3 have buttons, while entry 4 is magenta and has none. The button in row 3
    // is therefore the one expected to be on.
    value.setSelected(value.at(1));
    value.setSelected(value.at(3));
    value.setSelected(value.at(4));
    ASSERT_TRUE(widget.setProperty("colorList", QVariant::fromValue(value)));

    // The last selected colour that has a button wins; the one without a button is skipped.
    EXPECT_FALSE(buttonAt(widget, 0, 0)->isChecked());
    EXPECT_FALSE(buttonAt(widget, 1, 0)->isChecked());
    EXPECT_TRUE(buttonAt(widget, 3, 0)->isChecked());
    EXPECT_EQ(names(widget.property("colorList").value<RVColorList>()), QStringList {QStringLiteral("Farbe 3")});
    EXPECT_EQ(spy.size(), 0);
    EXPECT_STREQ(widget.metaObject()->userProperty().name(), "colorList");
}
