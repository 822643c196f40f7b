#pragma once

#include "core/files/RVDriveDetectionInterface.h"
#include "core/gui/RVDriveDetectionHelperWidget.h"
#include "rvcore_export.h"

#include <QDirModel>
#include <QFileInfo>
#include <QList>
#include <QPair>

/*
 * The folder tree of the file system, with German names for the picture folder
 * ("Bilder") and the disk root ("Festplatte") in the display role only. Must live in
 * the GUI thread.
 */
class RVCORE_EXPORT RVFileSystemModel : public QDirModel, public RVDriveDetectionInterface
{
    Q_OBJECT
    Q_INTERFACES(RVDriveDetectionInterface)

public:
    explicit RVFileSystemModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

Q_SIGNALS:
    void fileSystemChanged(QString, QList<QPair<QString, QFileInfo>>);

private:
    RVDriveDetectionHelperWidget myDriveDetectionWidget;
};
