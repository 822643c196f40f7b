/*
 * Serves an icon whose missing pictures are painted on demand. Requests for a pixmap or a size
 * first pass through generate(), which moves the wanted variant from myPending into myIcon, and
 * myIcon then gives the answer. These members are mutable because const queries can cause painting
 * too. Calls that add to the icon or export it paint everything pending first.
 */
#include "guiwidgets/frame/RVGeneratedIconEngine.h"

#include "guiwidgets/frame/RVGUIWidgetsConfigImpl.h"

#include <QBuffer>
#include <QDataStream>
#include <QPainter>

#include <algorithm>

// myIcon shares its data with theLoaded until the first picture is added, which detaches it and
// leaves the caller's icon as it was.
RVGeneratedIconEngine::RVGeneratedIconEngine(const QIcon &theLoaded, const QVector<Variant> &theGenerated,
                                             const QBrush &theTop, const QBrush &theBottom)
    : myIcon(theLoaded)
    , myPending(theGenerated)
    , myTop(theTop)
    , myBottom(theBottom)
{
}

QPixmap RVGeneratedIconEngine::pixmap(const QSize &theSize, QIcon::Mode theMode, QIcon::State theState)
{
    generate(theMode, theState);
    return myIcon.pixmap(theSize, theMode, theState);
}

QSize RVGeneratedIconEngine::actualSize(const QSize &theSize, QIcon::Mode theMode, QIcon::State theState)
{
    generate(theMode, theState);
    return myIcon.actualSize(theSize, theMode, theState);
}

void RVGeneratedIconEngine::paint(QPainter *thePainter, const QRect &theRect, QIcon::Mode theMode,
                                  QIcon::State theState)
{
    // As the plain icon's engine paints: the pixmap for the rectangle, drawn into it.
    thePainter->drawPixmap(theRect, pixmap(theRect.size(), theMode, theState));
}

void RVGeneratedIconEngine::addPixmap(const QPixmap &thePixmap, QIcon::Mode theMode, QIcon::State theState)
{
    // Pending pictures go in first, so that the caller's picture is added last, as it would be to
    // a plain icon already complete.
    generateAll();
    myIcon.addPixmap(thePixmap, theMode, theState);
}

void RVGeneratedIconEngine::addFile(const QString &theFileName, const QSize &theSize, QIcon::Mode theMode,
                                    QIcon::State theState)
{
    generateAll();
    myIcon.addFile(theFileName, theSize, theMode, theState);
}

QList<QSize> RVGeneratedIconEngine::availableSizes(QIcon::Mode theMode, QIcon::State theState) const
{
    generate(theMode, theState);
    return myIcon.availableSizes(theMode, theState);
}

QString RVGeneratedIconEngine::key() const
{
    // QIcon's stream operator writes this name ahead of the data from write() and picks the engine
    // by it when reading, so the two must agree.
    return QStringLiteral("QPixmapIconEngine");
}

bool RVGeneratedIconEngine::write(QDataStream &theStream) const
{
    // The plain icon's stream less the key, which the caller has written.
    QByteArray plain;
    QDataStream out(&plain, QIODevice::WriteOnly);
    // Both helper streams use the target's version, because the layout of the data depends on it.
    out.setVersion(theStream.version());
    out << plainIcon();
    QBuffer buffer(&plain);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    in.setVersion(theStream.version());
    QString plainKey;
    in >> plainKey;
    // Reading the key moves the buffer just past it: its 17 characters take 4 + 2 * 17 = 38 bytes,
    // so the copy starts at offset 38.
    const qint64 rest = buffer.pos();
    return theStream.writeRawData(plain.constData() + rest, int(plain.size() - rest)) == plain.size() - rest;
}

QIconEngine *RVGeneratedIconEngine::clone() const
{
    return new RVGeneratedIconEngine(*this);
}

void RVGeneratedIconEngine::virtual_hook(int theId, void *theData)
{
    // Pending variants are not counted. loadIconById() queues one only if its base was itself
    // added to the icon, so myIcon is not null in that case.
    if (theId == QIconEngine::IsNullHook)
        *static_cast<bool *>(theData) = myIcon.isNull();
    else
        QIconEngine::virtual_hook(theId, theData);
}

QIcon RVGeneratedIconEngine::plainIcon() const
{
    generateAll();
    return myIcon;
}

void RVGeneratedIconEngine::generate(QIcon::Mode theMode, QIcon::State theState) const
{
    const auto own = std::find_if(myPending.begin(), myPending.end(), [&](const Variant &theVariant) {
        return theVariant.mode == theMode && theVariant.state == theState;
    });
    if (own != myPending.end()) {
        // Copied before erase(), which invalidates the iterator. Once off the list, the variant is
        // not painted again.
        const Variant variant = *own;
        myPending.erase(own);
        add(variant);
    } else if (myIcon.availableSizes(theMode, theState).isEmpty()) {
        generateAll();
    }
}

void RVGeneratedIconEngine::generateAll() const
{
    const QVector<Variant> pending = myPending;
    myPending.clear();
    for (const Variant &variant : pending)
        add(variant);
}

void RVGeneratedIconEngine::add(const Variant &theVariant) const
{
    // The state is not part of the key, so Active/On and Active/Off made from the same file share
    // one painting. The brushes can be left out because they stay fixed for the engine.
    const QPair<QString, int> key(theVariant.baseName, int(theVariant.mode));
    if (!myPainted.contains(key))
        myPainted.insert(
            key, RVGUIWidgetsConfigImpl::paintReplacementPixmap(theVariant.mode, theVariant.base, myTop, myBottom));
    myIcon.addPixmap(myPainted.value(key), theVariant.mode, theVariant.state);
}
