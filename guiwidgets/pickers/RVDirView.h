#pragma once

#include "rvguiwidgets_export.h"

#include <QDir>
#include <QModelIndex>
#include <QWidget>

#include <memory>

class RVDirViewImpl;

/*
 * A folder tree over the local file system (folders only, unless the filters say
 * otherwise), with German labels for the usual folders of the home folder, an optional
 * box of file sources above it and a context menu to re-read the tree.
 */
class RVGUIWIDGETS_EXPORT RVDirView : public QWidget
{
    Q_OBJECT

public:
    /// theLazyChildCount lets folders show an expander before their content was read.
    RVDirView(bool theLazyChildCount, QWidget *theParent = nullptr, bool theShowFileSources = false);
    ~RVDirView() override;

    void setSorting(QDir::SortFlags theSorting);
    void setFilters(QDir::Filters theFilters);
    void setNameFilters(const QStringList &theNameFilters);

    /// The path of the selected entry; empty when nothing is selected.
    QString currentPath() const;
    /// Reports thePath as the chosen directory when the tree holds it; selects and expands nothing.
    void selectFile(const QString &thePath);
    /// Selects thePath, reports it (an empty path when the tree lacks it) and opens the tree down to it.
    void selectFolder(const QString &thePath);
    void ensureCurrentPathIsVisible();

public Q_SLOTS:
    /// Re-reads the tree, then emits refreshDirectory.
    void refresh();
    /// Re-reads the entries of the folder thePath alone, then emits refreshDirectory.
    void refreshFolder(const QString &thePath);
    void setLazyChildCount(bool on);
    void addFileSource(const QString &theSource);
    /// Makes current the source named exactly theSource; none when there is no such source.
    void setFileSource(const QString &theSource);

Q_SIGNALS:
    void fileSourceChanged(const QString &theSource);
    void directoryChanged(const QString &thePath);
    /// For listeners; the view itself never emits it.
    void fileChanged(const QString &thePath);
    void refreshDirectory();

protected:
    void showEvent(QShowEvent *theEvent) override;
    void contextMenuEvent(QContextMenuEvent *theEvent) override;

private Q_SLOTS:
    void selectDirectory(const QModelIndex &index);

private:
    const std::unique_ptr<RVDirViewImpl> d;
};
