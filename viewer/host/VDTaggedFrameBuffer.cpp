/*
 * Collects bytes and cuts frames out by searching for the end tag first and then backwards for the
 * nearest start tag. What remains is trimmed before it is measured against the cap, so finished
 * frames and garbage do not count.
 */
#include "viewer/host/VDTaggedFrameBuffer.h"

VDTaggedFrameBuffer::VDTaggedFrameBuffer(const QByteArray &theStartTag, const QByteArray &theEndTag, int theCap)
    : myStartTag(theStartTag)
    , myEndTag(theEndTag)
    , myCap(theCap)
{
}

QList<QByteArray> VDTaggedFrameBuffer::feed(const QByteArray &theBytes, bool *theDropped)
{
    myBuffer.append(theBytes);
    QList<QByteArray> frames;
    for (;;) {
        const int end = myBuffer.indexOf(myEndTag);
        if (end < 0)
            break;
        const int lastPossibleStart = end - myStartTag.size();
        // The start tag must end before the end tag begins, hence the limit of end minus its
        // length.
        const int start = lastPossibleStart < 0 ? -1 : myBuffer.lastIndexOf(myStartTag, lastPossibleStart);
        if (start >= 0) {
            const int contentBegin = start + myStartTag.size();
            frames.append(myBuffer.mid(contentBegin, end - contentBegin));
        }
        myBuffer.remove(0, end + myEndTag.size());
    }
    dropLeadingGarbage();
    const bool dropped = myBuffer.size() > myCap;
    if (dropped)
        myBuffer.clear();
    if (theDropped)
        *theDropped = dropped;
    return frames;
}

void VDTaggedFrameBuffer::dropLeadingGarbage()
{
    const int start = myBuffer.lastIndexOf(myStartTag);
    if (start >= 0) {
        myBuffer.remove(0, start);
        return;
    }
    // A tag of 14 bytes split across reads can leave at most 13 here, so 13 are kept.
    const int keep = myStartTag.size() - 1;
    if (myBuffer.size() > keep)
        myBuffer.remove(0, myBuffer.size() - keep);
}
