#pragma once

#include "rvguiwidgets_export.h"

#include <QList>
#include <QStringList>
#include <QUrl>

#include <functional>

/*
 * The sidebar of Qt's file dialogs: the standard folders, the user's own entries and the
 * mounted volumes found below the volume roots (on Linux the mount roots of removable
 * drives), with entries of volumes that are gone dropped.
 */
class RVGUIWIDGETS_EXPORT RVFileDialogSidebar
{
public:
    /// The mount roots of removable drives: /media/$USER, /run/media/$USER and /mnt.
    static QStringList systemVolumeRoots();

    explicit RVFileDialogSidebar(const QStringList &theVolumeRoots = systemVolumeRoots());

    /// Standard folders, Dropbox, theOld without "file:" and volume entries, then the volumes.
    QList<QUrl> newUrlList(const QList<QUrl> &theOld) const;
    /// Gives every open file dialog, or else the next one, the list theNewList makes of its old one.
    static void apply(const std::function<QList<QUrl>(const QList<QUrl> &)> &theNewList);

private:
    bool isVolumeEntry(const QUrl &theUrl) const;

    QStringList myVolumeRoots;
};
