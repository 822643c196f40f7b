#pragma once

#include "geolocation/gpx/RVGPXTrackSelection.h"
#include "rvgeolocation_export.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QImage>

/// One row per track of a selection: its name, a swatch of its line and its description.
class RVGEOLOCATION_EXPORT RVGPXTrackListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    RVGPXTrackListModel();

    QModelIndex parent(const QModelIndex &theIndex) const override;
    int rowCount(const QModelIndex &theParent = QModelIndex()) const override;
    int columnCount(const QModelIndex &theParent = QModelIndex()) const override;
    /// The name (display), the swatch (decoration) and the description (tool tip).
    QVariant data(const QModelIndex &theIndex, int theRole = Qt::DisplayRole) const override;

    RVGPXTrackSelection selection() const { return mySelection; }
    void setSelection(const RVGPXTrackSelection &theSelection);
    void addSelection(const RVGPXTrackSelection &theSelection);
    /// An invalid index does nothing.
    void remove(const QModelIndex &theIndex);

    /// The pen size truncated; 10 for an invalid index.
    int trackWidth(const QModelIndex &theIndex) const;
    void setTrackWidth(const QModelIndex &theIndex, int theWidth);
    /// An invalid colour for an invalid index.
    QColor color(const QModelIndex &theIndex) const;
    void setColor(const QModelIndex &theIndex, const QColor &theColor);

    /// A 40 x 20 picture of a zigzag line in theColor, half as wide as thePenSize.
    QImage createColorImage(const QColor &theColor, double thePenSize) const;

private:
    bool isRow(const QModelIndex &theIndex) const;

    RVGPXTrackSelection mySelection;
};
