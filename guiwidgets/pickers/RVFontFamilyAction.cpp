/*
 * Makes a font box for each tool bar and keeps the boxes alike. A change in one box is passed on
 * as the action's own signal and then set on every created box, the sender included. The two lists
 * held here fill both the existing boxes and those created later.
 */
#include "guiwidgets/pickers/RVFontFamilyAction.h"

#include "guiwidgets/pickers/RVFontFamilyBox.h"

RVFontFamilyAction::RVFontFamilyAction(QObject *theParent, const QStringList &theFonts, const QStringList &theFavorites)
    : QWidgetAction(theParent)
    , myFonts(theFonts)
    , myFavorites(theFavorites)
{
}

QWidget *RVFontFamilyAction::createWidget(QWidget *theParent)
{
    auto *box = new RVFontFamilyBox(theParent, myFavorites + myFonts, myFavorites.size());
    box->setMaximumWidth(230);
    // Slots run in the order of connection, so direct listeners hear of the new family before the
    // other boxes show it.
    connect(box, &RVFontFamilyBox::fontFamilyChanged, this, &RVFontFamilyAction::fontFamilyChanged);
    connect(box, &RVFontFamilyBox::fontFamilyChanged, this, &RVFontFamilyAction::setFontFamily);
    connect(box, &RVFontFamilyBox::fontChanged, this, &RVFontFamilyAction::fontChanged);
    connect(box, &RVFontFamilyBox::fontChanged, this, &RVFontFamilyAction::setFont);
    return box;
}

void RVFontFamilyAction::setFont(const QFont &theNewFont)
{
    // Only the family is passed to the boxes; size and style are dropped.
    setFontFamily(theNewFont.family());
}

void RVFontFamilyAction::setFontFamily(const QString &theFontFamily)
{
    for (QWidget *widget : createdWidgets()) {
        if (auto *box = qobject_cast<RVFontFamilyBox *>(widget))
            box->setFontFamily(theFontFamily);
    }
}

void RVFontFamilyAction::setListOfFonts(const QStringList &theList)
{
    myFonts = theList;
    updateFontComboBox();
}

void RVFontFamilyAction::updateFavorites(const QStringList &theFavorites)
{
    // With fonts A, B, C the favourites X, A are ignored, while X, B are taken.
    if (theFavorites.isEmpty() || (!myFonts.isEmpty() && theFavorites.last() == myFonts.first()))
        return;
    myFavorites = theFavorites;
    updateFontComboBox();
}

void RVFontFamilyAction::updateFontComboBox()
{
    for (QWidget *widget : createdWidgets()) {
        if (auto *box = qobject_cast<RVFontFamilyBox *>(widget))
            box->setListOfFonts(myFavorites + myFonts, myFavorites.size());
    }
}
