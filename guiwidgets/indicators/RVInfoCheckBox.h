#pragma once

#include "rvguiwidgets_export.h"

#include <QWidget>

#include <memory>

struct RVInfoCheckBoxImpl;

/*
 * One line of an RVInfoCheckBoxStack: a 30 x 30 status icon (empty, working or a tick)
 * and the step's text. The pictures come from the resources' "icons/shared/" folder; a
 * missing file leaves the icon empty. Mouse presses and releases go to the parent.
 */
class RVGUIWIDGETS_EXPORT RVInfoCheckBox : public QWidget
{
    Q_OBJECT

public:
    RVInfoCheckBox(const QString &theText, QWidget *theParent);
    ~RVInfoCheckBox() override;

    /// The working icon, painted at once.
    void setWorking();
    /// true shows the tick; false changes nothing.
    void setChecked(bool theCheckedFlag);

protected:
    void mousePressEvent(QMouseEvent *theEvent) override;
    void mouseReleaseEvent(QMouseEvent *theEvent) override;

private:
    void showPicture(const char *theResource);

    const std::unique_ptr<RVInfoCheckBoxImpl> d;
};
