/*
 * Checks font family selection at three levels: the list model that tints favourites, the combo
 * box over it, and the action that creates boxes and keeps them in step. Favourites come first in
 * the list and are recognised by their background colour. A change in one box passes through the
 * action to the others, while new font lists given to the action reach existing boxes as well as
 * those made later.
 */
#include "guiwidgets/pickers/RVFontFamilyBox.h"

#include "guiwidgets/pickers/RVFontFamilyAction.h"
#include "guiwidgets/pickers/RVFontListModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The fonts that are not favourites. The first one, Arial, also matters to the rule for refusing
// favourites.
const QStringList theFonts {QStringLiteral("Arial"), QStringLiteral("Times")};

QStringList items(const QComboBox &theBox)
{
    QStringList result;
    for (int i = 0; i < theBox.count(); ++i)
        result << theBox.itemText(i);
    return result;
}

// Counts tinted items from the top and stops at the first plain one, so a tinted item further down
// would not be counted.
int favorites(const QComboBox &theBox)
{
    int count = 0;
    while (count < theBox.count() && theBox.itemData(count, Qt::BackgroundRole).isValid())
        ++count;
    return count;
}

} // namespace

TEST(RVFontListModelTest, FavouritesAreTintedAndEveryNameShowsInItsFont)
{
    // The last argument makes the first row, Courier, the single favourite.
    RVFontListModel model(nullptr, {QStringLiteral("Courier"), QStringLiteral("Arial"), QStringLiteral("Times")}, 1);
    EXPECT_EQ(model.index(0).data(Qt::BackgroundRole), QVariant(QColor(Qt::lightGray).lighter(120)));
    for (int row = 0; row < 3; ++row) {
        const QFont font = model.index(row).data(Qt::FontRole).value<QFont>();
        EXPECT_EQ(font.family(), model.index(row).data().toString());
        EXPECT_EQ(font.pointSize(), 12);
        if (row > 0) {
            EXPECT_FALSE(model.index(row).data(Qt::BackgroundRole).isValid());
        }
    }
    EXPECT_FALSE(model.data(QModelIndex(), Qt::DisplayRole).isValid());
    // A role the model does not serve gives an empty value.
    EXPECT_EQ(model.index(2).data(Qt::ToolTipRole), QVariant());

    // The number can change without a new list: row 1 becomes tinted too.
    model.setNumberOfFavorites(2);
    EXPECT_TRUE(model.index(1).data(Qt::BackgroundRole).isValid());
    EXPECT_EQ(model.indexOf(QStringLiteral("Times")).row(), 2);
    // The search respects case and gives an invalid index when nothing matches.
    EXPECT_FALSE(model.indexOf(QStringLiteral("times")).isValid());
}

TEST(RVFontFamilyBoxTest, ChoosesFamiliesByTheirExactName)
{
    RVFontFamilyBox box(nullptr, theFonts, 0);
    EXPECT_EQ(box.focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(box.isEditable());
    QSignalSpy fonts(&box, &RVFontFamilyBox::fontChanged);
    QSignalSpy families(&box, &RVFontFamilyBox::fontFamilyChanged);

    // The name differs in case, so the box stays on its first font and sends nothing.
    box.setFontFamily(QStringLiteral("times"));
    EXPECT_EQ(box.currentFontFamily(), QStringLiteral("Arial"));
    box.setFont(QFont(QStringLiteral("Times")));
    EXPECT_EQ(box.currentFontFamily(), QStringLiteral("Times"));
    EXPECT_EQ(box.currentFont().family(), QStringLiteral("Times"));
    // Setting a font by program does report, once through each of the two signals.
    ASSERT_EQ(families.size(), 1);
    EXPECT_EQ(families.at(0).at(0).toString(), QStringLiteral("Times"));
    ASSERT_EQ(fonts.size(), 1);
    EXPECT_EQ(fonts.at(0).at(0).value<QFont>().family(), QStringLiteral("Times"));

    // Replaces the whole list; the number of favourites counts from its start.
    box.setListOfFonts({QStringLiteral("Courier"), QStringLiteral("Arial")}, 1);
    EXPECT_EQ(items(box), (QStringList {QStringLiteral("Courier"), QStringLiteral("Arial")}));
    EXPECT_EQ(favorites(box), 1);
}

TEST(RVFontFamilyActionTest, EveryBoxShowsTheFavouritesFirstAndFollowsTheOthers)
{
    // Parent of the boxes. It is declared before the action and so outlives it.
    QWidget bar;
    RVFontFamilyAction action(nullptr, theFonts, {QStringLiteral("Courier")});
    QList<RVFontFamilyBox *> boxes;
    for (int i = 0; i < 3; ++i) {
        // Each request for a widget gives a new box, already filled with favourites followed by
        // the other fonts.
        boxes << qobject_cast<RVFontFamilyBox *>(action.requestWidget(&bar));
        ASSERT_NE(boxes.last(), nullptr);
        EXPECT_EQ(items(*boxes.last()),
                  (QStringList {QStringLiteral("Courier"), QStringLiteral("Arial"), QStringLiteral("Times")}));
        EXPECT_EQ(favorites(*boxes.last()), 1);
        EXPECT_EQ(boxes.last()->maximumWidth(), 230);
    }

    QSignalSpy spy(&action, &RVFontFamilyAction::fontFamilyChanged);
    // Index 2 is Times, after the favourite Courier and Arial.
    boxes[2]->setCurrentIndex(2);
    for (RVFontFamilyBox *box : boxes)
        EXPECT_EQ(box->currentFontFamily(), QStringLiteral("Times"));
    // Once per box that changed.
    EXPECT_EQ(spy.size(), 3);

    action.setFont(QFont(QStringLiteral("Arial")));
    for (RVFontFamilyBox *box : boxes)
        EXPECT_EQ(box->currentFontFamily(), QStringLiteral("Arial"));
}

TEST(RVFontFamilyActionTest, FavouritesAreTakenUnlessEmptyOrEndingWithTheFirstFont)
{
    QWidget bar;
    RVFontFamilyAction action(nullptr, theFonts, {QStringLiteral("Courier")});
    auto *box = qobject_cast<RVFontFamilyBox *>(action.requestWidget(&bar));
    const QStringList before = items(*box);

    // Neither call may change anything: the first list is empty, and the second ends with Arial,
    // the first of the other fonts.
    action.updateFavorites({});
    action.updateFavorites({QStringLiteral("Verdana"), QStringLiteral("Arial")});
    EXPECT_EQ(items(*box), before);
    EXPECT_EQ(favorites(*box), 1);

    // Accepted, as its last entry is Helvetica. The new favourites replace Courier instead of
    // joining it.
    action.updateFavorites({QStringLiteral("Verdana"), QStringLiteral("Helvetica")});
    EXPECT_EQ(items(*box),
              (QStringList {QStringLiteral("Verdana"), QStringLiteral("Helvetica"), QStringLiteral("Arial"),
                            QStringLiteral("Times")}));
    EXPECT_EQ(favorites(*box), 2);

    // Only the part after the favourites is exchanged, so Verdana and Helvetica stay in front.
    action.setListOfFonts({QStringLiteral("Garamond")});
    EXPECT_EQ(items(*box),
              (QStringList {QStringLiteral("Verdana"), QStringLiteral("Helvetica"), QStringLiteral("Garamond")}));
    // A box made now gets the same.
    EXPECT_EQ(items(*qobject_cast<RVFontFamilyBox *>(action.requestWidget(&bar))), items(*box));
}
