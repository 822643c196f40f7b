/*
 * Shows a step's state by swapping the pixmap of one label beside a fixed text. No state is
 * stored: the icon on screen is the only record, and the latest call decides it.
 */
#include "guiwidgets/indicators/RVInfoCheckBox.h"

#include "core/config/RVDirectoryConfig.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

// Both labels are children of the widget, which deletes them; this struct only points to them.
struct RVInfoCheckBoxImpl
{
    QLabel *myIcon;
    QLabel *myText;
};

RVInfoCheckBox::RVInfoCheckBox(const QString &theText, QWidget *theParent)
    : QWidget(theParent)
    , d(new RVInfoCheckBoxImpl {new QLabel(this), new QLabel(theText, this)})
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    d->myIcon->setFixedSize(30, 30);
    layout->addWidget(d->myIcon);
    layout->addWidget(d->myText);
}

RVInfoCheckBox::~RVInfoCheckBox() = default;

void RVInfoCheckBox::setWorking()
{
    showPicture("icons/shared/working.png");
    // The step may block the event loop right after this call, and a queued update would then show
    // too late.
    d->myIcon->repaint();
}

void RVInfoCheckBox::setChecked(bool theCheckedFlag)
{
    if (theCheckedFlag)
        showPicture("icons/shared/haekchen.png");
}

void RVInfoCheckBox::showPicture(const char *theResource)
{
    d->myIcon->setPixmap(QPixmap(RVDirectoryConfig::instance()->resource(QLatin1String(theResource), false)));
}

void RVInfoCheckBox::mousePressEvent(QMouseEvent *theEvent)
{
    theEvent->ignore();
}

void RVInfoCheckBox::mouseReleaseEvent(QMouseEvent *theEvent)
{
    theEvent->ignore();
}
