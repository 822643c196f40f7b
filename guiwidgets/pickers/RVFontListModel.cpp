/*
 * Adds a font for each row and a tint for the leading rows to a plain string list. data answers
 * these two roles itself and leaves the other roles to QStringListModel, so the names are stored
 * and edited there.
 */
#include "guiwidgets/pickers/RVFontListModel.h"

#include <QColor>
#include <QFont>

RVFontListModel::RVFontListModel(QObject *theParent, const QStringList &theFonts, int theNumberOfFavorites)
    : QStringListModel(theFonts, theParent)
    , myNumberOfFavorites(theNumberOfFavorites)
{
}

// Emits no signal, so a view sees the new count only when it next reads the rows.
void RVFontListModel::setNumberOfFavorites(int theNumberOfFavorites)
{
    myNumberOfFavorites = theNumberOfFavorites;
}

QVariant RVFontListModel::data(const QModelIndex &theIndex, int theRole) const
{
    if (theIndex.row() < 0 || theIndex.column() < 0 || !theIndex.model())
        return QVariant();
    if (theRole == Qt::FontRole) {
        QFont font(QStringListModel::data(theIndex, Qt::DisplayRole).toString());
        font.setPointSize(12);
        return font;
    }
    // With 2 favourites, rows 0 and 1 are tinted; from row 2 on, the invalid QVariant leaves the
    // view its usual background.
    if (theRole == Qt::BackgroundRole)
        return theIndex.row() < myNumberOfFavorites ? QVariant(QColor(Qt::lightGray).lighter(120)) : QVariant();
    return QStringListModel::data(theIndex, theRole);
}

QModelIndex RVFontListModel::indexOf(const QString &theName) const
{
    const int row = stringList().indexOf(theName);
    return row < 0 ? QModelIndex() : index(row);
}
