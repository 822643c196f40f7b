#pragma once

#include "rvguiwidgets_export.h"

#include <QFrame>

/// A one-line text label that can lie on its side or upside down.
class RVGUIWIDGETS_EXPORT RVRotatableLabel : public QFrame
{
    Q_OBJECT

public:
    enum Rotation { NoRotation = 0, Clockwise = 1, CounterClockwise = 2, UpsideDown = 4 };
    Q_ENUM(Rotation)

    explicit RVRotatableLabel(QWidget *theParent = nullptr, Qt::WindowFlags theFlags = Qt::WindowFlags());
    RVRotatableLabel(const QString &theText, Rotation theRotation, QWidget *theParent = nullptr,
                     Qt::WindowFlags theFlags = Qt::WindowFlags());

    QString text() const { return myText; }
    Rotation rotation() const { return myRotation; }
    Qt::Alignment alignment() const { return myAlignment; }
    bool isVertical() const { return myRotation & (Clockwise | CounterClockwise); }

    /// The text's width and the font height (swapped when vertical), 10 wider.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void setText(const QString &theText);
    /// Announces a new size hint only; the next repaint shows the turn.
    void setRotation(Rotation theRotation);
    void setAlignment(Qt::Alignment theAlignment);

protected:
    void paintEvent(QPaintEvent *theEvent) override;

private:
    QString myText;
    Rotation myRotation = NoRotation;
    Qt::Alignment myAlignment = Qt::AlignLeft | Qt::AlignVCenter;
};
