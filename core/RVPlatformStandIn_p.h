#pragma once

#include <QDir>
#include <QList>

/*
 * The few answers of the platform layer that the settings and the directory layout need
 * (program data, access rights, sub-folders, desktop and pictures), kept private to this library until the
 * platform layer answers them itself. Same names and behaviour as there.
 */
namespace RVPlatformStandIn {

/// The per-user program-data folder "~/.pqd", created owner-only when missing.
QDir programData();

/// Whether the current user may read and write the directory; false when it is missing.
bool hasReadWriteAccess(const QDir &theDirectory);

/// The readable folders directly inside the directory, without "." and "..".
QList<QDir> subDirs(const QDir &theDirectory);

/// The user's desktop folder.
QString desktopPath();

/// The user's pictures folder.
QString findSystemPicturesHome();

} // namespace RVPlatformStandIn
