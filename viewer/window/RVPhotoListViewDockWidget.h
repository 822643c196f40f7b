#pragma once

#include <QDockWidget>

#include <functional>

class RVSort;
class VDListView;
class VDPhotoListModel;

/*
 * The dock at the bottom of the main window: the sort boxes of "MainSelection" beside the
 * film strip. It has no title bar, and the strip's thumbnail size follows the height of the
 * screen: larger on screens taller than 800 pixels.
 */
class RVPhotoListViewDockWidget : public QDockWidget
{
    Q_OBJECT

public:
    explicit RVPhotoListViewDockWidget(QWidget *theParent);

    VDPhotoListModel *listModel() const;
    VDListView *listView() const { return myListView; }
    RVSort *sortWidget() const { return mySort; }
    void setIconSize(const QSize &theSize);
    /// Chooses the strip's size again; the main window calls it whenever it shows the
    /// single-image view.
    void adjustIconSize();

signals:
    /// Relayed from the film strip, directly.
    void pixmapSizeHint(int theIndex);

protected:
    /// theScreenHeight answers the available height of the primary screen.
    RVPhotoListViewDockWidget(QWidget *theParent, const std::function<int()> &theScreenHeight);
    /// Creates the film strip at the size the screen height chooses.
    void createListView();

private:
    std::function<int()> myScreenHeight;
    VDListView *myListView = nullptr;
    RVSort *mySort = nullptr;
};
