#pragma once

#include "rvcore_export.h"

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QFileInfo>
#include <QString>
#include <QStringRef>

#include <memory>

class QIODevice;

/*
 * The one way in for XML from files or the network. Reads an XML file into a DOM
 * document and logs why it failed: an unreadable or too large file, text that is not
 * valid in its encoding (read on with replacement characters), malformed XML with line,
 * column and the parser's message. Bytes are decoded as their byte-order mark says, else
 * as their declaration names, else as UTF-8.
 *
 * Outside XML is scanned before any DOM is built: more than ourMaximumFileSize bytes,
 * elements nested deeper than ourMaximumDepth, more elements than a bound
 * (ourMaximumElements unless the reader asks for fewer), more than ourMaximumAttributes
 * attributes on one element, and entity references whose replacement texts add up to more
 * than ourMaximumEntityExpansion characters (a few hundred bytes can otherwise expand to
 * gigabytes), are refused with a warning naming the source. The loader's own scan costs
 * time in proportion to the text, however it is cut into pieces. Keeps no state; any thread.
 */
class RVCORE_EXPORT RVXMLLoader
{
public:
    class Stream;

    /// Larger files are refused: the per-edition files come from servers, and a DOM
    /// takes many times the file's size in memory.
    static constexpr qint64 ourMaximumFileSize = 32 * 1024 * 1024;
    /// Deeper nesting is refused: the DOM's own walks recurse once per level.
    static constexpr int ourMaximumDepth = 256;
    /// The characters all entity references of one document may expand into together.
    static constexpr int ourMaximumEntityExpansion = 1024 * 1024;
    /// More elements are refused: a few bytes each (a compressed file of 40 KB holds two
    /// million), and every reader spends time and memory on each. Long GPX tracks stay far below.
    static constexpr int ourMaximumElements = 1000 * 1000;
    /// More elements are refused in an SVG document (a design, a clip art, an SVG photo):
    /// QtSvg parses at about five microseconds an element, and its DOM takes far more.
    static constexpr int ourMaximumSVGElements = 100 * 1000;
    /// More attributes of one element are refused: Qt's reader compares each attribute with
    /// every earlier one of its element, so their cost grows with the square of their count.
    /// Elements of drawings and server documents carry a few dozen.
    static constexpr int ourMaximumAttributes = 1000;

    /// At most theLimit bytes of theDevice, read in steps: one read(theLimit) would allocate
    /// the whole limit for every file, and freeing such a block stalls parallel readers.
    static QByteArray readAtMost(QIODevice *theDevice, qint64 theLimit);

    /// An empty document when the file cannot be opened or parsed, or holds more than
    /// theMaximumElements elements. Only a regular file is read; a pipe or a device there is
    /// refused without waiting.
    static QDomDocument loadDocument(const QFileInfo &theFileInfo, int theMaximumElements = ourMaximumElements);
    /// The same into theDocument, which is left alone on failure; false when the file
    /// cannot be opened or parsed.
    static bool loadDocument(const QFileInfo &theFileInfo, QDomDocument *theDocument,
                             int theMaximumElements = ourMaximumElements);
    /// The root element of loadDocument(); a null element on failure.
    static QDomElement loadDocumentElement(const QFileInfo &theFileInfo);
    /// loadDocument() for a file the program keeps for the user and writes again: text that
    /// is not valid in its encoding is refused, not read with replacement characters that a
    /// save would then write in place of what the user had.
    static bool loadStoredDocument(const QFileInfo &theFileInfo, QDomDocument *theDocument);

    /// The bytes of an outside XML or SVG file for parse() or inflated(): a null array, with a
    /// warning, when it is no regular file that opens (a pipe or a device is not waited on) or
    /// holds more than ourMaximumFileSize bytes, which are then not read.
    static QByteArray readFile(const QFileInfo &theFileInfo);

    /// Why a text was refused: the parser's message with its line and column, or the bound
    /// the text passes (line 0 when no place is known).
    struct Failure
    {
        QString message;
        int line = 0;
        int column = 0;
    };

    /**
     * Parses XML that came from a file or the network into theDocument, without namespace
     * processing; false, with one warning naming theSourceName, when the text is malformed
     * or passes the bounds above. theDocument is left alone on failure. A null
     * theDocument only checks the text, for readers that parse it themselves (QSvgRenderer);
     * a reader that spends more on each element gives a smaller theMaximumElements. A text
     * of more than ourMaximumFileSize characters is refused as a file of more bytes is.
     * theFailure, when given, tells a reader that shows the reason why.
     */
    static bool parse(const QString &theText, const QString &theSourceName, QDomDocument *theDocument,
                      int theMaximumElements = ourMaximumElements, Failure *theFailure = nullptr);
    /// The same for bytes in the encoding that their byte-order mark or declaration names
    /// (UTF-8 without either).
    static bool parse(const QByteArray &theData, const QString &theSourceName, QDomDocument *theDocument,
                      int theMaximumElements = ourMaximumElements, Failure *theFailure = nullptr);

    /**
     * theData as parse() takes it: gzip data (an svgz file) inflated, other data unchanged.
     * The inflated bytes are read by an XML reader step by step as they come, so more than
     * theMaximumElements elements, nesting deeper than ourMaximumDepth or more than
     * ourMaximumFileSize bytes stop the inflation at once, long before a compressed bomb is
     * in memory. A null array, with one warning naming theSourceName, when the data is
     * refused or damaged.
     */
    static QByteArray inflated(const QByteArray &theData, const QString &theSourceName, int theMaximumElements);
};

/*
 * An outside XML file read element by element instead of into one DOM, for files whose DOM
 * would take many times their size in memory. The file is read and decoded piece by piece as
 * RVXMLLoader::loadDocument reads it whole, under the same bounds (file size, nesting, number
 * of elements, entity expansion), judged as the pieces come. A reader walks the outer elements
 * and takes each record as a small DOM element of its own; finish() then tells whether the
 * whole file was sound, so that the reader keeps nothing of a file that is refused. One thread.
 */
class RVCORE_EXPORT RVXMLLoader::Stream
{
public:
    explicit Stream(const QFileInfo &theFileInfo, int theMaximumElements = RVXMLLoader::ourMaximumElements);
    ~Stream();
    Stream(const Stream &) = delete;
    Stream &operator=(const Stream &) = delete;

    /// Enters the next child element of the element the stream is in (of the document at
    /// first); false at the end of that element, at the end of the file and on a fault.
    bool readNextStartElement();
    /// The tag of the element just entered.
    QStringRef name() const;
    /// The element just entered with all its elements, attributes and text, as a DOM element
    /// of its own; the stream is then after it. A null element on a fault.
    QDomElement readElement();
    /// Passes over the element just entered and all it holds.
    void skipCurrentElement();
    /// Reads the rest of the file: true when all of it was well-formed and within the bounds;
    /// false, with one warning naming the file, otherwise and when it could not be read.
    bool finish();

private:
    class Impl;
    const std::unique_ptr<Impl> d;
};
