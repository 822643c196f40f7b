#include "core/config/RVXMLLoader.h"

#include "core/files/RVFileHandler.h"
#include "core/log/RVCoreLog.h"

#include <QDebug>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTextCodec>
#include <QVector>
#include <QXmlStreamReader>

#include <algorithm>
#include <zlib.h>

namespace {

// The IANA number of UTF-8, as QTextCodec::mibEnum() gives it.
constexpr int UTF8_MIB = 106;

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

// Calls theVisit with the name of each entity reference in the text, in order, until it
// returns false.
template <typename Visit>
void visitEntityReferences(const QStringRef &theText, Visit theVisit)
{
    static const QRegularExpression reference(QStringLiteral("&([^\\s&;<>\"'#]+);"));
    QRegularExpressionMatchIterator it = reference.globalMatch(theText);
    while (it.hasNext()) {
        if (!theVisit(it.next().capturedRef(1).toString()))
            return;
    }
}

// The characters all references in theBody to the declared internal entities expand into,
// counted through the references inside their values and capped just above the maximum.
// A reference inside a comment or CDATA counts too, which errs on the safe side.
qint64 entityExpansion(const QXmlStreamEntityDeclarations &theDeclarations, const QStringRef &theBody)
{
    const qint64 cap = qint64(RVXMLLoader::ourMaximumEntityExpansion) + 1;
    QHash<QString, QString> values;
    for (const QXmlStreamEntityDeclaration &declaration : theDeclarations) {
        if (declaration.systemId().isEmpty() && declaration.publicId().isEmpty())
            values.insert(declaration.name().toString(), declaration.value().toString());
    }
    if (values.isEmpty())
        return 0;

    // Each entity's full length, depth first without recursion: a chain of entities may be
    // as long as the file. -1 marks an entity whose references are being counted, so
    // meeting it again is a cycle.
    QHash<QString, qint64> lengths;
    for (auto entity = values.constBegin(); entity != values.constEnd(); ++entity) {
        QVector<QString> stack {entity.key()};
        while (!stack.isEmpty()) {
            const QString name = stack.last();
            const QString value = values.value(name);
            auto known = lengths.find(name);
            if (known == lengths.end()) {
                lengths.insert(name, -1);
                bool cycle = false;
                visitEntityReferences(QStringRef(&value), [&](const QString &theInner) {
                    if (!values.contains(theInner))
                        return true;
                    cycle = lengths.value(theInner) == -1;
                    if (!cycle && !lengths.contains(theInner))
                        stack.append(theInner);
                    return !cycle;
                });
                if (cycle)
                    return cap;
                continue;
            }
            if (*known == -1) {
                qint64 length = value.size();
                visitEntityReferences(QStringRef(&value), [&](const QString &theInner) {
                    length = std::min(cap, length + lengths.value(theInner, 0));
                    return length < cap;
                });
                *known = length;
            }
            stack.removeLast();
        }
    }

    qint64 total = 0;
    visitEntityReferences(theBody, [&](const QString &theName) {
        total = std::min(cap, total + lengths.value(theName, 0));
        return total < cap;
    });
    return total;
}

// Both passes read alike: without namespace processing, and no single entity beyond the bound.
void configure(QXmlStreamReader *theReader)
{
    theReader->setNamespaceProcessing(false);
    theReader->setEntityExpansionLimit(RVXMLLoader::ourMaximumEntityExpansion);
}

struct ParseFailure
{
    QString message;
    int line = 0;
    int column = 0;
};

ParseFailure failureOf(const QXmlStreamReader &theReader)
{
    return {theReader.errorString(), int(theReader.lineNumber()), int(theReader.columnNumber())};
}

void warn(const QString &theSourceName, const ParseFailure &theFailure)
{
    qCWarning(rvCoreLog, "RVXMLLoader::loadDomDocument() -- error parsing %s, line %d, column %d: %s",
              qPrintable(theSourceName), theFailure.line, theFailure.column, qPrintable(theFailure.message));
}

// The nesting and the number of the elements a reader has read so far; a token past
// either bound raises the reader's error.
class ElementBounds
{
public:
    explicit ElementBounds(int theMaximumElements)
        : myMaximumElements(theMaximumElements)
    {
    }

    void count(QXmlStreamReader *theReader, QXmlStreamReader::TokenType theToken)
    {
        if (theToken == QXmlStreamReader::EndElement) {
            --myDepth;
        } else if (theToken == QXmlStreamReader::StartElement) {
            if (++myDepth > RVXMLLoader::ourMaximumDepth)
                theReader->raiseError(
                    QStringLiteral("refused: elements nested deeper than %1 levels").arg(RVXMLLoader::ourMaximumDepth));
            else if (++myElements > myMaximumElements)
                theReader->raiseError(QStringLiteral("refused: more than %1 elements").arg(myMaximumElements));
        }
    }

private:
    const int myMaximumElements;
    int myDepth = 0;
    int myElements = 0;
};

// Reads the text through without building anything: nesting and entity expansion are
// bounded here, before a DOM could take the stack or the memory.
bool scan(const QString &theText, int theMaximumElements, ParseFailure *theFailure)
{
    QXmlStreamReader reader(theText);
    configure(&reader);
    ElementBounds bounds(theMaximumElements);
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::DTD &&
            entityExpansion(reader.entityDeclarations(), theText.midRef(int(reader.characterOffset()))) >
                RVXMLLoader::ourMaximumEntityExpansion)
            reader.raiseError(QStringLiteral("refused: entity references expand to more than %1 characters")
                                  .arg(RVXMLLoader::ourMaximumEntityExpansion));
        bounds.count(&reader, token);
    }
    if (!reader.hasError())
        return true;
    *theFailure = failureOf(reader);
    return false;
}

// The text as an XML reader decodes the bytes: by their byte-order mark, else by the
// encoding their declaration names, else as UTF-8.
QString decodedText(const QByteArray &theData)
{
    QXmlStreamReader reader(theData);
    reader.readNext();
    QTextCodec *declared = QTextCodec::codecForName(reader.documentEncoding().toLatin1());
    return QTextCodec::codecForUtfText(theData, declared ? declared : QTextCodec::codecForName("UTF-8"))
        ->toUnicode(theData);
}

} // namespace

QDomDocument RVXMLLoader::loadDocument(const QFileInfo &theFileInfo, int theMaximumElements)
{
    QDomDocument document;
    loadDocument(theFileInfo, &document, theMaximumElements);
    return document;
}

bool RVXMLLoader::loadDocument(const QFileInfo &theFileInfo, QDomDocument *theDocument, int theMaximumElements)
{
    const QString path = theFileInfo.absoluteFilePath();
    QFile file;
    // Unbuffered: read whole into one array, a buffer in between only copies.
    if (!RVFileHandler::openRegularFile(path, &file, QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        qCWarning(rvCoreLog, "RVXMLLoader::loadDomDocument() -- unable to open file: %s", qPrintable(path));
        return false;
    }
    if (file.size() > ourMaximumFileSize) {
        qCWarning(rvCoreLog, "RVXMLLoader::loadDomDocument() -- file too large (%lld bytes): %s", file.size(),
                  qPrintable(path));
        return false;
    }
    const QByteArray data = readAtMost(&file, ourMaximumFileSize + 1);
    file.close();
    if (data.size() > ourMaximumFileSize) {
        qCWarning(rvCoreLog, "RVXMLLoader::loadDomDocument() -- file too large: %s", qPrintable(path));
        return false;
    }

    // A byte-order mark of UTF-16 or UTF-32 names the encoding (GPX exports of some devices).
    const QTextCodec *marked = QTextCodec::codecForUtfText(data, nullptr);
    if (marked && marked->mibEnum() != UTF8_MIB)
        return parse(marked->toUnicode(data), path, theDocument, theMaximumElements);
    const qint64 invalid = firstInvalidUtf8(data);
    if (invalid >= 0) {
        qCWarning(rvCoreLog,
                  "RVXMLLoader::loadDomDocument() -- %s is not UTF-8, line %d: read with replacement characters",
                  qPrintable(path), int(data.left(int(invalid)).count('\n')) + 1);
    }
    return parse(QTextCodec::codecForName("UTF-8")->toUnicode(data), path, theDocument, theMaximumElements);
}

QDomElement RVXMLLoader::loadDocumentElement(const QFileInfo &theFileInfo)
{
    return loadDocument(theFileInfo).documentElement();
}

bool RVXMLLoader::parse(const QString &theText, const QString &theSourceName, QDomDocument *theDocument,
                        int theMaximumElements)
{
    ParseFailure failure;
    bool parsed = scan(theText, theMaximumElements, &failure);
    if (parsed && theDocument) {
        QXmlStreamReader reader(theText);
        configure(&reader);
        QDomDocument document;
        parsed = document.setContent(&reader, false, &failure.message, &failure.line, &failure.column);
        if (parsed)
            *theDocument = document;
    }
    if (!parsed)
        warn(theSourceName, failure);
    return parsed;
}

bool RVXMLLoader::parse(const QByteArray &theData, const QString &theSourceName, QDomDocument *theDocument,
                        int theMaximumElements)
{
    return parse(decodedText(theData), theSourceName, theDocument, theMaximumElements);
}

QByteArray RVXMLLoader::inflated(const QByteArray &theData, const QString &theSourceName, int theMaximumElements)
{
    if (!theData.startsWith("\x1f\x8b"))
        return theData;
    z_stream stream {};
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) {
        warn(theSourceName, {QStringLiteral("gzip data cannot be inflated")});
        return QByteArray();
    }
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(theData.constData()));
    stream.avail_in = uInt(theData.size());
    QXmlStreamReader reader;
    configure(&reader);
    ElementBounds bounds(theMaximumElements);
    QByteArray document;
    ParseFailure failure;
    bool ended = false;
    char chunk[16384];
    int status = Z_OK;
    while (status == Z_OK && failure.message.isEmpty()) {
        stream.next_out = reinterpret_cast<Bytef *>(chunk);
        stream.avail_out = sizeof(chunk);
        status = inflate(&stream, Z_NO_FLUSH);
        const int produced = int(sizeof(chunk) - stream.avail_out);
        if (status != Z_OK && status != Z_STREAM_END) {
            failure.message = QStringLiteral("damaged gzip data");
        } else if (document.size() + qint64(produced) > ourMaximumFileSize) {
            failure.message = QStringLiteral("refused: more than %1 bytes inflated").arg(ourMaximumFileSize);
        } else {
            document.append(chunk, produced);
            if (!ended)
                reader.addData(QByteArray(chunk, produced));
            // A reader that ran out of data waits at its end for the next chunk. Only the
            // bounds are judged here: once the document ends or the reader finds it
            // malformed (entity references included), the rest is for the parse to judge.
            QXmlStreamReader::TokenType token = QXmlStreamReader::NoToken;
            while (!ended && token != QXmlStreamReader::Invalid) {
                token = reader.readNext();
                bounds.count(&reader, token);
                ended = token == QXmlStreamReader::EndDocument;
            }
            if (reader.error() == QXmlStreamReader::CustomError)
                failure = failureOf(reader);
            else if (reader.hasError() && reader.error() != QXmlStreamReader::PrematureEndOfDocumentError)
                ended = true;
        }
    }
    inflateEnd(&stream);
    if (!failure.message.isEmpty()) {
        warn(theSourceName, failure);
        return QByteArray();
    }
    return document;
}

QByteArray RVXMLLoader::readAtMost(QIODevice *theDevice, qint64 theLimit)
{
    constexpr qint64 STEP = 64 * 1024;
    // Read into the array itself: a read() returning an array allocates a whole step for
    // every call, which for the many small files of a load costs more than the reading.
    QByteArray data;
    qint64 size = 0;
    qint64 room = qBound<qint64>(0, theDevice->size() + 1, theLimit);
    while (size < theLimit) {
        if (room == size)
            room = qMin(theLimit, size + STEP);
        data.resize(int(room));
        const qint64 read = theDevice->read(data.data() + size, room - size);
        if (read <= 0)
            break;
        size += read;
    }
    data.resize(int(size));
    return data;
}
