#pragma once

#include <QToolBar>

/*
 * The main window's tool bar ("Werkzeugleiste"), fixed at the top. The normal form holds
 * the dock toggles, the date correction, marking and the host (not in image-CD mode) and
 * the slide show; the edit-image form only the registry's editing actions that are also
 * tool-bar actions, in registration order.
 */
class VDToolbar : public QToolBar
{
    Q_OBJECT

public:
    explicit VDToolbar(QWidget *theParent);
    ~VDToolbar() override;

    /// Fills the normal form into the (empty) tool bar.
    void addActions();

public Q_SLOTS:
    void enterEditImageMode();
    void leaveEditImageMode();

private:
    void initializeToolBar();
};
