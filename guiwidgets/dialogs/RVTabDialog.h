#pragma once

#include "guiwidgets/dialogs/RVDialogBase.h"

class QTabWidget;

/*
 * A modal dialog of the dialog skeleton whose content is one tab widget, with Ok and
 * Cancel. The pages' owner reports through contentValid whether Ok may be pressed.
 */
class RVGUIWIDGETS_EXPORT RVTabDialog : public RVDialogBase
{
    Q_OBJECT

public:
    RVTabDialog(QWidget *theParent, RVDialogConfigEnum theFlags);

    /// No header items, the given flags, Ok and Cancel with Ok as default.
    static RVDialogConfig createConfig(RVDialogConfigEnum theFlags);

    QTabWidget *tabWidget() const { return myTabWidget; }
    void addTab(QWidget *thePage, const QString &theLabel);
    void showPage(QWidget *thePage);

public Q_SLOTS:
    /// Ok runs okPressed, every other button cancelPressed.
    void buttonClicked(int theButton) override;
    virtual void cancelPressed();
    virtual void okPressed();

Q_SIGNALS:
    /// Enables or disables Ok.
    void contentValid(bool theValid);

private:
    QTabWidget *myTabWidget;
};
