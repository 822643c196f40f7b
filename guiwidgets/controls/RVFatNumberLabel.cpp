/*
 * Builds a label that centres its text in both directions.
 */
#include "guiwidgets/controls/RVFatNumberLabel.h"

RVFatNumberLabel::RVFatNumberLabel(QWidget *theParent)
    : QLabel(theParent)
{
    setAlignment(Qt::AlignCenter);
}
