#pragma once

#include "rvstartscreen_export.h"
#include "startscreen/widgets/RVButtonFotoSet.h"

#include <QPushButton>

#include <memory>

/*
 * The image button of the tiles: stretches its state picture over its whole area and
 * reports hovering while it is enabled.
 */
class RVSTARTSCREEN_EXPORT RVStartScreenPushButton : public QPushButton
{
    Q_OBJECT

public:
    explicit RVStartScreenPushButton(QWidget *theParent = nullptr);
    ~RVStartScreenPushButton() override;

    QSize sizeHint() const override;
    RVButtonFotoSet *imageSet() const { return myImageSet.get(); }
    /// Emits clicked(false) as a click would.
    void emitClicked();

signals:
    void mouseOver();
    void mouseOut();

public slots:
    virtual void setEnabled(bool theEnabled);
    /// Takes theButtonImageSet over (null allowed); the set already owned changes nothing.
    void setImages(RVButtonFotoSet *theButtonImageSet);

protected:
    void enterEvent(QEvent *theEvent) override;
    void leaveEvent(QEvent *theEvent) override;
    void paintEvent(QPaintEvent *theEvent) override;

private:
    std::unique_ptr<RVButtonFotoSet> myImageSet;
    bool myHovered;
};
