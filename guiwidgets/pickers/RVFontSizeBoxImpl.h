#pragma once

class QIntValidator;
class QWidget;

/// The state of an RVFontSizeBox.
class RVFontSizeBoxImpl
{
public:
    /// Its bottom and top are the box's range.
    QIntValidator *myValidator = nullptr;
    /// Where the focus goes back to; forgotten when it is destroyed.
    QWidget *myLastFocusWidget = nullptr;
    int myLastFontSize = 0;
};
