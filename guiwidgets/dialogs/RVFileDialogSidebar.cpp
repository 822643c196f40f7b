/*
 * Builds the list of places shown in the sidebar of Qt's file dialogs and hands it to them.
 * newUrlList makes the new list from the old one: fixed folders first, then what is kept of the
 * old entries, then the folders found below the volume roots at that moment. apply needs no
 * instance and takes the rebuilding as a function, for which newUrlList fits.
 */
#include "guiwidgets/dialogs/RVFileDialogSidebar.h"

#include "core/files/RVRemovableDrivesModel.h"
#include "core/platform/RVPlatformIndependent.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

QStringList RVFileDialogSidebar::systemVolumeRoots()
{
    return RVRemovableDrivesModel::systemSources().mountRoots;
}

RVFileDialogSidebar::RVFileDialogSidebar(const QStringList &theVolumeRoots)
    : myVolumeRoots(theVolumeRoots)
{
}

// The slash after the cleaned root makes the match end at a folder name: with the root
// /media/anna, /media/anna/STICK is a volume entry, while /media/annabel/x and /media/anna itself
// are not.
bool RVFileDialogSidebar::isVolumeEntry(const QUrl &theUrl) const
{
    if (!theUrl.isLocalFile())
        return false;
    const QString path = theUrl.toLocalFile();
    for (const QString &root : myVolumeRoots) {
        if (path.startsWith(QDir::cleanPath(root) + QLatin1Char('/')))
            return true;
    }
    return false;
}

QList<QUrl> RVFileDialogSidebar::newUrlList(const QList<QUrl> &theOld) const
{
    QList<QUrl> urls;
    const auto addFolder = [&urls](const QString &thePath) {
        if (!thePath.isEmpty() && QFileInfo(thePath).isDir())
            urls.append(QUrl::fromLocalFile(thePath));
    };
    RVPlatformIndependent *platform = RVPlatformIndependent::instance();
    for (RVSpecialFolderItem folder : {SFIUserDesktop, SFIUserHome, SFIUserPictures, SFIUserMovies, SFIUserDesktop})
        addFolder(platform->getSpecialFolderStorageLocation(folder));
    addFolder(QDir(platform->getSpecialFolderStorageLocation(SFIUserHome)).filePath(QStringLiteral("Dropbox")));

    // Volume entries are dropped even when still mounted, because the loop below adds the present
    // ones again; keeping them here would leave removed volumes in the list and repeat the others.
    for (const QUrl &url : theOld) {
        if (url.toString() != QLatin1String("file:") && !isVolumeEntry(url))
            urls.append(url);
    }

    QList<QUrl> links;
    QList<QUrl> volumes;
    for (const QString &root : myVolumeRoots) {
        // A root that does not exist yields no entries, so the roots need no check beforehand.
        const QFileInfoList entries = QDir(root).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
        for (const QFileInfo &entry : entries)
            (entry.isSymLink() ? links : volumes)
                .append(QUrl::fromLocalFile(QDir::cleanPath(root) + QLatin1Char('/') + entry.fileName()));
    }
    return urls + links + volumes;
}

void RVFileDialogSidebar::apply(const std::function<QList<QUrl>(const QList<QUrl> &)> &theNewList)
{
    bool found = false;
    const auto widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets) {
        if (auto *dialog = qobject_cast<QFileDialog *>(widget)) {
            found = true;
            dialog->setSidebarUrls(theNewList(dialog->sidebarUrls()));
            dialog->update();
        }
    }
    if (!found) {
        // Qt keeps the sidebar of the last file dialog for the next one.
        QFileDialog dialog;
        dialog.setSidebarUrls(theNewList(dialog.sidebarUrls()));
    }
}
