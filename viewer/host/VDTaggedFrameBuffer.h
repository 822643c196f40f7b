#pragma once

#include <QByteArray>
#include <QList>

/*
 * The bytes one connection of the host link has received, cut into the frames that lie
 * between a start and an end tag. A frame split over several reads is taken when its end
 * arrives; text before a start tag, and an end tag without a start tag before it, are
 * dropped, so that garbage never hides the frames behind it. When the last start tag
 * before an end tag has earlier, unmatched start tags before it, those belong to broken
 * frames and are dropped with them.
 *
 * An unfinished frame is kept up to the cap; a buffer that grows beyond it is dropped
 * whole, and the caller logs that.
 */
class VDTaggedFrameBuffer
{
public:
    static constexpr int ourDefaultCap = 1024 * 1024;

    VDTaggedFrameBuffer(const QByteArray &theStartTag, const QByteArray &theEndTag, int theCap = ourDefaultCap);

    /// Appends theBytes and returns the contents (between the tags) of every frame that is
    /// complete now, oldest first. *theDropped tells whether the unfinished rest exceeded
    /// the cap and was thrown away.
    QList<QByteArray> feed(const QByteArray &theBytes, bool *theDropped = nullptr);

    /// Bytes kept for the next feed.
    int size() const { return myBuffer.size(); }
    int cap() const { return myCap; }
    void clear() { myBuffer.clear(); }

private:
    /// Drops what cannot begin a frame: everything before the last start tag, or, without
    /// one, everything but a tail that may be the beginning of a start tag.
    void dropLeadingGarbage();

    QByteArray myStartTag;
    QByteArray myEndTag;
    int myCap;
    QByteArray myBuffer;
};
