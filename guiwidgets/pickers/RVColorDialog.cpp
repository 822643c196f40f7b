/*
 * Widens the spin boxes of Qt's colour dialog and sets its window title.
 */
#include "guiwidgets/pickers/RVColorDialog.h"

RVColorDialog::RVColorDialog(const QColor &theInitial, QWidget *theParent)
    : QColorDialog(theInitial, theParent)
{
    setStyleSheet(QStringLiteral("QSpinBox {min-width: 4.5em; }"));
    setWindowTitle(tr("Bitte wählen Sie eine Farbe"));
}
