#pragma once

#include "rvmarentadll_export.h"

#include <QString>

/*
 * The style sheet text of the editor component, one per process: the host sets it before
 * the modal editor dialog is first made, which reads it once; every preview dialog of the
 * image editor gets it too. instance() is safe from any thread; the text is used in the GUI
 * thread only.
 */
class RVMARENTADLL_EXPORT RVMTStyleSheet
{
public:
    static RVMTStyleSheet *instance();

    QString styleSheet() const;
    void setStyleSheet(const QString &theStyleSheet);

private:
    RVMTStyleSheet() = default;

    QString myStyleSheet;
};
