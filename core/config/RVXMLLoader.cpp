#include "RVXMLLoader.h"

#include <QDebug>
#include <QFile>
#include <QTextCodec>

namespace {

// Offset of the first byte that does not belong to a well-formed UTF-8 sequence, or -1.
qint64 firstInvalidUtf8(const QByteArray &theData)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(theData.constData());
    const qint64 size = theData.size();
    qint64 i = 0;
    while (i < size) {
        const unsigned char lead = bytes[i];
        int length = 0;
        uint minimum = 0;
        uint code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            minimum = 0x80;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            minimum = 0x800;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            minimum = 0x10000;
            code = lead & 0x07;
        } else {
            return i;
        }
        if (i + length > size)
            return i;
        for (int k = 1; k < length; ++k) {
            if ((bytes[i + k] & 0xC0) != 0x80)
                return i;
            code = (code << 6) | (bytes[i + k] & 0x3F);
        }
        if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return i;
        i += length;
    }
    return -1;
}

} // namespace

QDomDocument RVXMLLoader::loadDocument(const QFileInfo &theFileInfo)
{
    QDomDocument document;
    const QString path = theFileInfo.absoluteFilePath();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("RVXMLLoader::loadDomDocument() -- unable to open file: %s", qPrintable(path));
        return document;
    }
    if (file.size() > ourMaximumFileSize) {
        qWarning("RVXMLLoader::loadDomDocument() -- file too large (%lld bytes): %s", file.size(), qPrintable(path));
        return document;
    }
    const QByteArray data = file.read(ourMaximumFileSize + 1);
    file.close();
    if (data.size() > ourMaximumFileSize) {
        qWarning("RVXMLLoader::loadDomDocument() -- file too large: %s", qPrintable(path));
        return document;
    }

    const qint64 invalid = firstInvalidUtf8(data);
    if (invalid >= 0) {
        qWarning("RVXMLLoader::loadDomDocument() -- %s is not UTF-8, line %d: read with replacement characters",
                 qPrintable(path), int(data.left(int(invalid)).count('\n')) + 1);
    }
    const QString text = QTextCodec::codecForName("UTF-8")->toUnicode(data);

    QString message;
    int line = 0;
    int column = 0;
    if (!document.setContent(text, false, &message, &line, &column)) {
        qWarning("RVXMLLoader::loadDomDocument() -- error parsing %s, line %d, column %d: %s", qPrintable(path), line,
                 column, qPrintable(message));
        return QDomDocument();
    }
    return document;
}

QDomElement RVXMLLoader::loadDocumentElement(const QFileInfo &theFileInfo)
{
    return loadDocument(theFileInfo).documentElement();
}
