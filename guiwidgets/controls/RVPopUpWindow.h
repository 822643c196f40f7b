#pragma once

#include "rvguiwidgets_export.h"

#include <QFrame>

#include <memory>

class RVPopUpWindowImpl;

/*
 * A frameless pop-up that places itself beside a screen point inside the available area
 * of that point's screen: below the point, ending at it in a left-to-right application
 * and starting at it in a right-to-left one. It tells its owner whether it holds an
 * enabled widget worth showing, and when the mouse leaves it.
 */
class RVGUIWIDGETS_EXPORT RVPopUpWindow : public QFrame
{
    Q_OBJECT

public:
    explicit RVPopUpWindow(QWidget *theParent);
    ~RVPopUpWindow() override;

    /// Sets the geometry beside thePosition (global coordinates).
    virtual void adjustToScreen(const QPoint &thePosition);

    /// At least one child widget is enabled (hidden ones count).
    bool isUsefull() const;
    bool isMouseOver() const;

public Q_SLOTS:
    void showAtPosition(const QPoint &thePosition);
    void checkUseFullNess();
    bool allKidsAreExplicitlyHidden();
    void enterEvent(QEvent *theEvent) override;
    void leaveEvent(QEvent *theEvent) override;

Q_SIGNALS:
    void usefullToShow(bool theIsUsefull);
    void mouseLeavePopUp(QEvent *theEvent);
    void visibilityChanged(bool theIsVisibleFlag);

protected:
    void childEvent(QChildEvent *theEvent) override;
    void hideEvent(QHideEvent *theEvent) override;

private:
    const std::unique_ptr<RVPopUpWindowImpl> d;
};
