#pragma once

#include "guiwidgets/controls/RVToolTip.h"
#include "rvguiwidgets_export.h"

#include <QIcon>
#include <QPen>
#include <QPushButton>

#include <memory>

class RVPixmapButtonImpl;

/*
 * A flat push button that paints nothing but its own icon, in the mode and state of its
 * enabled, pressed, hovered and checked state, and an optional border. It shows the
 * pointing hand over an enabled button on request and explains itself with an
 * RVToolTip. The push button's own icon and text are never drawn.
 */
class RVGUIWIDGETS_EXPORT RVPixmapButton : public QPushButton
{
    Q_OBJECT

public:
    explicit RVPixmapButton(QWidget *theParent);
    RVPixmapButton(QWidget *theParent, const QIcon &theIcon, bool theHandCursor, const QPen &theBorderPen);
    ~RVPixmapButton() override;

    virtual void setToolTip(const RVToolTip &theToolTip);
    virtual QIcon::Mode iconMode() const;
    virtual QIcon::State iconState() const;

    /// Replaces the painted icon (hides QPushButton::setIcon); shown at the next repaint.
    void setIcon(const QIcon &theIcon);
    void setBorderPen(const QPen &thePen);
    QIcon icon() const;
    RVToolTip rvToolTip() const;

    /// The icon's first size in the current mode and state, 2 larger with a border.
    QSize sizeHint() const override;

    /// Gives the button the shared "Plastique" style when the style factory offers it.
    void applyPlastiqueStyle();

protected:
    bool event(QEvent *theEvent) override;
    void paintEvent(QPaintEvent *theEvent) override;
    void enterEvent(QEvent *theEvent) override;
    void leaveEvent(QEvent *theEvent) override;
    void actionEvent(QActionEvent *theEvent) override;

private:
    const std::unique_ptr<RVPixmapButtonImpl> d;
};
