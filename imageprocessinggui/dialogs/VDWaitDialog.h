#pragma once

#include "imageprocessinggui/dialogs/RVWaitDialogBase.h"
#include "rvimageprocessinggui_export.h"

#include <memory>

class Ui_VDWaitDialog;

/// The please-wait dialog of a converter job; Cancel drops the result without stopping the
/// job.
class RVIMAGEPROCESSINGGUI_EXPORT VDWaitDialog : public RVWaitDialogBase
{
    Q_OBJECT

public:
    VDWaitDialog(RVPhotoConverter *theConverter, QWidget *theParent, bool theAutoClose);
    ~VDWaitDialog() override;

private:
    const std::unique_ptr<Ui_VDWaitDialog> myUi;
};
