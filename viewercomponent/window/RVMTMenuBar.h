#pragma once

#include "rvmarentadll_export.h"

#include <QMenuBar>

class QAction;
class QMenu;

/*
 * The editor window's menu bar. It builds the edit, effects and view-mode menus and then
 * clears itself, so the bar shows no menu; the menus stay alive and are filled through the
 * accessors.
 */
class RVMARENTADLL_EXPORT RVMTMenuBar : public QMenuBar
{
    Q_OBJECT

public:
    explicit RVMTMenuBar(QWidget *theParent);
    ~RVMTMenuBar() override;

    QMenu *viewModeMenu() const { return myViewModeMenu; }
    void addActionToEditImageMenu(QAction *theAction);
    void addActionToImageEffectMenu(QAction *theAction);
    void addActionToViewModeMenu(QAction *theAction);
    /// There is no zoom menu: does nothing.
    void addActionToZoomMenu(QAction *theAction);
    void addSeparatorToEditImageMenu();
    void addSeparatorToImageEffectsMenu();
    void addSeparatorToViewModeMenu();
    /// Empties the view-mode menu, whatever the flag.
    void setImageEditingMode(bool theEditingFlag);

public Q_SLOTS:
    void singleImageMode();

private:
    void initializeMenuBar();

    QMenu *myEditImageMenu = nullptr;
    QMenu *myImageEffectMenu = nullptr;
    QMenu *myViewModeMenu = nullptr;
    QMenu *myZoomMenu = nullptr;
};
