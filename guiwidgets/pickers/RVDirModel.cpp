#include "RVDirModel.h"

#include <QDir>

RVDirModel::RVDirModel(QObject *theParent)
    : QDirModel(theParent)
{
}

QVariant RVDirModel::data(const QModelIndex &theIndex, int theRole) const
{
    const QVariant value = QDirModel::data(theIndex, theRole);
    if (theIndex.model() && theIndex.parent().isValid() && QDir(filePath(theIndex.parent())) != QDir::home())
        return value;
    const QString text = value.toString();
    if (text == QLatin1String("Pictures"))
        return tr("Bilder");
    if (text == QLatin1String("Desktop"))
        return tr("Desktop");
    if (text == QLatin1String("Documents"))
        return tr("Dokumente");
    if (text == QLatin1String("Contacts"))
        return tr("Kontakte");
    if (text == QLatin1String("Favorites"))
        return tr("Favoriten");
    if (text == QLatin1String("Originals"))
        return tr("iPhoto Gallery");
    if (text == QLatin1String("Volumes"))
        return tr("Geräte");
    if (text == QLatin1String("Music"))
        return tr("Musik");
    if (text == QLatin1String("Movies"))
        return tr("Filme");
    return value;
}
