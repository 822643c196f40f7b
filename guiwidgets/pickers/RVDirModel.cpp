#include "guiwidgets/pickers/RVDirModel.h"

#include <QDir>

namespace {

// The usual folders of a home folder and what they show as.
const struct
{
    const char *name;
    const char *label;
} FOLDER_LABELS[] = {
    {"Pictures", QT_TRANSLATE_NOOP("RVDirModel", "Bilder")},
    {"Desktop", QT_TRANSLATE_NOOP("RVDirModel", "Desktop")},
    {"Documents", QT_TRANSLATE_NOOP("RVDirModel", "Dokumente")},
    {"Contacts", QT_TRANSLATE_NOOP("RVDirModel", "Kontakte")},
    {"Favorites", QT_TRANSLATE_NOOP("RVDirModel", "Favoriten")},
    {"Originals", QT_TRANSLATE_NOOP("RVDirModel", "iPhoto Gallery")},
    {"Volumes", QT_TRANSLATE_NOOP("RVDirModel", "Geräte")},
    {"Music", QT_TRANSLATE_NOOP("RVDirModel", "Musik")},
    {"Movies", QT_TRANSLATE_NOOP("RVDirModel", "Filme")},
};

} // namespace

RVDirModel::RVDirModel(QObject *theParent)
    : QDirModel(theParent)
{
}

QVariant RVDirModel::data(const QModelIndex &theIndex, int theRole) const
{
    const QVariant value = QDirModel::data(theIndex, theRole);
    const QString text = value.toString();
    for (const auto &folder : FOLDER_LABELS) {
        if (text != QLatin1String(folder.name))
            continue;
        // Only a name that may take a label pays for the folder comparison, which resolves
        // both paths on disk.
        if (theIndex.model() && theIndex.parent().isValid() && QDir(filePath(theIndex.parent())) != QDir::home())
            return value;
        return tr(folder.label);
    }
    return value;
}
