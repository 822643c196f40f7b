#pragma once

#include "guiwidgets/controls/RVElidingButton.h"
#include "rvguiwidgets_export.h"

#include <QRadioButton>

/// A radio button whose text is elided, and whole in its tool tip, where its row is too narrow.
class RVGUIWIDGETS_EXPORT RVElidingRadioButton
    : public RVElidingButton<QRadioButton, QStyle::CE_RadioButton, QStyle::SE_RadioButtonContents,
                             QStyle::CT_RadioButton>
{
    Q_OBJECT

public:
    explicit RVElidingRadioButton(QWidget *theParent = nullptr);
};
