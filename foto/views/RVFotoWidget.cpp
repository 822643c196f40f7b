/*
 * Draws one photo, turned by an extra transform and fitted to the widget, and offers that photo as
 * a drag. The setters store a value and schedule a repaint; the paint event then asks for the
 * image again, so no turned or scaled copy is kept between paints.
 */
#include "foto/views/RVFotoWidget.h"

#include "foto/cache/RVFotoAccess.h"
#include "foto/model/RVFotoList.h"
#include "foto/model/RVFotoMimeData.h"

#include <QApplication>
#include <QDrag>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

RVFotoWidget::RVFotoWidget(QWidget *theParent)
    : QWidget(theParent)
    , myDragStart(0, 0)
{
}

RVFotoWidget::~RVFotoWidget() = default;

void RVFotoWidget::setFoto(const RVFoto &theFoto)
{
    myFoto = theFoto;
    update();
}

void RVFotoWidget::setTransform(const QTransform &theAdditionalTransformation)
{
    myAdditionalTransform = theAdditionalTransformation;
    update();
}

void RVFotoWidget::mousePressEvent(QMouseEvent *theEvent)
{
    if (theEvent->button() != Qt::LeftButton)
        return;
    myDragStart = theEvent->localPos().toPoint();
    startDrag();
}

void RVFotoWidget::mouseMoveEvent(QMouseEvent *theEvent)
{
    if (!(theEvent->buttons() & Qt::LeftButton))
        return;
    if ((theEvent->localPos().toPoint() - myDragStart).manhattanLength() >= QApplication::startDragDistance())
        startDrag();
}

void RVFotoWidget::paintEvent(QPaintEvent *theEvent)
{
    // Priority 4 loads at once in this thread, so the first paint shows the photo.
    QImage image = RVFotoAccess::fullRes(myFoto, RVBackgroundJobPriorityImmediate).image();
    if (!myAdditionalTransform.isIdentity())
        image = image.transformed(myAdditionalTransform, Qt::FastTransformation);
    if (!image.isNull()) {
        // Scaling after the turn fits the turned bounds: 4000 x 3000 turned by 90 degrees is 3000
        // x 4000 and becomes 300 x 400 in a 400 x 400 widget, drawn 50 pixels from the left.
        image = image.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPainter painter(this);
        painter.drawImage(int((width() - image.width()) * 0.5), int((height() - image.height()) * 0.5), image);
    }
    theEvent->accept();
}

void RVFotoWidget::startDrag()
{
    QDrag *drag = new QDrag(this);
    drag->setMimeData(RVFotoList(myFoto).toMimeData());
    // Returns only when the drag has ended; Qt then deletes the drag object, which owns the mime
    // data.
    drag->exec(Qt::MoveAction);
}
