#pragma once

#include "rvcore_export.h"

#include <QByteArray>
#include <QFileInfo>

/**
 * Protection of installed clip art and the EJP form of JPEG data: a scrambling of the
 * system's own, not encryption.
 *
 * A protected clip-art file ".clp" lies beside its SVG and holds one marker character,
 * then the SVG's bytes as lower-case hexadecimal text with non-hexadecimal filler letters
 * inserted near its start. Readers drop the first character and skip every non-hex one.
 */
class RVCORE_EXPORT RVFileEncoder
{
public:
    /**
     * The SVG's bytes. Inside a "cliparts" folder the SVG is replaced by its protected
     * copy on first use: the .clp is created as a new file (an entry planted at its name,
     * a symbolic link among others, is replaced, never written through), read back, and
     * only then is the SVG removed. Later uses read the .clp. An SVG beside a .clp of the
     * same drawing goes. When the .clp holds another drawing (two names map to one .clp
     * name) or cannot be read, it is kept, and so is the SVG, with a warning; a .clp
     * holding no drawing is replaced. An SVG that cannot be read stays, and nothing is
     * written. Conversions of one file are serialised across threads.
     */
    static QByteArray encodeAndCopyCLP(const QFileInfo &theSvgFile);
    /// The protected file beside the SVG: ".svg" → ".clp", "Fotolia" → "art".
    static QFileInfo encodedFilenameCLP(const QFileInfo &theSvgFile);
    static QByteArray encodeCLPData(const QByteArray &thePlain);
    static QByteArray decodeCLPData(const QByteArray &theProtectedData);
    /// Empty when the file cannot be read.
    static QByteArray decodeCLPData(const QFileInfo &theClpFile);
    /// One filler letter: never a hexadecimal digit.
    static char randomGarbage();

    static QByteArray encodeEJPData(const QByteArray &thePlain);
    /// Plain JPEG data (starting FF D8 FF E0) comes back unchanged.
    static QByteArray decodeEJPData(const QByteArray &theData);
};
