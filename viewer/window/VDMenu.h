#pragma once

#include <QMenuBar>

class QMenu;

/*
 * The main window's menu bar: file, navigation, view, edit, effects and search, in this
 * order. It creates no action: it arranges those of the viewer's action registry and the
 * edit and effects menus of the single-image editor component.
 *
 * In edit-image mode the view menu is replaced in place by its shorter form and the file,
 * navigation and search menus are hidden; leaving the mode puts the normal view menu back
 * at the same place. Image-CD mode, read when a menu is built, leaves out deleting,
 * discarding, marking, ordering and the host.
 */
class VDMenu : public QMenuBar
{
    Q_OBJECT

public:
    explicit VDMenu(QWidget *theParent);
    ~VDMenu() override;

    /// True: the edit-image form; false: the normal form.
    void setImageEditingMode(bool theEditing);
    /// The view menu of the current form.
    QMenu *viewModeMenu() const { return myViewModeMenu; }

    // Each returns a new menu without parent; the caller owns it.
    static QMenu *createFileMenu();
    static QMenu *createImageNavigationMenu();
    /// The view menu; the edit-image form leaves out the commands that mode disables.
    static QMenu *createViewModeMenu(bool theEditMode);
    static QMenu *createSearchMenu();

private:
    void initializeMenuBar();
    /// Appends the viewer's own entries to the component's edit menu.
    void addActions();

    QMenu *myFileMenu = nullptr;
    QMenu *myEditImageMenu = nullptr;
    QMenu *myEffectsMenu = nullptr;
    QMenu *myImageNavigationMenu = nullptr;
    QMenu *myViewModeMenu = nullptr;
    QMenu *mySearchMenu = nullptr;
};
