/*
 * Shows the folder tree of QDirModel with two names translated in data(); the row counts come
 * unchanged from the base class.
 */
#include "core/files/RVFileSystemModel.h"

#include <QDir>

namespace {
const QString PICTURES = QStringLiteral("Pictures");
const QString ROOT = QStringLiteral("/");
} // namespace

RVFileSystemModel::RVFileSystemModel(QObject *parent)
    : QDirModel(parent)
    , myDriveDetectionWidget(this)
{
    // Lets fileSystemChanged() pass its list through queued connections, which look the type up by
    // name; the name is spelled as Qt normalises it, without a space after the comma.
    qRegisterMetaType<QList<QPair<QString, QFileInfo>>>("QList<QPair<QString,QFileInfo> >");
    // Loads the home folder's branch.
    index(QDir::homePath());
}

int RVFileSystemModel::rowCount(const QModelIndex &parent) const
{
    return QDirModel::rowCount(parent);
}

QVariant RVFileSystemModel::data(const QModelIndex &index, int role) const
{
    const QVariant value = QDirModel::data(index, role);
    if (role != Qt::DisplayRole || value.type() != QVariant::String)
        return value;
    const QString text = value.toString();
    if (text == PICTURES)
        return tr("Bilder");
    if (text == ROOT)
        return tr("Festplatte");
    return value;
}
