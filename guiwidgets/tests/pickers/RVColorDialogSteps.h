#pragma once

#include "testsupport/RVModalAnswer.h"

#include <QColorDialog>

/// What a colour dialog showed when it was answered.
struct RVShownColorDialog
{
    QString title;
    QString styleSheet;
    QColor preset;
    QWidget *parent = nullptr;
};

/// Records what the colour dialog shows, then picks theColor and accepts.
inline RVModalAnswer::Step rvChooseColor(const QColor &theColor, RVShownColorDialog *theShown = nullptr)
{
    return [theColor, theShown](QWidget *theWidget) {
        auto *dialog = qobject_cast<QColorDialog *>(theWidget);
        ASSERT_NE(dialog, nullptr) << theWidget->metaObject()->className();
        if (theShown)
            *theShown = {dialog->windowTitle(), dialog->styleSheet(), dialog->currentColor(), dialog->parentWidget()};
        dialog->setCurrentColor(theColor);
        dialog->accept();
    };
}
