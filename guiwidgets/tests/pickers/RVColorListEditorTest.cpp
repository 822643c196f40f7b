/*
 * Checks a combo box of colours: how items are labelled and painted, what stays current when the
 * items are replaced, and how the box converts to and from a colour list. Entries come either as
 * named colours or as bare colours. The refill test compares whole signal sequences, so the order
 * of the intermediate reports is part of what is fixed.
 */
#include "guiwidgets/pickers/RVColorListEditor.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Builds a list with nothing marked as selected.
RVColorList named(const QList<QPair<QColor, QString>> &theEntries)
{
    RVColorList list;
    for (const auto &entry : theEntries)
        list.append(RVColor(entry.first, entry.second));
    return list;
}

// Takes the first argument of each recorded signal in order. An invalid colour stays in the
// result, so a "no colour" report can be compared too.
QList<QColor> reported(const QSignalSpy &theSpy)
{
    QList<QColor> result;
    for (const QList<QVariant> &arguments : theSpy)
        result << arguments.at(0).value<QColor>();
    return result;
}

} // namespace

TEST(RVColorListEditorTest, ItemsShowTheNameAndPaintTheColour)
{
    RVColorListEditor box;
    box.setAvailableColors(named({{Qt::red, QStringLiteral("Rot")}, {Qt::blue, QStringLiteral("Blau")}}));
    ASSERT_EQ(box.count(), 2);
    EXPECT_EQ(box.itemText(1), QStringLiteral("Blau"));
    EXPECT_EQ(box.itemData(1, Qt::DecorationRole), QVariant(QColor(Qt::blue)));
    EXPECT_EQ(box.color(), QColor(Qt::red));

    // Bare colours have no name, so the hex form stands in: (1, 2, 3) becomes #010203.
    box.setAvailableColors(QList<QColor> {QColor(1, 2, 3)});
    EXPECT_EQ(box.itemText(0), QStringLiteral("#010203"));
    const QMetaObject *meta = box.metaObject();
    EXPECT_TRUE(meta->property(meta->indexOfProperty("color")).isUser());
    EXPECT_TRUE(meta->property(meta->indexOfProperty("colorList")).isUser());
}

TEST(RVColorListEditorTest, ARefillKeepsTheCurrentColourOrFallsBack)
{
    RVColorListEditor box;
    box.setAvailableColors(QList<QColor> {Qt::red, Qt::blue});
    // Chosen before the spy exists, so the recorded signals belong to the refill alone.
    box.setColor(Qt::blue);
    QSignalSpy spy(&box, &RVColorListEditor::colorChanged);

    // Cleared (no colour), the first item current, then the remembered colour again.
    box.setAvailableColors(QList<QColor> {Qt::green, Qt::blue});
    EXPECT_EQ(box.color(), QColor(Qt::blue));
    EXPECT_EQ(reported(spy), (QList<QColor> {QColor(), Qt::green, Qt::blue}));

    spy.clear();
    // Blue is missing from the new items, so the sequence stops at the first one, yellow.
    box.setAvailableColors(QList<QColor> {Qt::yellow, Qt::black});
    EXPECT_EQ(box.currentIndex(), 0);
    EXPECT_EQ(reported(spy), (QList<QColor> {QColor(), Qt::yellow}));

    box.setAvailableColors(QList<QColor>());
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_FALSE(box.color().isValid());
}

TEST(RVColorListEditorTest, SetColorAndTheColourListValue)
{
    RVColorListEditor box;
    box.setAvailableColors(QList<QColor> {Qt::red, Qt::black, Qt::blue});
    // A colour that is not offered clears the choice instead of keeping the old one.
    box.setColor(Qt::green);
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_FALSE(box.color().isValid());

    // No entry is selected here, so the first one, blue, becomes current although red is the first
    // item of the box.
    box.setColorList(named({{Qt::blue, QStringLiteral("Blau")}, {Qt::red, QStringLiteral("Rot")}}));
    EXPECT_EQ(box.color(), QColor(Qt::blue));
    box.setColorList(RVColorList());
    EXPECT_EQ(box.color(), QColor(Qt::black));
    const RVColorList value = box.property("colorList").value<RVColorList>();
    // Reading the property gives just the current colour, labelled with its item text and not
    // marked as selected.
    ASSERT_EQ(value.size(), 1);
    EXPECT_EQ(value.first(), RVColor(Qt::black, QStringLiteral("#000000")));
    EXPECT_TRUE(value.selected().isEmpty());

    // An empty list picks black only where there is black.
    RVColorListEditor noBlack;
    noBlack.setAvailableColors(QList<QColor> {Qt::red});
    noBlack.setProperty("colorList", QVariant::fromValue(RVColorList()));
    EXPECT_EQ(noBlack.currentIndex(), -1);
}
