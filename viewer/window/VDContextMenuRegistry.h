#pragma once

#include <QMenu>
#include <QObject>
#include <QPoint>

/*
 * The pop-up menu of a right click on the image: a few frequent commands, then the view,
 * edit and effects menus. Built once, on the first instance() call, and the same in
 * edit-image mode (entries the registry disabled there show disabled). GUI thread only;
 * never deleted.
 */
class VDContextMenuRegistry : public QObject
{
    Q_OBJECT

public:
    static VDContextMenuRegistry *instance();

    /// The image menu, for the owner's style and for tests.
    QMenu *imageMenu() { return &myImageMenu; }

public Q_SLOTS:
    /// Pops the menu up at theGlobalPos and returns when it closes.
    void showImageMenu(QPoint theGlobalPos);

private:
    VDContextMenuRegistry();
    ~VDContextMenuRegistry() override;
    Q_DISABLE_COPY(VDContextMenuRegistry)

    void createImageMenu();

    QMenu myImageMenu;
};
