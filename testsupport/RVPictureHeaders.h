#pragma once

#include <QByteArray>
#include <QDataStream>

/*
 * Picture files that are only a header: what a reader that looks at the header before it
 * decodes sees, without the test holding the pixels.
 */
namespace RVPictureHeaders {

/// A 24-bit BMP header that claims theWidth x theHeight pixels; no pixels follow it.
inline QByteArray bmpClaiming(qint32 theWidth, qint32 theHeight)
{
    QByteArray header;
    QDataStream out(&header, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("BM", 2);
    // File size (unread), reserved, offset of the pixels; the info header's size, the size,
    // one plane of 24 bits; the rest of the info header stays zero.
    out << quint32(0) << quint32(0) << quint32(54) << quint32(40) << theWidth << theHeight << quint16(1) << quint16(24);
    return header + QByteArray(54 - header.size(), '\0');
}

} // namespace RVPictureHeaders
