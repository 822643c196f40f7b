#pragma once

#include "foto/model/RVFoto.h"
#include "rvfoto_export.h"

#include <QPoint>
#include <QTransform>
#include <QWidget>

/// One photo at full resolution, turned by an extra transform and fitted into the widget;
/// the user can drag it away.
class RVFOTO_EXPORT RVFotoWidget : public QWidget
{
    Q_OBJECT

public:
    explicit RVFotoWidget(QWidget *theParent = nullptr);
    ~RVFotoWidget() override;

    RVFoto foto() const { return myFoto; }
    QTransform transform() const { return myAdditionalTransform; }

public slots:
    void setFoto(const RVFoto &theFoto);
    void setTransform(const QTransform &theAdditionalTransformation);

protected:
    void mousePressEvent(QMouseEvent *theEvent) override;
    void mouseMoveEvent(QMouseEvent *theEvent) override;
    void paintEvent(QPaintEvent *theEvent) override;

private:
    void startDrag();

    RVFoto myFoto;
    QPoint myDragStart;
    QTransform myAdditionalTransform;
};
