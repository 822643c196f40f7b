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

using ParseFailure = RVXMLLoader::Failure;

ParseFailure failureOf(const QXmlStreamReader &theReader)
{
    return {theReader.errorString(), int(theReader.lineNumber()), int(theReader.columnNumber())};
}

void warn(const QString &theSourceName, const ParseFailure &theFailure)
{
    qCWarning(rvCoreLog, "RVXMLLoader::loadDomDocument() -- error parsing %s, line %d, column %d: %s",
              qPrintable(theSourceName), theFailure.line, theFailure.column, qPrintable(theFailure.message));
}

QString depthRefusal()
{
    return QStringLiteral("refused: elements nested deeper than %1 levels").arg(RVXMLLoader::ourMaximumDepth);
}

QString elementsRefusal(int theMaximumElements)
{
    return QStringLiteral("refused: more than %1 elements").arg(theMaximumElements);
}

QString attributesRefusal()
{
    return QStringLiteral("refused: more than %1 attributes in one element").arg(RVXMLLoader::ourMaximumAttributes);
}

QString sizeRefusal()
{
    return QStringLiteral("refused: more than %1 bytes").arg(RVXMLLoader::ourMaximumFileSize);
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
                theReader->raiseError(depthRefusal());
            else if (++myElements > myMaximumElements)
                theReader->raiseError(elementsRefusal(myMaximumElements));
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

// The elements, their nesting and the attributes of each element, counted as the markup
// comes, piece by piece, each character once: a text cut into many pieces costs what it
// costs whole. Qt's reader reads a token cut at the end of its text again from its start
// with every piece, and compares each attribute with every earlier one of its element, so
// what it must not see is refused here first. For well-formed markup the elements are
// counted as the reader counts them; a document type, whose entities only the reader can
// judge, is told apart.
class MarkupCount
{
public:
    explicit MarkupCount(int theMaximumElements)
        : myMaximumElements(theMaximumElements)
    {
    }

    // Counts the next piece; false once an element (or a value of the document type, which
    // an entity may make one) holds more attributes than the bound, where the count stops.
    bool add(QStringView thePiece)
    {
        for (const QChar each : thePiece) {
            if (!step(each))
                return false;
        }
        return true;
    }

    // Whether the elements so far keep the element and depth bounds.
    bool keepsBounds() const { return myRefusal.message.isEmpty(); }
    bool hasDocumentType() const { return myDocumentType; }
    // The first bound the text passed, with where.
    const ParseFailure &refusal() const { return myRefusal; }

private:
    enum State {
        TEXT,
        OPEN,
        BANG,
        TAG,
        TAG_QUOTED,
        END_TAG,
        COMMENT,
        CDATA,
        INSTRUCTION,
        DOCTYPE,
        DOCTYPE_QUOTED,
        SUBSET_OPEN,
        SUBSET_BANG,
        SUBSET_COMMENT,
        SUBSET_INSTRUCTION,
    };

    bool step(QChar theChar)
    {
        if (theChar == QLatin1Char('\n')) {
            ++myLine;
            myColumn = 0;
        } else {
            ++myColumn;
        }
        return at(theChar.unicode());
    }

    bool at(char16_t theChar)
    {
        switch (myState) {
        case TEXT:
            if (theChar == '<')
                myState = OPEN;
            break;
        case OPEN:
            myMatched = 0;
            if (theChar == '/') {
                myState = END_TAG;
            } else if (theChar == '?') {
                myState = INSTRUCTION;
            } else if (theChar == '!') {
                myState = BANG;
            } else {
                startElement();
                myAttributes = 0;
                myPrevious = theChar;
                myState = TAG;
            }
            break;
        case BANG: {
            // "<!--" opens a comment, "<![CDATA[" a section, anything else a document type.
            static const char cdata[] = "[CDATA[";
            if (theChar == '-' && (myMatched == 0 || myCdata == false)) {
                myCdata = false;
                if (++myMatched == 2) {
                    myState = COMMENT;
                    myMatched = 0;
                }
            } else if (theChar == cdata[myMatched] && (myMatched == 0 || myCdata)) {
                myCdata = true;
                if (++myMatched == 7) {
                    myState = CDATA;
                    myMatched = 0;
                }
            } else {
                myDocumentType = true;
                myState = DOCTYPE;
                return at(theChar);
            }
            break;
        }
        case COMMENT:
        case SUBSET_COMMENT:
            if (theChar == '-') {
                ++myMatched;
                break;
            }
            if (theChar == '>' && myMatched >= 2)
                myState = myState == COMMENT ? TEXT : DOCTYPE;
            myMatched = 0;
            break;
        case CDATA:
            if (theChar == ']') {
                ++myMatched;
                break;
            }
            if (theChar == '>' && myMatched >= 2)
                myState = TEXT;
            myMatched = 0;
            break;
        case INSTRUCTION:
        case SUBSET_INSTRUCTION:
            if (theChar == '>' && myMatched == 1)
                myState = myState == INSTRUCTION ? TEXT : DOCTYPE;
            myMatched = theChar == '?' ? 1 : 0;
            break;
        case TAG:
            if (theChar == '"' || theChar == '\'') {
                myQuote = theChar;
                myState = TAG_QUOTED;
            } else if (theChar == '=') {
                if (++myAttributes > RVXMLLoader::ourMaximumAttributes)
                    return refuseAttributes();
            } else if (theChar == '>') {
                if (myPrevious == '/')
                    --myDepth;
                myState = TEXT;
            }
            myPrevious = theChar;
            break;
        case TAG_QUOTED:
            if (theChar == myQuote) {
                myPrevious = theChar;
                myState = TAG;
            }
            break;
        case END_TAG:
            if (theChar == '>') {
                --myDepth;
                myState = TEXT;
            }
            break;
        case DOCTYPE:
            if (theChar == '"' || theChar == '\'') {
                myQuote = theChar;
                myInValueTag = false;
                myState = DOCTYPE_QUOTED;
            } else if (theChar == '[') {
                ++mySubset;
            } else if (theChar == ']') {
                --mySubset;
            } else if (theChar == '<' && mySubset > 0) {
                myState = SUBSET_OPEN;
            } else if (theChar == '>' && mySubset <= 0) {
                myState = TEXT;
            }
            break;
        case DOCTYPE_QUOTED:
            // An entity's value may hold start tags: the attributes of each are counted here.
            if (theChar == myQuote) {
                myState = DOCTYPE;
            } else if (theChar == '<') {
                myInValueTag = true;
                myAttributes = 0;
            } else if (theChar == '>') {
                myInValueTag = false;
            } else if (theChar == '=' && myInValueTag && ++myAttributes > RVXMLLoader::ourMaximumAttributes) {
                return refuseAttributes();
            }
            break;
        case SUBSET_OPEN:
            myMatched = 0;
            if (theChar == '!') {
                myState = SUBSET_BANG;
            } else if (theChar == '?') {
                myState = SUBSET_INSTRUCTION;
            } else {
                myState = DOCTYPE;
                return at(theChar);
            }
            break;
        case SUBSET_BANG:
            if (theChar != '-') {
                myState = DOCTYPE;
                return at(theChar);
            }
            if (++myMatched == 2) {
                myState = SUBSET_COMMENT;
                myMatched = 0;
            }
            break;
        }
        return true;
    }

    // As the reader judges a start tag: the depth first, the number only within it.
    void startElement()
    {
        if (++myDepth > RVXMLLoader::ourMaximumDepth)
            pass(depthRefusal());
        else if (++myElements > myMaximumElements)
            pass(elementsRefusal(myMaximumElements));
    }

    void pass(const QString &theMessage)
    {
        if (myRefusal.message.isEmpty())
            myRefusal = {theMessage, myLine, myColumn};
    }

    bool refuseAttributes()
    {
        myRefusal = {attributesRefusal(), myLine, myColumn};
        return false;
    }

    const int myMaximumElements;
    State myState = TEXT;
    int myMatched = 0;
    bool myCdata = false;
    char16_t myQuote = 0;
    char16_t myPrevious = 0;
    int myDepth = 0;
    int myElements = 0;
    int myAttributes = 0;
    int mySubset = 0;
    bool myInValueTag = false;
    bool myDocumentType = false;
    int myLine = 1;
    int myColumn = 0;
    ParseFailure myRefusal;
};

// The codec an XML reader decodes the bytes with: by their byte-order mark, else by the
// encoding their declaration names, else UTF-8.
QTextCodec *codecOf(const QByteArray &theData)
{
    // Only the start: a reader given the whole data would read a first element whole too.
    QXmlStreamReader reader(theData.left(1024));
    reader.readNext();
    QTextCodec *declared = QTextCodec::codecForName(reader.documentEncoding().toLatin1());
    return QTextCodec::codecForUtfText(theData, declared ? declared : QTextCodec::codecForMib(UTF8_MIB));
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

// Opens an outside XML file: false, with a warning, when it is no regular file that opens
// (a pipe or a device is not waited on) or is larger than the bound.
bool openOutsideFile(const QString &thePath, RVRegularFile *theFile)
{
    // Unbuffered: each piece is read straight into its array, a buffer between only copies.
    if (!RVFileHandler::openRegularFile(thePath, theFile, QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        qCWarning(rvCoreLog, "RVXMLLoader::loadDomDocument() -- unable to open file: %s", qPrintable(thePath));
        return false;
    }
    if (theFile->size() > RVXMLLoader::ourMaximumFileSize) {
        qCWarning(rvCoreLog, "RVXMLLoader::loadDomDocument() -- file too large (%lld bytes): %s", theFile->size(),
                  qPrintable(thePath));
        return false;
    }
    return true;
}

// The text of an outside XML file, piece by piece, decoded as the whole file would be: by a
// byte-order mark (GPX exports of some devices write UTF-16), else in the encoding its
// declaration names, else as UTF-8. Bytes that are not valid there become replacement
// characters with one warning, naming the first line they are on for UTF-8; a strict reader
// refuses them instead. A piece never ends inside a UTF-8 character.
class FileText
{
public:
    explicit FileText(bool theStrict = false)
        : myStrict(theStrict)
    {
    }

    bool open(const QString &thePath)
    {
        myPath = thePath;
        return openOutsideFile(thePath, &myFile);
    }

    // The next piece of at most theStep bytes into theText; false at the end, when the file
    // grew past the bound, which tooLarge() then tells, and for a strict reader at bytes that
    // are not valid text.
    bool next(QString *theText, qint64 theStep = 64 * 1024)
    {
        if (myInvalid)
            return false;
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
            const QTextCodec *codec = codecOf(bytes);
            myUtf8 = codec->mibEnum() == UTF8_MIB;
            myCodecName = QString::fromLatin1(codec->name());
            myDecoder.reset(codec->makeDecoder());
        }
        // A shorter piece met the end: asking the file would ask the system.
        const int whole = myUtf8 && read.size() == theStep ? wholeUtf8Length(bytes) : bytes.size();
        myCarry = bytes.mid(whole);
        bytes.truncate(whole);
        int invalidLine = 0;
        if (myUtf8 && !myWarned) {
            const qint64 invalid = firstInvalidUtf8(bytes);
            if (invalid >= 0)
                invalidLine = myLines + int(bytes.left(int(invalid)).count('\n')) + 1;
            myLines += int(bytes.count('\n'));
        }
        *theText = myDecoder->toUnicode(bytes);
        if (!myWarned && (invalidLine > 0 || myDecoder->hasFailure())) {
            const QString where = invalidLine > 0 ? QStringLiteral(", line %1").arg(invalidLine) : QString();
            myWarned = true;
            if (myStrict) {
                qCWarning(rvCoreLog, "RVXMLLoader::loadDomDocument() -- %s is not %s%s: not read", qPrintable(myPath),
                          qPrintable(myCodecName), qPrintable(where));
                myInvalid = true;
                theText->clear();
                return false;
            }
            qCWarning(rvCoreLog, "RVXMLLoader::loadDomDocument() -- %s is not %s%s: read with replacement characters",
                      qPrintable(myPath), qPrintable(myCodecName), qPrintable(where));
        }
        return true;
    }

    bool tooLarge() const { return myTooLarge; }
    bool invalid() const { return myInvalid; }

private:
    const bool myStrict;
    QString myPath;
    RVRegularFile myFile;
    std::unique_ptr<QTextDecoder> myDecoder;
    bool myUtf8 = true;
    QString myCodecName;
    QByteArray myCarry;
    qint64 myRead = 0;
    int myLines = 0;
    bool myWarned = false;
    bool myTooLarge = false;
    bool myInvalid = false;
};

bool loadFile(const QFileInfo &theFileInfo, QDomDocument *theDocument, int theMaximumElements, bool theStrict)
{
    const QString path = theFileInfo.absoluteFilePath();
    FileText file(theStrict);
    if (!file.open(path))
        return false;
    // In one piece: a byte past the bound tells a file that grew too large since it was opened.
    QString text;
    file.next(&text, RVXMLLoader::ourMaximumFileSize + 1);
    if (file.tooLarge() || file.invalid())
        return false;
    return RVXMLLoader::parse(text, path, theDocument, theMaximumElements);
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
    return loadFile(theFileInfo, theDocument, theMaximumElements, false);
}

bool RVXMLLoader::loadStoredDocument(const QFileInfo &theFileInfo, QDomDocument *theDocument)
{
    return loadFile(theFileInfo, theDocument, ourMaximumElements, true);
}

QByteArray RVXMLLoader::readFile(const QFileInfo &theFileInfo)
{
    const QString path = theFileInfo.absoluteFilePath();
    RVRegularFile file;
    if (!openOutsideFile(path, &file))
        return QByteArray();
    // A byte past the bound tells a file that grew since it was opened.
    QByteArray data = readAtMost(&file, ourMaximumFileSize + 1);
    if (data.size() > ourMaximumFileSize) {
        qCWarning(rvCoreLog, "RVXMLLoader::loadDomDocument() -- file too large: %s", qPrintable(path));
        return QByteArray();
    }
    return data.isNull() ? QByteArray("") : data;
}

QDomElement RVXMLLoader::loadDocumentElement(const QFileInfo &theFileInfo)
{
    return loadDocument(theFileInfo).documentElement();
}

bool RVXMLLoader::parse(const QString &theText, const QString &theSourceName, QDomDocument *theDocument,
                        int theMaximumElements, Failure *theFailure)
{
    ParseFailure failure;
    const auto refuse = [&](const ParseFailure &theReason) {
        warn(theSourceName, theReason);
        if (theFailure)
            *theFailure = theReason;
        return false;
    };
    if (theText.size() > ourMaximumFileSize)
        return refuse({sizeRefusal()});
    // The loader's own count comes first: what Qt's reader spends the square of its size on
    // is refused before it is read.
    MarkupCount count(theMaximumElements);
    if (!count.add(theText))
        return refuse(count.refusal());
    // A text that plainly keeps the bounds goes to the DOM at once, read once. Only when the
    // DOM refuses it is it scanned: the scan's fault, met first, is the one to tell.
    const bool plain = theDocument && count.keepsBounds() && !count.hasDocumentType();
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
    return parsed || refuse(failure);
}

bool RVXMLLoader::parse(const QByteArray &theData, const QString &theSourceName, QDomDocument *theDocument,
                        int theMaximumElements, Failure *theFailure)
{
    if (theData.size() > ourMaximumFileSize) {
        warn(theSourceName, {sizeRefusal()});
        if (theFailure)
            *theFailure = {sizeRefusal()};
        return false;
    }
    return parse(codecOf(theData)->toUnicode(theData), theSourceName, theDocument, theMaximumElements, theFailure);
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
    MarkupCount count(theMaximumElements);
    std::unique_ptr<QTextDecoder> decoder;
    QByteArray document;
    ParseFailure failure;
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
            // Each chunk is counted once as it comes, however long a token it cuts. Only the
            // bounds are judged here; whether the text is well-formed is for the parse.
            if (!decoder)
                decoder.reset(codecOf(document)->makeDecoder());
            if (!count.add(decoder->toUnicode(chunk, produced)) || !count.keepsBounds())
                failure = count.refusal();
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
        , myCount(theMaximumElements)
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
        // The reader reads a token cut at the end of its text again from its start: while one
        // token goes on, each try is given as much again as the last, so that a long token
        // costs about twice its length, not its square.
        int pieces = 1;
        while (token == QXmlStreamReader::Invalid &&
               myReader.error() == QXmlStreamReader::PrematureEndOfDocumentError) {
            int given = 0;
            while (given < pieces && feed())
                ++given;
            if (given == 0 || myReader.error() == QXmlStreamReader::CustomError)
                break;
            token = myReader.readNext();
            pieces *= 2;
        }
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
        if (!myCount.add(piece)) {
            myReader.raiseError(myCount.refusal().message);
            return false;
        }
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
            if (!myCount.add(piece)) {
                myReader.raiseError(myCount.refusal().message);
                return;
            }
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
    // Only its attribute bound is judged: the reader counts the elements as they are read.
    MarkupCount myCount;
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
