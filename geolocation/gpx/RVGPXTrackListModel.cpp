/*
 * Presents its own copy of a track selection as a flat list with one column. Views read it through
 * data(); the setters change the copy and then tell the views, with a reset when rows may come or
 * go and with dataChanged() when only the line of one row changes. Callers get the edited result
 * back through selection().
 */
#include "geolocation/gpx/RVGPXTrackListModel.h"

#include "core/geometry/RVMath.h"

#include <QPainter>
#include <QPen>
#include <QPoint>

#include <iterator>

RVGPXTrackListModel::RVGPXTrackListModel() = default;

QModelIndex RVGPXTrackListModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

int RVGPXTrackListModel::rowCount(const QModelIndex &) const
{
    return mySelection.count();
}

int RVGPXTrackListModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant RVGPXTrackListModel::data(const QModelIndex &theIndex, int theRole) const
{
    if (!isRow(theIndex))
        return QVariant();
    const RVGPXConfiguredTrack track = mySelection.at(theIndex.row());
    switch (theRole) {
    case Qt::DisplayRole:
        return track.name();
    case Qt::DecorationRole:
        // Drawn afresh on each request, so it follows a changed colour or width without a cache to
        // clear.
        return createColorImage(track.color(), track.penSize());
    case Qt::ToolTipRole:
        return track.description();
    default:
        return QVariant();
    }
}

void RVGPXTrackListModel::setSelection(const RVGPXTrackSelection &theSelection)
{
    beginResetModel();
    mySelection = theSelection;
    endResetModel();
}

void RVGPXTrackListModel::addSelection(const RVGPXTrackSelection &theSelection)
{
    // Announcing inserted rows would need their range beforehand; a reset does not, but views lose
    // their current row and selection.
    beginResetModel();
    mySelection.addSelection(theSelection);
    endResetModel();
}

void RVGPXTrackListModel::remove(const QModelIndex &theIndex)
{
    if (!isRow(theIndex))
        return;
    beginResetModel();
    mySelection.removeAt(theIndex.row());
    endResetModel();
}

int RVGPXTrackListModel::trackWidth(const QModelIndex &theIndex) const
{
    return isRow(theIndex) ? RVMath::truncateToInt(mySelection.penSize(theIndex.row()))
                           : int(RVGPXConfiguredTrack::DEFAULT_PEN_SIZE);
}

void RVGPXTrackListModel::setTrackWidth(const QModelIndex &theIndex, int theWidth)
{
    if (!isRow(theIndex))
        return;
    // Stores a whole number, so writing back the result of trackWidth() turns 7.6 into 7.
    mySelection.setPenSize(theIndex.row(), theWidth);
    // Without a list of roles this stands for all of them, which makes views fetch the swatch
    // again.
    emit dataChanged(theIndex, theIndex);
}

QColor RVGPXTrackListModel::color(const QModelIndex &theIndex) const
{
    return isRow(theIndex) ? mySelection.color(theIndex.row()) : QColor();
}

void RVGPXTrackListModel::setColor(const QModelIndex &theIndex, const QColor &theColor)
{
    if (!isRow(theIndex))
        return;
    mySelection.setColor(theIndex.row(), theColor);
    emit dataChanged(theIndex, theIndex);
}

QImage RVGPXTrackListModel::createColorImage(const QColor &theColor, double thePenSize) const
{
    static const QPoint points[] = {QPoint(2, 2), QPoint(12, 18), QPoint(17, 10), QPoint(22, 10), QPoint(27, 18)};
    QImage image(40, 20, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it must be cleared before drawing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(QPen(QBrush(theColor), thePenSize * 0.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawPolyline(points, int(std::size(points)));
    return image;
}

bool RVGPXTrackListModel::isRow(const QModelIndex &theIndex) const
{
    // An index kept from before a removal can still be valid but point past the end: with 3 tracks
    // left, row 3 is refused.
    return theIndex.isValid() && theIndex.row() < mySelection.count();
}
