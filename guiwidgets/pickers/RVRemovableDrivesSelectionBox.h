#pragma once

#include "core/files/RVRemovableDrivesModel.h"
#include "core/kernel/RVMetaTypeCoreRegistry.h"
#include "rvguiwidgets_export.h"

#include <QDir>
#include <QItemSelection>
#include <QWidget>

class QListView;

/*
 * The mounted removable volumes to choose from, under a text that asks to connect a
 * medium while there is none and to choose one otherwise. The chosen volume is the
 * media path (empty while none is chosen).
 *
 * Style sheets see whether the advice is shown through the list view's dynamic property
 * "showAdviceLabel".
 */
class RVGUIWIDGETS_EXPORT RVRemovableDrivesSelectionBox : public QWidget
{
    Q_OBJECT

public:
    explicit RVRemovableDrivesSelectionBox(QWidget *theParent = nullptr);
    /// Looks for volumes where theSources say.
    explicit RVRemovableDrivesSelectionBox(const RVRemovableDrivesModel::Sources &theSources,
                                           QWidget *theParent = nullptr);

    QDir mediaPath() const;
    /// Reports theMediaPath when it differs from the present one.
    void setMediaPath(const QDir &theMediaPath);

public Q_SLOTS:
    void handleDriveSelectionChanged(const QItemSelection &theSelected, const QItemSelection &theDeselected);
    void updateDisplay();

Q_SIGNALS:
    void mediaPathChanged(const QDir &theMediaPath);
    void infoTextChanged(const QString &theInfoText);

private:
    RVRemovableDrivesModel *myModel;
    QListView *myListView;
    QDir myMediaPath {QString()};
};
