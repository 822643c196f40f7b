#pragma once

#include <QByteArray>
#include <QFile>
#include <QIODevice>

/*
 * A multipart body read in order, once: the head (the fields and the file part's header),
 * the file's content and the tail. The file is read as the body is sent, so an upload of
 * hundreds of megabytes never sits in memory. Read-only and sequential; size() is the
 * whole length, the request's Content-Length.
 */
class RVMultipartDevice : public QIODevice
{
public:
    RVMultipartDevice(const QByteArray &theHead, const QString &theFilePath, const QByteArray &theTail);

    /// Opens the file as well; false when it cannot be read.
    bool open(OpenMode theMode) override;
    void close() override;
    bool isSequential() const override { return true; }
    qint64 size() const override;
    qint64 bytesAvailable() const override;
    bool atEnd() const override;

protected:
    qint64 readData(char *theData, qint64 theMaximum) override;
    qint64 writeData(const char *theData, qint64 theLength) override;

private:
    QByteArray myHead;
    QFile myFile;
    QByteArray myTail;
    qint64 myFileSize = 0;
    qint64 myPosition = 0;
};
