#pragma once

#include "guiwidgets/controls/RVPopUpWindow.h"

/*
 * The pop-up of the help button: logs how long it was shown ("TT: D=<ms> P=<id>", only
 * beyond a second and with an id), cuts its corners to the border radius the style
 * sheet gives its class, and moves to the cursor whenever its size changes.
 */
class RVGUIWIDGETS_EXPORT RVPopUpWindowToolTip : public RVPopUpWindow
{
    Q_OBJECT

public:
    explicit RVPopUpWindowToolTip(QWidget *theParent);

    void setLoggingID(const QString &theId);

protected:
    void showEvent(QShowEvent *theEvent) override;
    void hideEvent(QHideEvent *theEvent) override;
    void resizeEvent(QResizeEvent *theEvent) override;

    /// Milliseconds on a monotonic clock that the display time is measured with.
    virtual qint64 clockMilliseconds() const;

private:
    QString myLoggingID;
    qint64 myShownAt = -1; ///< clockMilliseconds() at the latest show; -1 before the first
};
