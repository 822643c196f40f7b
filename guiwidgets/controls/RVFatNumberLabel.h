#pragma once

#include "rvguiwidgets_export.h"

#include <QLabel>

/// A centred step number; its heavy look comes from the style sheets, by this class name.
class RVGUIWIDGETS_EXPORT RVFatNumberLabel : public QLabel
{
    Q_OBJECT

public:
    explicit RVFatNumberLabel(QWidget *theParent);
};
