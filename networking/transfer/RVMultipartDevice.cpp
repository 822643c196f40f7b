/*
 * Presents head, file and tail as one seekable range of bytes with a position of its own. With a
 * head of 100 bytes, a file of 1000 and a tail of 50, size() is 1150 and position 1120 is byte 20
 * of the tail. The file's length is taken once at construction, and reads keep to it even if the
 * file changes later.
 */
#include "networking/transfer/RVMultipartDevice.h"

#include <cstring>

RVMultipartDevice::RVMultipartDevice(const QByteArray &theHead, QFile *theFile, const QByteArray &theTail)
    : myHead(theHead)
    , myFile(theFile)
    , myTail(theTail)
    , myFileSize(theFile->size())
{
}

bool RVMultipartDevice::open(OpenMode theMode)
{
    // ReadWrite contains the WriteOnly bit and is refused as well.
    if ((theMode & WriteOnly) || !myFile->isReadable())
        return false;
    myPosition = 0;
    // Unbuffered: every read goes to the file at the position asked for.
    return QIODevice::open(theMode | Unbuffered);
}

qint64 RVMultipartDevice::size() const
{
    return myHead.size() + myFileSize + myTail.size();
}

bool RVMultipartDevice::seek(qint64 thePosition)
{
    // The end itself is a valid position; the next read there returns -1. The base class has to
    // move too, as it keeps a position of its own.
    if (thePosition < 0 || thePosition > size() || !QIODevice::seek(thePosition))
        return false;
    myPosition = thePosition;
    return true;
}

qint64 RVMultipartDevice::readData(char *theData, qint64 theMaximum)
{
    const qint64 fileEnd = myHead.size() + myFileSize;
    if (myPosition >= size())
        return -1;
    qint64 done = 0;
    while (done < theMaximum && myPosition < size()) {
        qint64 count = 0;
        if (myPosition < myHead.size()) {
            count = qMin(theMaximum - done, myHead.size() - myPosition);
            std::memcpy(theData + done, myHead.constData() + myPosition, size_t(count));
        } else if (myPosition < fileEnd) {
            const qint64 offset = myPosition - myHead.size();
            // The handle may stand elsewhere after a seek of the device, so it is moved when the
            // two disagree. The limit at fileEnd keeps bytes of a grown file out of the body.
            count = myFile->pos() != offset && !myFile->seek(offset)
                ? -1
                : myFile->read(theData + done, qMin(theMaximum - done, fileEnd - myPosition));
            // A file that shrank or cannot be read any more ends the body short, which
            // the receiver sees against the announced length.
            if (count <= 0) {
                // Bytes already gathered are delivered first; the next call meets the same end and
                // returns -1. The flag stays set, even after a seek back.
                myFileEndedShort = true;
                return done > 0 ? done : -1;
            }
        } else {
            const qint64 offset = myPosition - fileEnd;
            count = qMin(theMaximum - done, myTail.size() - offset);
            std::memcpy(theData + done, myTail.constData() + offset, size_t(count));
        }
        done += count;
        myPosition += count;
    }
    return done;
}

qint64 RVMultipartDevice::writeData(const char *, qint64)
{
    return -1;
}
