#pragma once

#include "guiwidgets/controls/RVToolTipEntry.h"

#include <QSharedData>
#include <QVector>

/// The shared data of RVToolTip: at most one entry per mode and state, in order of addition.
class RVToolTipImpl : public QSharedData
{
public:
    const RVToolTipEntry *find(QIcon::Mode theMode, QIcon::State theState) const;

    QVector<RVToolTipEntry> myEntries;
};
