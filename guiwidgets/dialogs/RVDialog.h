#pragma once

#include "guiwidgets/dialogs/RVDialogBase.h"
#include "rvguiwidgets_export.h"

class QGroupBox;

/// A dialog frame whose free area holds one group box, the main area, that subclasses fill.
class RVGUIWIDGETS_EXPORT RVDialog : public RVDialogBase
{
    Q_OBJECT

public:
    RVDialog(const RVDialogConfig &theConfig, QWidget *theParent);

    /// The subclass sets a layout on it and adds its widgets.
    QGroupBox *mainArea() const { return myMainArea; }

private:
    void createMainArea();

    QGroupBox *myMainArea = nullptr;
};
