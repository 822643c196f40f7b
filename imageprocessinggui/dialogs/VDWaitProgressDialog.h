#pragma once

#include "imageprocessinggui/dialogs/RVWaitDialogBase.h"
#include "rvimageprocessinggui_export.h"

#include <memory>

class Ui_VDWaitProgressDialog;

/// The wait dialog with the job's progress and the name of the running operation; Cancel
/// also cancels the job.
class RVIMAGEPROCESSINGGUI_EXPORT VDWaitProgressDialog : public RVWaitDialogBase
{
    Q_OBJECT

public:
    VDWaitProgressDialog(RVPhotoConverter *theConverter, QWidget *theParent, bool theAutoClose);
    ~VDWaitProgressDialog() override;

public Q_SLOTS:
    /// A total of 0 shows the busy indicator.
    void updateProgress(int theCurrent, int theTotal);
    /// "N" or "N, S".
    void updateProcessName(const QString &theName, const QString &theSubFunctionName);
    /// Shows "save" and the busy indicator.
    void saveFile();

protected:
    void beforePoll() override;

private:
    const std::unique_ptr<Ui_VDWaitProgressDialog> myUi;
};
