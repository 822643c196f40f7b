#pragma once

#include "geolocation/gpx/RVGPXTrackSelection.h"
#include "guiwidgets/dialogs/RVDialog.h"
#include "rvgeolocation_export.h"

#include <QModelIndex>

class QListView;
class RVGPXTrackListModel;

/*
 * Chooses the GPX tracks of a map area: adds the tracks of GPX files, removes tracks and
 * sets each track's colour and line width. Changes go into the model at once; the caller
 * decides after exec() whether to take selection().
 */
class RVGEOLOCATION_EXPORT RVGPXTrackSelectionDialog : public RVDialog
{
    Q_OBJECT

public:
    explicit RVGPXTrackSelectionDialog(QWidget *theParent);

    void setSelection(const RVGPXTrackSelection &theSelection);
    RVGPXTrackSelection selection() const;

Q_SIGNALS:
    /// Enables the colour button, the width spin box and the remove button.
    void enableEditors(bool theEnabled);
    void updateTrackWidth(int theWidth);

public Q_SLOTS:
    void addFilePressed();
    void removeTrackPressed();
    void selectionChanged();
    /// Without a valid theIndex, the current track.
    void editTrackPressed(QModelIndex theIndex = QModelIndex());
    void trackWidthChanged(int theValue);

private:
    QListView *myTrackList = nullptr;
    RVGPXTrackListModel *myModel = nullptr;
};
