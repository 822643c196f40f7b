#pragma once

#include "rvmarentadll_export.h"

#include <QDialog>
#include <QImage>

class RVMTMainWindow;

/*
 * The host editor's entry: one modal dialog per process around the editor window. The host
 * calls instance(), setImage() and exec(); exec() gives 1 after "Änderungen übernehmen" and 0
 * after "Abbrechen" or the close button. After 1 it reads modifiedPixmap() and
 * redEyesCorrected(): a red-eye action was triggered or a point clicked since the last
 * setImage(), whether or not a correction then ran. The style sheet is read once, when the
 * first instance() makes the dialog.
 */
class RVMARENTADLL_EXPORT RVMTMainWindowDialog : public QDialog
{
    Q_OBJECT

public:
    static RVMTMainWindowDialog *instance();

    QImage modifiedPixmap() const;
    bool redEyesCorrected() const;
    RVMTMainWindow *mainWindow() const { return myMainWindow; }

public Q_SLOTS:
    void setImage(const QImage &theImage);

private:
    RVMTMainWindowDialog();
    ~RVMTMainWindowDialog() override;

    RVMTMainWindow *myMainWindow;
};
