#pragma once

#include <QColorDialog>

/// The colour dialog of the colour pickers: their title, and spin boxes wide enough for three digits.
class RVColorDialog : public QColorDialog
{
    Q_OBJECT

public:
    RVColorDialog(const QColor &theInitial, QWidget *theParent);
};
