/*
 * Paints a push button from a set of state pictures and reports its URL on a click. The setImages
 * overloads for names and files build a set with createIcon and end in the overload that stores it
 * in myImageSet. paintEvent picks the picture from the enabled, down, checked and hover state, and
 * falls back to QPushButton when there is no set or no picture.
 */
#include "startscreen/widgets/RVPushButton.h"

#include "core/config/RVDirectoryConfig.h"

#include <QPainter>

namespace {

const QString FILE_PATTERN = QStringLiteral("%1_%2.%3");

QStringList createListExtensionsNormal()
{
    return {QStringLiteral("a"), QStringLiteral("normal")};
}

QStringList createListExtensionsMouseOver()
{
    return {QStringLiteral("b"), QStringLiteral("over")};
}

QStringList createListExtensionsDown()
{
    return {QStringLiteral("c"), QStringLiteral("down")};
}

QStringList createListExtensionsDisabled()
{
    return {QStringLiteral("d"), QStringLiteral("disabled")};
}

QStringList createListFileAppendices()
{
    return {QStringLiteral("png"), QStringLiteral("webp")};
}

} // namespace

const QStringList RVPushButton::ourPlausibleExtensionsForButtonNormal = createListExtensionsNormal();
const QStringList RVPushButton::ourPlausibleExtensionsForButtonMouseOver = createListExtensionsMouseOver();
const QStringList RVPushButton::ourPlausibleExtensionsForButtonDown = createListExtensionsDown();
const QStringList RVPushButton::ourPlausibleExtensionsForButtonDisabled = createListExtensionsDisabled();
const QStringList RVPushButton::ourFileAppendices = createListFileAppendices();

RVPushButton::RVPushButton(QWidget *theParent)
    : QPushButton(theParent)
    , myHovered(false)
{
}

RVPushButton::~RVPushButton() = default;

QSize RVPushButton::sizeHint() const
{
    // The normal picture gives the size before the first paint fixes it; if it is null, the plain
    // button's hint is used.
    if (myImageSet && !myImageSet->normal().isNull())
        return myImageSet->normal().size();
    return QPushButton::sizeHint();
}

void RVPushButton::setUrl(const QUrl &theUrl)
{
    myUrl = theUrl;
    // Unique: a button given a second URL still reports each click once.
    connect(this, &QPushButton::clicked, this, &RVPushButton::sendUrlSignal, Qt::UniqueConnection);
}

void RVPushButton::sendUrlSignal()
{
    // The connection stays when a URL is replaced by an empty one, so the empty case is filtered
    // here.
    if (!myUrl.isEmpty())
        emit urlClicked(myUrl);
}

void RVPushButton::setEnabled(bool on)
{
    // QWidget::setEnabled is not virtual: a direct call through a QWidget pointer changes the
    // state but not the cursor.
    QPushButton::setEnabled(on);
    if (on)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void RVPushButton::setImages(const RVButtonFotoSet &pixmaps)
{
    // The caller's set is copied, so later changes to it do not reach the button. The old set is
    // destroyed here, which ends the life of a pointer taken from imageSet() before.
    myImageSet = std::make_unique<RVButtonFotoSet>(pixmaps);
}

void RVPushButton::setImages(const QString &filename)
{
    setImages(createIcon(filename));
}

void RVPushButton::setImages(const QFileInfo &theFileInfo)
{
    // Once the file loads, down and hover look just like normal, as no state but disabled is left
    // to derive.
    setImages(theFileInfo, theFileInfo, theFileInfo);
}

void RVPushButton::setImages(const QFileInfo &theNormalFileInfo, const QFileInfo &theDownFileInfo,
                             const QFileInfo &theMouseOverFileInfo)
{
    setImages(createIcon(theNormalFileInfo, theDownFileInfo, theMouseOverFileInfo));
}

RVButtonFotoSet RVPushButton::createIcon(const QFileInfo &theNormal, const QFileInfo &theDown,
                                         const QFileInfo &theMouseOver) const
{
    RVButtonFotoSet set;
    set.setNormal(theNormal);
    set.setDown(theDown);
    set.setMouseOver(theMouseOver);
    return set;
}

RVButtonFotoSet RVPushButton::createIcon(const QString &theName) const
{
    const QString folder = myPath.isEmpty()
        ? RVDirectoryConfig::instance()->resource(QStringLiteral("icons/head/buttons/"), false)
        : myPath;
    const QString base = folder + QLatin1Char('/') + theName;
    RVButtonFotoSet set;
    set.setNormal(QFileInfo(guessFilePath(base, ourPlausibleExtensionsForButtonNormal)));
    set.setDown(QFileInfo(guessFilePath(base, ourPlausibleExtensionsForButtonDown)));
    set.setMouseOver(QFileInfo(guessFilePath(base, ourPlausibleExtensionsForButtonMouseOver)));
    set.setDisabled(QFileInfo(guessFilePath(base, ourPlausibleExtensionsForButtonDisabled)));
    return set;
}

QString RVPushButton::guessFilePath(const QString &theBase, const QStringList &theExtensions) const
{
    // The type is the outer loop, so a png of either state name beats a webp: for "ok" the normal
    // state is searched as ok_a.png, ok_normal.png, ok_a.webp, ok_normal.webp.
    for (const QString &type : ourFileAppendices) {
        for (const QString &extension : theExtensions) {
            // One multi-arg call: a "%" in the base is not read as a placeholder.
            const QString path = FILE_PATTERN.arg(theBase, extension, type);
            if (QFileInfo::exists(path))
                return path;
        }
    }
    // The empty path becomes a null picture in the set, which then derives the state from the
    // normal one.
    return QString();
}

void RVPushButton::enterEvent(QEvent *theEvent)
{
    myHovered = true;
    QPushButton::enterEvent(theEvent);
}

void RVPushButton::leaveEvent(QEvent *theEvent)
{
    myHovered = false;
    QPushButton::leaveEvent(theEvent);
}

void RVPushButton::paintEvent(QPaintEvent *theEvent)
{
    if (!myImageSet) {
        QPushButton::paintEvent(theEvent);
        return;
    }
    // A checked button keeps the down picture after the mouse is released. The button takes the
    // size of the picture chosen here, so going from 80 x 30 normal to 90 x 30 hovered widens it.
    const QImage picture = myImageSet->forState(isEnabled(), isDown() || isChecked(), myHovered);
    if (picture.isNull()) {
        QPushButton::paintEvent(theEvent);
        return;
    }
    // A null picture keeps the size: fixed to 0 x 0 the text fallback could never show.
    setFixedSize(picture.size());
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), picture);
}
