#pragma once

#include "foto/model/RVFoto.h"
#include "rvstartscreen_export.h"

#include <QPushButton>

class QDomElement;

/*
 * A picture tab of the tiled tab widget: idle, hovered, pressed and current-tab pictures,
 * an optional caption picture laid over them, and the tab's name as text when no picture
 * can be shown.
 */
class RVSTARTSCREEN_EXPORT RVStartScreenTabButton : public QPushButton
{
    Q_OBJECT

public:
    RVStartScreenTabButton(QWidget *theParent, const QDomElement *theElement);
    ~RVStartScreenTabButton() override;

    /// Marks the tab that is shown; separate from the pressed state of isDown().
    void setDown(bool theCurrent);
    bool isCurrent() const { return myCurrent; }

    static RVFoto createFoto(const QString &theName);
    QImage loadImage(const RVFoto &theFoto) const;
    /// The photo's picture, or for an invalid one the normal picture at theFactor saturation.
    QImage getImage(const RVFoto &theFoto, double theFactor) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *theEvent) override;

private:
    QImage chosenPicture() const;

    RVFoto myNormalFoto;
    RVFoto myCurrentFoto;
    RVFoto myHoverFoto;
    RVFoto myPressedFoto;
    RVFoto myCaptionFoto;
    bool myCurrent;
    QSize mySize;
};
