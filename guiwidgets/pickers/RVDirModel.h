#pragma once

#include "rvguiwidgets_export.h"

#include <QDirModel>

/*
 * The local file system with German labels for the usual folders directly inside the
 * home folder ("Pictures" shows as "Bilder"). Only what data() returns changes; paths
 * (filePath, fileInfo) keep the real names.
 */
class RVGUIWIDGETS_EXPORT RVDirModel : public QDirModel
{
    Q_OBJECT

public:
    explicit RVDirModel(QObject *theParent = nullptr);

    QVariant data(const QModelIndex &theIndex, int theRole = Qt::DisplayRole) const override;
};
