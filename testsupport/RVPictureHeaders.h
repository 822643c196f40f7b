#pragma once

#include <QByteArray>
#include <QtEndian>

/*
 * Picture files that are only a header: what a reader that looks at the header before it
 * decodes sees, without the test holding the pixels.
 */
namespace RVPictureHeaders {

/// A 24-bit BMP header that claims theWidth x theHeight pixels; no pixels follow it.
inline QByteArray bmpClaiming(qint32 theWidth, qint32 theHeight)
{
    QByteArray header(54, '\0');
    header[0] = 'B';
    header[1] = 'M';
    qToLittleEndian<quint32>(54, header.data() + 10);
    qToLittleEndian<quint32>(40, header.data() + 14);
    qToLittleEndian<qint32>(theWidth, header.data() + 18);
    qToLittleEndian<qint32>(theHeight, header.data() + 22);
    qToLittleEndian<quint16>(1, header.data() + 26);
    qToLittleEndian<quint16>(24, header.data() + 28);
    return header;
}

} // namespace RVPictureHeaders
