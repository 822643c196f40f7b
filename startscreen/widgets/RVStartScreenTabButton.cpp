/*
 * Shows a tab as a picture that depends on whether it is pressed, current or under the mouse. The
 * constructor turns the element's attributes into photos, chosenPicture() selects one at each
 * paint, and a null choice hands painting to QPushButton, which shows the tab's name. A caption
 * picture, if given, is drawn on top at the same size. The current-tab mark is set from outside
 * through setDown() and is independent of the mouse.
 */
#include "startscreen/widgets/RVStartScreenTabButton.h"

#include "enums/RVFotoCacheSize.h"
#include "foto/cache/RVFotoAccess.h"
#include "foto/metadata/RVFotoMetaData.h"
#include "imageprocessing/helpers/RVEditImageManipulator.h"
#include "startscreen/frame/RVStartScreenAbstract.h"
#include "startscreen/texts/RVStartScreenTexts.h"
#include "startscreen/widgets/RVStartScreenFoto.h"

#include <QDomElement>
#include <QPainter>

namespace {

constexpr double PRESSED_SATURATION = 0.6;
constexpr double HOVER_SATURATION = 0.4;

} // namespace

RVStartScreenTabButton::RVStartScreenTabButton(QWidget *theParent, const QDomElement *theElement)
    : QPushButton(theParent)
    , myCurrent(false)
    , mySize(-1, -1)
{
    setCursor(Qt::PointingHandCursor);
    // A missing or non-numeric attribute gives 0, so the later tests for sides above 0 mean "a
    // size was given".
    const int height = theElement->attribute(QStringLiteral("height")).toInt();
    const int width = theElement->attribute(QStringLiteral("width")).toInt();
    mySize = QSize(width, height);

    // A "buttonimg" list replaces "image" and "activeimg" and is the only source of a pressed
    // picture. The order is normal, hover, pressed, and the code relies on a list that is either
    // empty or has at least three names.
    const QStringList names =
        RVStartScreenAbstract::buttonFileNames(theElement->attribute(QStringLiteral("buttonimg")), 3);
    const QString normal = names.isEmpty() ? theElement->attribute(QStringLiteral("image")) : names.at(0);
    const QString hover = names.isEmpty() ? theElement->attribute(QStringLiteral("activeimg")) : names.at(1);
    const QString pressed = names.isEmpty() ? QString() : names.at(2);
    myNormalFoto = createFoto(normal);
    myCurrentFoto = createFoto(theElement->attribute(QStringLiteral("downimg")));
    myHoverFoto = createFoto(hover);
    if (!pressed.isEmpty())
        myPressedFoto = createFoto(pressed);
    if (theElement->hasAttribute(QStringLiteral("text")))
        myCaptionFoto = createFoto(theElement->attribute(QStringLiteral("text")));

    // Seen only when paintEvent() falls back to QPushButton.
    setText(RVStartScreenTexts::instance()->startScreenName(theElement->attribute(QStringLiteral("name"))));
    setFlat(true);
    // With a valid normal photo the size is left to the layout and sizeHint().
    if (width > 0 && height > 0 && !myNormalFoto.isValid())
        setFixedSize(mySize);
}

RVStartScreenTabButton::~RVStartScreenTabButton() = default;

// Hides QAbstractButton::setDown(), which is not virtual: through a base class pointer the same
// call presses the button instead of marking the tab.
void RVStartScreenTabButton::setDown(bool theCurrent)
{
    myCurrent = theCurrent;
    update();
}

RVFoto RVStartScreenTabButton::createFoto(const QString &theName)
{
    return RVStartScreenFoto::create(theName);
}

QImage RVStartScreenTabButton::loadImage(const RVFoto &theFoto) const
{
    return RVStartScreenFoto::image(theFoto, FOTO_CACHE_SIZE_FULL);
}

QImage RVStartScreenTabButton::getImage(const RVFoto &theFoto, double theFactor) const
{
    if (theFoto.isValid())
        return loadImage(theFoto);
    const QImage normal = loadImage(myNormalFoto);
    // A missing normal picture is returned as it is, before the saturation change would need
    // pixels.
    return normal.isNull() ? normal : RVEditImageManipulator::changeSaturation(normal, theFactor);
}

QImage RVStartScreenTabButton::chosenPicture() const
{
    // The order decides: a press beats hovering, but the current tab keeps its own picture even
    // while pressed or hovered. A state without a valid photo gives a null image and does not
    // borrow the normal picture.
    const bool pressed = isDown();
    if (pressed && !myCurrent)
        return myPressedFoto.isValid() ? getImage(myPressedFoto, PRESSED_SATURATION) : QImage();
    if (myCurrent)
        return myCurrentFoto.isValid() ? loadImage(myCurrentFoto) : QImage();
    if (underMouse())
        return myHoverFoto.isValid() ? getImage(myHoverFoto, HOVER_SATURATION) : QImage();
    return myNormalFoto.isValid() ? loadImage(myNormalFoto) : QImage();
}

void RVStartScreenTabButton::paintEvent(QPaintEvent *theEvent)
{
    QImage picture = chosenPicture();
    if (picture.isNull()) {
        QPushButton::paintEvent(theEvent);
        return;
    }
    QImage caption = myCaptionFoto.isValid() ? loadImage(myCaptionFoto) : QImage();
    // Picture and caption get the same size so that they stay aligned; without a given size both
    // are drawn unscaled from the top left corner.
    if (mySize.width() > 0 && mySize.height() > 0) {
        picture = picture.scaled(mySize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (!caption.isNull())
            caption = caption.scaled(mySize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.drawImage(QPoint(0, 0), picture);
    if (!caption.isNull())
        painter.drawImage(QPoint(0, 0), caption);
}

QSize RVStartScreenTabButton::sizeHint() const
{
    // The normal photo's size comes before the size given in the element.
    if (myNormalFoto.isValid())
        return RVFotoAccess::metaData(myNormalFoto).preferredSize();
    if (mySize.width() > 0 && mySize.height() > 0)
        return mySize;
    return QPushButton::sizeHint();
}
