#pragma once

#include <QDockWidget>
#include <QString>

#include <memory>

class RVDirView;
class Ui_dirViewDockWidget;

/*
 * The directory dock: a tree of the file system's folders and of the images the viewer can
 * read, from which the user picks the folder whose photos are shown. It passes on the
 * tree's choice and its re-reads. Object name "RVDirViewWidget", under which the dock
 * registry keeps it.
 */
class VDDirViewWidget : public QDockWidget
{
    Q_OBJECT

public:
    explicit VDDirViewWidget(QWidget *theParent = nullptr);
    ~VDDirViewWidget() override;

    /// Shows thePath in the tree and reports it, unless the tree is already there.
    void selectFolder(const QString &thePath);
    /// Reports thePath through directoryChanged when the tree knows it.
    void selectFile(const QString &thePath);
    /// Re-reads the tree; refreshDirectory follows.
    void refreshDirView();
    /// Re-reads the folder thePath alone; refreshDirectory follows.
    void refreshFolder(const QString &thePath);
    /// The selected folder or file; empty when nothing is selected.
    QString currentPath() const;

Q_SIGNALS:
    void directoryChanged(const QString &thePath);
    void refreshDirectory();

private:
    Q_DISABLE_COPY(VDDirViewWidget)

    std::unique_ptr<Ui_dirViewDockWidget> myForm;
    RVDirView *myDirView = nullptr;
};
