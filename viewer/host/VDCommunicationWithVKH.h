#pragma once

#include <QObject>

/*
 * The viewer's link with the host editor. For now it holds only the start mode, which the
 * command line sets and the settings keep.
 */
class VDCommunicationWithVKH : public QObject
{
    Q_OBJECT

public:
    /// What the viewer was started for: marking photos, ordering one or editing one.
    enum VDPhotoToolStartMode { MARK_FOR_ORDER = 0, ORDER_IMAGE = 1, EDIT_IMAGE = 2 };
    Q_ENUM(VDPhotoToolStartMode)
};
