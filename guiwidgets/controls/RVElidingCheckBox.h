#pragma once

#include "guiwidgets/controls/RVElidingButton.h"
#include "rvguiwidgets_export.h"

#include <QCheckBox>

/// A check box whose text is elided, and whole in its tool tip, where its row is too narrow.
class RVGUIWIDGETS_EXPORT RVElidingCheckBox
    : public RVElidingButton<QCheckBox, QStyle::CE_CheckBox, QStyle::SE_CheckBoxContents, QStyle::CT_CheckBox>
{
    Q_OBJECT

public:
    explicit RVElidingCheckBox(QWidget *theParent = nullptr);
};
