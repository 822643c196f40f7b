#pragma once

#include <QByteArray>
#include <QFile>
#include <QIODevice>

/*
 * A multipart body: the head (the fields and the file part's header), the file's content
 * and the tail. The file is read as the body is sent, so an upload of hundreds of
 * megabytes never sits in memory. Read-only and random access: Qt seeks it back to its
 * start to send the body again on a new connection, when the server closed the one it was
 * sent on. The file is the caller's, open for reading, and read through that very handle;
 * size() is the whole length, the request's Content-Length, with the file's size as it was
 * when the device was made. A file that ends before that size ends the body short, and
 * fileEndedShort() tells it.
 */
class RVMultipartDevice : public QIODevice
{
public:
    RVMultipartDevice(const QByteArray &theHead, QFile *theFile, const QByteArray &theTail);

    /// False for writing or when the file is not open for reading.
    bool open(OpenMode theMode) override;
    bool isSequential() const override { return false; }
    qint64 size() const override;
    bool seek(qint64 thePosition) override;
    /// The file's size that size() counts.
    qint64 fileSize() const { return myFileSize; }
    /// Whether a read found the file ending (or failing) before fileSize().
    bool fileEndedShort() const { return myFileEndedShort; }

protected:
    qint64 readData(char *theData, qint64 theMaximum) override;
    qint64 writeData(const char *theData, qint64 theLength) override;

private:
    QByteArray myHead;
    QFile *myFile;
    QByteArray myTail;
    qint64 myFileSize = 0;
    qint64 myPosition = 0;
    bool myFileEndedShort = false;
};
