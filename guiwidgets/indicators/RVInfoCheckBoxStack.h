#pragma once

#include "rvguiwidgets_export.h"

#include <QWidget>

#include <memory>

struct RVInfoCheckBoxStackImpl;

/*
 * The steps of writing photos to a CD as a list of lines, each an RVInfoCheckBox. A bit
 * mask chooses the steps (1 compile the data, 2 make the image, 4 calibrate the laser,
 * 8 no text, 16 write, 32 close the session, 64 verify, 128 finalise; any other bit gets
 * a line without text); beginAction marks a step as running, endAction as done.
 */
class RVGUIWIDGETS_EXPORT RVInfoCheckBoxStack : public QWidget
{
    Q_OBJECT

public:
    RVInfoCheckBoxStack(QWidget *theParent, const char *theName);
    ~RVInfoCheckBoxStack() override;

    /// One fresh line per bit set in theMask, in bit order, replacing every earlier line; 0 changes nothing.
    void configure(unsigned int theMask);

public Q_SLOTS:
    /// Focuses the line of the step bit theAction and shows it working; nothing without such a line.
    void beginAction(uint theAction);
    /// Ticks the line of the step bit theAction; nothing without such a line.
    void endAction(uint theAction);

private:
    const std::unique_ptr<RVInfoCheckBoxStackImpl> d;
};
