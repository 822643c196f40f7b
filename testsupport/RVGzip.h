#pragma once

#include <QByteArray>

#include <zlib.h>

/*
 * Gzip streams as svgz files and compressed replies hold them, for the tests of their
 * readers. The test links zlib.
 */
namespace RVGzip {

/// theData compressed as one gzip member, at the best compression.
inline QByteArray gzipped(const QByteArray &theData)
{
    z_stream stream {};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(int(deflateBound(&stream, uLong(theData.size()))) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(theData.constData()));
    stream.avail_in = uInt(theData.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(int(stream.total_out));
    deflateEnd(&stream);
    return out;
}

} // namespace RVGzip
