#pragma once

#include <QDir>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class QWidget;
class VDImageEditingInterface;
class VDMainWindow;
class VDPhoto;
class VDPhotoList;

/*
 * The viewer's application controller: it creates the main window and the editing
 * interface, connects window, actions, image collection, the list "MainSelection", the
 * host link and the marked and ordered photo lists, and carries out the user's commands on
 * folders and files, the slide show and quitting.
 *
 * Every command that would throw unsaved edits away asks first: switching or re-reading
 * the folder and emptying the collection go ahead only when no save question was
 * cancelled. main() creates one as a local object; it owns the editing interface but not
 * the main window, which lives until the process ends. GUI thread only.
 */
class VDPhotoToolAdministration : public QObject
{
    Q_OBJECT

public:
    /// The open-files dialog of importImages(): the chosen paths, empty when cancelled.
    using OpenFilesChooser =
        std::function<QStringList(QWidget *theParent, const QString &theCaption, const QString &theDirectory)>;
    /// Whether deleted files go to the trash without a question.
    using TrashProbe = std::function<bool()>;

    VDPhotoToolAdministration();
    /// Deletes the editing interface, not the main window.
    ~VDPhotoToolAdministration() override;

    VDMainWindow *getMainWindow() const { return myMainWindow; }
    /// Not owned.
    void setWindow(VDMainWindow *theWindow);
    VDImageEditingInterface *imageEditingInterface() const { return myImageEditingInterface; }

    /// The first path that can be made current, in list order.
    void setCurrentImageToFirstValidFile(const QStringList &thePaths);
    /// The save dialog for thePhoto, proposed under its original's format in its
    /// original's folder; the chosen path, or an empty list.
    QStringList getSaveAsFileName(const VDPhoto *thePhoto);
    /// Makes sure a save-in folder is set, asking for one when none exists; false when the
    /// user cancelled.
    bool getCopyPhotoIntoDirectory();
    /// The photo of thePhoto's parent file in the collection.
    const VDPhoto *parentPhoto(const VDPhoto *thePhoto) const;

    /// An empty chooser restores QFileDialog::getOpenFileNames.
    static void setOpenFilesChooser(const OpenFilesChooser &theChooser);
    /// An empty probe restores the platform's answer.
    static void setTrashProbe(const TrashProbe &theProbe);

signals:
    /// Before importDirectory(const QString &) switches to another folder.
    void imageCollectionReset();

public slots:
    void toggleSlideShow();
    void stopSlideShow();
    void pauseSlideShow();
    void playSlideShow();
    /// Asks for a folder and imports it.
    void importDirectory();
    /// Switches "MainSelection" to theDir and imports its photos, theNewCurrentPhoto made
    /// current; nothing for a missing folder or the folder imported last.
    void importDirectory(const QDir &theDir, bool theIncludeSubdirectories = false,
                         QString theNewCurrentPhoto = QString());
    /// The same for a folder or a file in it (which becomes current), after the save
    /// questions; a cancelled question keeps the folder shown.
    void importDirectory(const QString &theAbsoluteDirPath, bool theIncludeSubdirectories = false,
                         QString theNewCurrent = QString());
    /// After the save questions, empties the collection and imports theDirectory again.
    void reimportDirectory(QDir theDirectory);
    /// Asks for files and adds them.
    void importImages();
    void addImages(const QStringList &theImageList);
    void exportVisibleImagesIntoDirectory();
    void exportCurrentImage();
    void copyCurrentImageToUserDirectory();
    void saveImage(const VDPhoto *thePhoto);
    void adjustViewToNewImageCollection(const VDPhoto *theNewCurrentPhoto = nullptr);
    bool setCurrentImageToFile(const QString &theAbsoluteFilePath);
    /// Also has the photo report its changes to the host for theAreaNumber.
    bool setCurrentImageToFileWithVKHInformation(const QString &theAbsoluteFilePath, uint theAreaNumber);
    void deleteAllCopysOfParentFile(QString theAbsoluteFilePath);
    void deleteCurrentImage();
    void removeCurrentImageFromCollection();
    void exitProgramm();
    /// The save questions for every photo of the collection; false when the user cancelled.
    bool handleModifiedImages(bool theProgramQuit = false);
    void showAboutScreen();
    void bringApplicationToFront();
    /// After the save questions, drops every photo from the collection.
    void clearCollection();
    void startSyncronizeDateDialog();
    void markForOrder();
    void orderCurrentImage();

private:
    static VDPhotoList *mainList();
    static bool filesGoToTrash();
    /// The collection's photo of the file, imported when it has none; null for no photo.
    static const VDPhoto *photoForFile(const QString &theAbsoluteFilePath);
    void connectWindow();
    /// Exports the current photo first while it is an unsaved edit; false when it stays
    /// unsaved (the save dialog was cancelled or the write failed).
    bool exportTemporaryCurrentImage();

    VDMainWindow *myMainWindow;
    QTimer mySlideShowTimer;
    bool mySlideShowRunning = false;
    VDImageEditingInterface *myImageEditingInterface;
    QDir myLastDirectory;
};
