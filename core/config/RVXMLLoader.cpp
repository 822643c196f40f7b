#include "core/config/RVXMLLoader.h"

#include "core/files/RVFileHandler.h"
#include "core/log/RVCoreLog.h"

#include <QDebug>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTextCodec>
#include <QTextDecoder>
#include <QVector>
#include <QXmlStreamReader>

#include <algorithm>
#include <memory>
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

constexpr qint64 EXPANSION_CAP = qint64(RVXMLLoader::ourMaximumEntityExpansion) + 1;

// The full length of each declared internal entity, counted through the references inside
// the values and capped just above the maximum; false for a cycle of references.
bool entityLengths(const QXmlStreamEntityDeclarations &theDeclarations, QHash<QString, qint64> *theLengths)
{
    QHash<QString, QString> values;
    for (const QXmlStreamEntityDeclaration &declaration : theDeclarations) {
        if (declaration.systemId().isEmpty() && declaration.publicId().isEmpty())
            values.insert(declaration.name().toString(), declaration.value().toString());
    }

    // Depth first without recursion: a chain of entities may be as long as the file. -1 marks
    // an entity whose references are being counted, so meeting it again is a cycle.
    QHash<QString, qint64> &lengths = *theLengths;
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
                    return false;
                continue;
            }
            if (*known == -1) {
                qint64 length = value.size();
                visitEntityReferences(QStringRef(&value), [&](const QString &theInner) {
                    length = std::min(EXPANSION_CAP, length + lengths.value(theInner, 0));
                    return length < EXPANSION_CAP;
                });
                *known = length;
            }
            stack.removeLast();
        }
    }
    return true;
}

// theTotal and the characters that the references in theText to the entities of theLengths
// expand into, capped just above the maximum. A reference inside a comment or CDATA counts
// too, which errs on the safe side.
qint64 withReferences(const QHash<QString, qint64> &theLengths, const QStringRef &theText, qint64 theTotal)
{
    visitEntityReferences(theText, [&](const QString &theName) {
        theTotal = std::min(EXPANSION_CAP, theTotal + theLengths.value(theName, 0));
        return theTotal < EXPANSION_CAP;
    });
    return theTotal;
}

// The characters all references in theBody to the declared internal entities expand into.
qint64 entityExpansion(const QXmlStreamEntityDeclarations &theDeclarations, const QStringRef &theBody)
{
    QHash<QString, qint64> lengths;
    if (!entityLengths(theDeclarations, &lengths))
        return EXPANSION_CAP;
    return lengths.isEmpty() ? 0 : withReferences(lengths, theBody, 0);
}

QString expansionRefusal()
{
    return QStringLiteral("refused: entity references expand to more than %1 characters")
        .arg(RVXMLLoader::ourMaximumEntityExpansion);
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
            reader.raiseError(expansionRefusal());
        bounds.count(&reader, token);
    }
    if (!reader.hasError())
        return true;
    *theFailure = failureOf(reader);
    return false;
}

// Whether a quick look at the markup shows that the text stays within the element bounds and
// declares no entities (it has no document type), so that a scan could refuse nothing but a
// fault the DOM meets as well. Up to the first fault of a text its elements are counted as
// the reader counts them; whatever this look cannot judge it leaves to the scan.
bool plainlyWithinBounds(const QString &theText, int theMaximumElements)
{
    const auto at = [&](int theIndex) { return theIndex < theText.size() ? theText.at(theIndex) : QChar(); };
    int depth = 0;
    int elements = 0;
    for (int open = theText.indexOf(QLatin1Char('<')); open >= 0; open = theText.indexOf(QLatin1Char('<'), open)) {
        const QChar kind = at(++open);
        if (kind == QLatin1Char('/')) {
            --depth;
            continue;
        }
        if (kind == QLatin1Char('?') || kind == QLatin1Char('!')) {
            const QLatin1String close = kind == QLatin1Char('?')       ? QLatin1String("?>")
                : theText.midRef(open, 3) == QLatin1String("!--")      ? QLatin1String("-->")
                : theText.midRef(open, 8) == QLatin1String("![CDATA[") ? QLatin1String("]]>")
                                                                       : QLatin1String();
            // A document type, or markup that no document holds.
            if (close.size() == 0)
                return false;
            open = theText.indexOf(close, open);
            if (open < 0)
                return true;
            continue;
        }
        if (++depth > RVXMLLoader::ourMaximumDepth || ++elements > theMaximumElements)
            return false;
        // The tag ends at the first '>' outside its quoted values.
        QChar quote;
        for (; open < theText.size(); ++open) {
            const QChar each = theText.at(open);
            if (!quote.isNull())
                quote = each == quote ? QChar() : quote;
            else if (each == QLatin1Char('"') || each == QLatin1Char('\''))
                quote = each;
            else if (each == QLatin1Char('>'))
                break;
        }
        if (open == theText.size())
            return true;
        if (theText.at(open - 1) == QLatin1Char('/'))
            --depth;
    }
    return true;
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

// The length of theBytes without the UTF-8 sequence they cut off at their end, if any.
int wholeUtf8Length(const QByteArray &theBytes)
{
    const int size = theBytes.size();
    for (int back = 1; back <= std::min(4, size); ++back) {
        const auto byte = uchar(theBytes.at(size - back));
        if ((byte & 0xC0) == 0x80)
            continue;
        const int length = (byte & 0xE0) == 0xC0 ? 2 : (byte & 0xF0) == 0xE0 ? 3 : (byte & 0xF8) == 0xF0 ? 4 : 1;
        return length > back ? size - back : size;
    }
    return size;
}

// The text of an outside XML file, piece by piece, decoded as the whole file would be: by a
// byte-order mark of UTF-16 or UTF-32 (GPX exports of some devices), else as UTF-8, where
// bytes that are not UTF-8 become replacement characters with one warning naming the first
// line they are on. A piece never ends inside a character.
class FileText
{
public:
    // false, with a warning, when the file is no regular file that opens or is too large.
    bool open(const QString &thePath)
    {
        myPath = thePath;
        // Unbuffered: each piece is read straight into its array, a buffer between only copies.
        if (!RVFileHandler::openRegularFile(thePath, &myFile, QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            qCWarning(rvCoreLog, "RVXMLLoader::loadDomDocument() -- unable to open file: %s", qPrintable(thePath));
            return false;
        }
        if (myFile.size() > RVXMLLoader::ourMaximumFileSize) {
            qCWarning(rvCoreLog, "RVXMLLoader::loadDomDocument() -- file too large (%lld bytes): %s", myFile.size(),
                      qPrintable(thePath));
            return false;
        }
        return true;
    }

    // The next piece of at most theStep bytes into theText; false at the end and when the
    // file grew past the bound, which tooLarge() then tells.
    bool next(QString *theText, qint64 theStep = 64 * 1024)
    {
        const QByteArray read = RVXMLLoader::readAtMost(&myFile, theStep);
        myRead += read.size();
        if (myRead > RVXMLLoader::ourMaximumFileSize) {
            qCWarning(rvCoreLog, "RVXMLLoader::loadDomDocument() -- file too large: %s", qPrintable(myPath));
            myTooLarge = true;
            return false;
        }
        QByteArray bytes = myCarry + read;
        if (bytes.isEmpty())
            return false;
        if (!myDecoder) {
            const QTextCodec *marked = QTextCodec::codecForUtfText(bytes, nullptr);
            myUtf8 = !marked || marked->mibEnum() == UTF8_MIB;
            myDecoder.reset((myUtf8 ? QTextCodec::codecForMib(UTF8_MIB) : marked)->makeDecoder());
        }
        // A shorter piece met the end: asking the file would ask the system.
        const int whole = myUtf8 && read.size() == theStep ? wholeUtf8Length(bytes) : bytes.size();
        myCarry = bytes.mid(whole);
        bytes.truncate(whole);
        if (myUtf8 && !myWarned) {
            const qint64 invalid = firstInvalidUtf8(bytes);
            if (invalid >= 0) {
                qCWarning(
                    rvCoreLog,
                    "RVXMLLoader::loadDomDocument() -- %s is not UTF-8, line %d: read with replacement characters",
                    qPrintable(myPath), myLines + int(bytes.left(int(invalid)).count('\n')) + 1);
                myWarned = true;
            }
            myLines += int(bytes.count('\n'));
        }
        *theText = myDecoder->toUnicode(bytes);
        return true;
    }

    bool tooLarge() const { return myTooLarge; }

private:
    QString myPath;
    RVRegularFile myFile;
    std::unique_ptr<QTextDecoder> myDecoder;
    bool myUtf8 = true;
    QByteArray myCarry;
    qint64 myRead = 0;
    int myLines = 0;
    bool myWarned = false;
    bool myTooLarge = false;
};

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
    FileText file;
    if (!file.open(path))
        return false;
    // In one piece: a byte past the bound tells a file that grew too large since it was opened.
    QString text;
    file.next(&text, ourMaximumFileSize + 1);
    if (file.tooLarge())
        return false;
    return parse(text, path, theDocument, theMaximumElements);
}

QDomElement RVXMLLoader::loadDocumentElement(const QFileInfo &theFileInfo)
{
    return loadDocument(theFileInfo).documentElement();
}

bool RVXMLLoader::parse(const QString &theText, const QString &theSourceName, QDomDocument *theDocument,
                        int theMaximumElements)
{
    ParseFailure failure;
    // A text the quick look lets through goes to the DOM at once, read once. Only when the DOM
    // refuses it is it scanned: the scan's fault, met first, is the one to tell.
    const bool plain = theDocument && plainlyWithinBounds(theText, theMaximumElements);
    bool parsed = plain || scan(theText, theMaximumElements, &failure);
    if (parsed && theDocument) {
        QXmlStreamReader reader(theText);
        configure(&reader);
        QDomDocument document;
        parsed = document.setContent(&reader, false, &failure.message, &failure.line, &failure.column);
        if (parsed)
            *theDocument = document;
        else if (plain)
            scan(theText, theMaximumElements, &failure);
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
    const bool sequential = theDevice->isSequential();
    // A file's size is asked once, and again only once it gave more: each ask is a system call.
    qint64 known = sequential ? 0 : theDevice->size();
    QByteArray data;
    data.reserve(int(qBound<qint64>(0, known + 1, theLimit)));
    qint64 size = 0;
    while (size < theLimit) {
        if (!sequential && size > known)
            known = theDevice->size();
        // Straight into the result: what the device says is left and a byte to meet its end,
        // at most a step. A read into a new array of a whole step costs more than a small file.
        const qint64 left = sequential ? theDevice->bytesAvailable() : known - size;
        const qint64 step = qMin(qBound<qint64>(1, left + 1, STEP), theLimit - size);
        data.resize(int(size + step));
        const qint64 read = theDevice->read(data.data() + size, step);
        if (read <= 0)
            break;
        size += read;
    }
    data.resize(int(size));
    return data;
}

class RVXMLLoader::Stream::Impl
{
public:
    Impl(const QFileInfo &theFileInfo, int theMaximumElements)
        : myPath(theFileInfo.absoluteFilePath())
        , myBounds(theMaximumElements)
    {
        configure(&myReader);
        myOpen = myText.open(myPath);
    }

    // The next token; the reader is given the next piece of the file whenever it runs out.
    QXmlStreamReader::TokenType next()
    {
        if (!myOpen)
            return QXmlStreamReader::Invalid;
        QXmlStreamReader::TokenType token = myReader.readNext();
        while (token == QXmlStreamReader::Invalid &&
               myReader.error() == QXmlStreamReader::PrematureEndOfDocumentError && feed())
            token = myReader.readNext();
        if (token == QXmlStreamReader::DTD)
            judgeDeclarations();
        else if (token == QXmlStreamReader::StartElement && myInProlog)
            leaveProlog();
        else if (token == QXmlStreamReader::EndDocument)
            judgeTail();
        myBounds.count(&myReader, token);
        return myReader.hasError() ? QXmlStreamReader::Invalid : token;
    }

    bool finish()
    {
        if (!myOpen)
            return false;
        QXmlStreamReader::TokenType token = myReader.tokenType();
        while (token != QXmlStreamReader::EndDocument && token != QXmlStreamReader::Invalid)
            token = next();
        if (token == QXmlStreamReader::EndDocument)
            return true;
        if (!myText.tooLarge() && !myWarned)
            warn(myPath, failureOf(myReader));
        myWarned = true;
        return false;
    }

    QXmlStreamReader myReader;
    QDomDocument myRecords;

private:
    // False at the end of the file and when it grew past the bound.
    bool feed()
    {
        QString piece;
        if (!myText.next(&piece))
            return false;
        // Until the root element begins, a document type may still come; its entities are
        // judged over the text after it, which is kept until then.
        if (myInProlog)
            myProlog += piece;
        else
            countReferences(piece);
        myReader.addData(piece);
        return true;
    }

    void leaveProlog()
    {
        myInProlog = false;
        myProlog.clear();
    }

    void judgeDeclarations()
    {
        const QString rest = myProlog.mid(int(myReader.characterOffset()));
        leaveProlog();
        if (!entityLengths(myReader.entityDeclarations(), &myEntityLengths)) {
            myReader.raiseError(expansionRefusal());
            return;
        }
        for (auto entity = myEntityLengths.constBegin(); entity != myEntityLengths.constEnd(); ++entity)
            myLongestName = std::max(myLongestName, entity.key().size());
        countReferences(rest);
    }

    // A reference may be cut between two pieces: its start waits for the next piece.
    void countReferences(const QString &thePiece)
    {
        if (myEntityLengths.isEmpty())
            return;
        const QString text = myCut + thePiece;
        myCut.clear();
        const int start = text.lastIndexOf(QLatin1Char('&'));
        int end = text.size();
        if (start >= 0 && text.indexOf(QLatin1Char(';'), start) < 0 && text.size() - start <= myLongestName + 1) {
            myCut = text.mid(start);
            end = start;
        }
        myExpansion = withReferences(myEntityLengths, text.leftRef(end), myExpansion);
        if (myExpansion > RVXMLLoader::ourMaximumEntityExpansion)
            myReader.raiseError(expansionRefusal());
    }

    // The reader ends the document where the text it was given ends after the root element;
    // what the file holds beyond that piece must still be judged as the document's end.
    void judgeTail()
    {
        QString tail;
        QString piece;
        while (myText.next(&piece)) {
            countReferences(piece);
            tail += piece;
        }
        if (myText.tooLarge()) {
            myReader.raiseError(QStringLiteral("file too large"));
            return;
        }
        if (myReader.hasError() || tail.isEmpty())
            return;
        QXmlStreamReader end(QStringLiteral("<end/>") + tail);
        configure(&end);
        while (!end.atEnd())
            end.readNext();
        if (end.hasError())
            myReader.raiseError(end.errorString());
    }

    const QString myPath;
    FileText myText;
    bool myOpen = false;
    bool myWarned = false;
    ElementBounds myBounds;
    bool myInProlog = true;
    QString myProlog;
    QHash<QString, qint64> myEntityLengths;
    int myLongestName = 0;
    QString myCut;
    qint64 myExpansion = 0;
};

RVXMLLoader::Stream::Stream(const QFileInfo &theFileInfo, int theMaximumElements)
    : d(std::make_unique<Impl>(theFileInfo, theMaximumElements))
{
}

RVXMLLoader::Stream::~Stream() = default;

bool RVXMLLoader::Stream::readNextStartElement()
{
    while (true) {
        switch (d->next()) {
        case QXmlStreamReader::StartElement:
            return true;
        case QXmlStreamReader::EndElement:
        case QXmlStreamReader::EndDocument:
        case QXmlStreamReader::Invalid:
            return false;
        default:
            break;
        }
    }
}

QStringRef RVXMLLoader::Stream::name() const
{
    return d->myReader.qualifiedName();
}

QDomElement RVXMLLoader::Stream::readElement()
{
    // As QDomDocument::setContent builds it: text that is only white space is left out.
    const auto element = [this] {
        QDomElement made = d->myRecords.createElement(d->myReader.qualifiedName().toString());
        for (const QXmlStreamAttribute &attribute : d->myReader.attributes())
            made.setAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
        return made;
    };
    const QDomElement root = element();
    QDomElement current = root;
    while (true) {
        switch (d->next()) {
        case QXmlStreamReader::StartElement:
            current = current.appendChild(element()).toElement();
            break;
        case QXmlStreamReader::EndElement:
            if (current == root)
                return root;
            current = current.parentNode().toElement();
            break;
        case QXmlStreamReader::Characters:
            if (!d->myReader.isWhitespace())
                current.appendChild(d->myReader.isCDATA()
                                        ? QDomNode(d->myRecords.createCDATASection(d->myReader.text().toString()))
                                        : QDomNode(d->myRecords.createTextNode(d->myReader.text().toString())));
            break;
        case QXmlStreamReader::EndDocument:
        case QXmlStreamReader::Invalid:
            return QDomElement();
        default:
            break;
        }
    }
}

void RVXMLLoader::Stream::skipCurrentElement()
{
    for (int depth = 1; depth > 0;) {
        switch (d->next()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::EndDocument:
        case QXmlStreamReader::Invalid:
            return;
        default:
            break;
        }
    }
}

bool RVXMLLoader::Stream::finish()
{
    return d->finish();
}
