#pragma once

#include "rvguiwidgets_export.h"

#include <QStringListModel>

/// Font family names, the favourites first on a tinted background; each name is drawn in its own font at 12 pt.
class RVGUIWIDGETS_EXPORT RVFontListModel : public QStringListModel
{
    Q_OBJECT

public:
    RVFontListModel(QObject *theParent, const QStringList &theFonts, int theNumberOfFavorites);

    /// The first theNumberOfFavorites rows are favourites.
    void setNumberOfFavorites(int theNumberOfFavorites);
    QVariant data(const QModelIndex &theIndex, int theRole) const override;
    /// The first row named exactly theName; invalid when there is none.
    QModelIndex indexOf(const QString &theName) const;

private:
    int myNumberOfFavorites;
};
