#include "xml/dom/RVXMLBuilder.h"

#include "core/files/RVErrorHistory.h"
#include "xml/log/RVXMLLog.h"

#include <QDebug>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::atomic<RVXMLBuilder::FileFunction> RVXMLBuilder::ourLinkFunction {nullptr};
std::atomic<RVXMLBuilder::FileFunction> RVXMLBuilder::ourRenameFunction {nullptr};
std::atomic<RVXMLBuilder::StepHook> RVXMLBuilder::ourStepHook {nullptr};

namespace {

QString yesNo(bool theValue)
{
    return theValue ? QStringLiteral("yes") : QStringLiteral("no");
}

QByteArray nativePath(const QString &thePath)
{
    return QFile::encodeName(thePath);
}

// theText with U+FFFD for every character that XML 1.0 cannot hold.
QString xmlCharactersOnly(const QString &theText)
{
    QString text = theText;
    const int size = theText.size();
    for (int i = 0; i < size; ++i) {
        const char16_t c = theText.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(theText.at(i + 1).unicode())) {
            ++i;
            continue;
        }
        const bool legal = c >= 0x20 ? !QChar::isSurrogate(c) && c < 0xFFFE : c == 0x9 || c == 0xA || c == 0xD;
        if (!legal)
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

// The bytes of the saved file. Qt writes in the stream's encoding (the document's own
// declaration could make it write characters outside that encoding as broken references)
// and puts a UTF-8 declaration of its own first; the document's own declaration takes its
// place, with the encoding it names corrected to UTF-8.
QByteArray savedText(const QDomDocument &theDocument)
{
    QString text;
    QTextStream stream(&text);
    stream.setCodec("UTF-8");
    theDocument.save(stream, 1, QDomNode::EncodingFromTextStream);
    stream.flush();
    const QDomNode first = theDocument.firstChild();
    if (first.isProcessingInstruction() && first.nodeName() == QLatin1String("xml")) {
        QString declaration = first.nodeValue();
        static const QRegularExpression encoding(QStringLiteral("encoding\\s*=\\s*([\"'])([^\"']*)\\1"));
        const QRegularExpressionMatch match = encoding.match(declaration);
        if (match.hasMatch() && match.captured(2).compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) != 0)
            declaration.replace(match.capturedStart(2), match.capturedLength(2), QStringLiteral("UTF-8"));
        text.replace(0, text.indexOf(QLatin1Char('\n')), QStringLiteral("<?xml %1?>").arg(declaration));
    }
    // Qt leaves the document type out when the stream names the encoding; it follows the
    // declaration, which Qt always writes on the first line.
    const QDomDocumentType type = theDocument.doctype();
    if (!type.isNull() && !type.name().isEmpty()) {
        QString declared;
        QTextStream typeStream(&declared);
        type.save(typeStream, 0);
        typeStream.flush();
        text.insert(text.indexOf(QLatin1Char('\n')) + 1, declared);
    }
    return xmlCharactersOnly(text).toUtf8();
}

// The document that theParent belongs to. A null node has none, and a document made for
// it would die with its nodes still pointing at it: null then, with a warning.
QDomDocument documentOf(const QDomNode &theParent, const char *theCaller)
{
    if (theParent.isNull()) {
        qCWarning(rvXmlLog, "RVXMLBuilder::%s: the parent node is null, nothing is built", theCaller);
        return QDomDocument();
    }
    if (theParent.isDocument())
        return theParent.toDocument();
    // An element that outlived its document still takes children, made by a document of their own.
    const QDomDocument owner = theParent.ownerDocument();
    return owner.isNull() ? QDomDocument(QString()) : owner;
}

// What a save finds at thePath, a link followed only to learn what it names: false, with
// the path to report in theRefused, for anything but a regular file or a dangling link.
bool savable(const QString &thePath, bool *theExists, struct stat *theEntry, QString *theRefused)
{
    const QByteArray native = nativePath(thePath);
    *theExists = ::lstat(native.constData(), theEntry) == 0;
    if (*theExists && S_ISLNK(theEntry->st_mode))
        *theExists = ::stat(native.constData(), theEntry) == 0;
    if (!*theExists || S_ISREG(theEntry->st_mode))
        return true;
    const QFileInfo entry(thePath);
    *theRefused = entry.isSymLink() ? entry.canonicalFilePath() : thePath;
    return false;
}

bool writeAll(int theHandle, const QByteArray &theData)
{
    qint64 written = 0;
    while (written < theData.size()) {
        const ssize_t count = ::write(theHandle, theData.constData() + written, size_t(theData.size() - written));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        written += count;
    }
    return true;
}

// Flushes a file's data to the disk; a file that cannot be synchronised (EINVAL) has
// nothing to lose.
bool syncToDisk(int theHandle)
{
    return ::fsync(theHandle) == 0 || errno == EINVAL;
}

// Makes a rename inside the folder durable; a folder that cannot be opened is left alone.
void syncFolder(const QString &theFolder)
{
    const int handle = ::open(nativePath(theFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle >= 0) {
        ::fsync(handle);
        ::close(handle);
    }
}

} // namespace

QDomElement RVXMLBuilder::buildRootElement(QDomDocument &theDocument, const QString &theTag)
{
    QDomElement element = theDocument.createElement(theTag);
    theDocument.appendChild(element);
    return element;
}

QDomElement RVXMLBuilder::buildDomElement(QDomNode &theParent, const QString &theTag)
{
    QDomDocument document = documentOf(theParent, "buildDomElement");
    if (document.isNull())
        return QDomElement();
    QDomElement element = document.createElement(theTag);
    theParent.appendChild(element);
    return element;
}

QDomElement RVXMLBuilder::buildDomElement(QDomNode &theParent, const QString &theTag, const QString &theText)
{
    QDomElement element = buildDomElement(theParent, theTag);
    if (!element.isNull())
        element.appendChild(element.ownerDocument().createTextNode(xmlCharactersOnly(theText)));
    return element;
}

QDomElement RVXMLBuilder::buildDomElement(QDomNode &theParent, const QString &theTag, int theValue)
{
    return buildDomElement(theParent, theTag, QString::number(theValue));
}

QDomElement RVXMLBuilder::buildDomElementCData(QDomNode &theParent, const QString &theTag, const QString &theText)
{
    QDomElement element = buildDomElement(theParent, theTag);
    if (!element.isNull())
        appendCData(element, theText);
    return element;
}

void RVXMLBuilder::appendCData(QDomNode &theParent, const QString &theText)
{
    QDomDocument document = documentOf(theParent, "appendCData");
    if (document.isNull())
        return;
    const QString text = xmlCharactersOnly(theText);
    int start = 0;
    for (int end = text.indexOf(QLatin1String("]]>")); end >= 0; end = text.indexOf(QLatin1String("]]>"), start)) {
        theParent.appendChild(document.createCDATASection(text.mid(start, end + 2 - start)));
        start = end + 2;
    }
    theParent.appendChild(document.createCDATASection(text.mid(start)));
}

QDomElement RVXMLBuilder::buildDomElement(QDomNode &theParent, const QString &theTag, const QString &theAttributeName,
                                          const QString &theAttributeValue)
{
    QDomElement element = buildDomElement(theParent, theTag);
    addAttribute(element, theAttributeName, theAttributeValue);
    return element;
}

QDomElement RVXMLBuilder::buildDomElement(QDomNode &theParent, const QString &theTag, const QString &theAttributeName,
                                          bool theAttributeValue)
{
    QDomElement element = buildDomElement(theParent, theTag);
    addAttribute(element, theAttributeName, theAttributeValue);
    return element;
}

void RVXMLBuilder::addAttribute(QDomElement &theElement, const QString &theName, const QString &theValue)
{
    theElement.setAttribute(theName, xmlCharactersOnly(theValue));
}

void RVXMLBuilder::addAttribute(QDomElement &theElement, const QString &theName, bool theValue)
{
    theElement.setAttribute(theName, yesNo(theValue));
}

void RVXMLBuilder::addAttribute(QDomElement &theElement, const QString &theName, int theValue)
{
    theElement.setAttribute(theName, QString::number(theValue));
}

void RVXMLBuilder::addAttribute(QDomElement &theElement, const QFont &theFont)
{
    addAttribute(theElement, QStringLiteral("bold"), theFont.weight() > QFont::Normal);
    addAttribute(theElement, QStringLiteral("face"), theFont.family());
    addAttribute(theElement, QStringLiteral("italic"), theFont.style() != QFont::StyleNormal);
    addAttribute(theElement, QStringLiteral("size"), theFont.pointSize());
}

void RVXMLBuilder::buildUTF8ProcessingInstructions(QDomDocument &theDocument)
{
    theDocument.appendChild(theDocument.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
}

QString RVXMLBuilder::escape(const QString &theText)
{
    QString text = theText;
    text.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    text.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    text.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    text.replace(QLatin1Char('\''), QLatin1String("&apos;"));
    text.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return text;
}

QString RVXMLBuilder::saveLeft(const QString &theText, int theBudget)
{
    // The costs are what the DOM writes for each character; it escapes ">" only after "]]".
    qint64 used = 0;
    int taken = 0;
    for (; taken < theText.size(); ++taken) {
        const QChar c = theText.at(taken);
        int cost = 1;
        if (c == QLatin1Char('"'))
            cost = 7;
        else if (c == QLatin1Char('&'))
            cost = 5;
        else if (c == QLatin1Char('<'))
            cost = 4;
        else if (c == QLatin1Char('>') && taken >= 2 && theText.at(taken - 1) == QLatin1Char(']') &&
                 theText.at(taken - 2) == QLatin1Char(']'))
            cost = 4;
        used += cost;
        if (used > theBudget)
            break;
    }
    return theText.left(taken);
}

bool RVXMLBuilder::saveUTF8(const QDomDocument &theDocument, const QFileInfo &theFile, RVErrorHistory *theErrors)
{
    const auto reached = [](SaveStep theStep) {
        if (const StepHook hook = ourStepHook.load())
            hook(theStep);
    };
    const QString path = theFile.absoluteFilePath();
    struct stat target;
    bool exists = false;
    QString refused;
    if (!savable(path, &exists, &target, &refused)) {
        // Never a folder moved aside, nor a FIFO or device replaced by a file.
        if (theErrors)
            theErrors->appendCouldNotOpenFileForReadWriteAccess(QFileInfo(refused));
        return false;
    }
    const QString temporaryPath = path + QStringLiteral(".tmp");
    if (!tryToSaveToTempFile(savedText(theDocument), temporaryPath, exists ? int(target.st_mode & 0777) : -1,
                             theErrors))
        return false;
    reached(SaveStep::TemporaryFileWritten);
    bool movedAway = false;
    if (!tryToCreateBackupFile(path, &movedAway, theErrors))
        return false;
    reached(SaveStep::BackupMade);
    if (!tryToCopyTempFileToRealFile(path, temporaryPath, movedAway, theErrors))
        return false;
    reached(SaveStep::Replaced);
    return true;
}

void RVXMLBuilder::setFileFunctions(FileFunction theLink, FileFunction theRename)
{
    ourLinkFunction.store(theLink);
    ourRenameFunction.store(theRename);
}

void RVXMLBuilder::setStepHook(StepHook theHook)
{
    ourStepHook.store(theHook);
}

bool RVXMLBuilder::tryToSaveToTempFile(const QByteArray &theContent, const QString &theTemporaryPath, int theMode,
                                       RVErrorHistory *theErrors)
{
    const QByteArray native = nativePath(theTemporaryPath);
    // Whatever stands at P.tmp goes, unfollowed: a link planted there must not lead the
    // save to another file, nor a FIFO swallow or block it.
    ::unlink(native.constData());
    const int handle =
        ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, theMode < 0 ? 0666 : 0600);
    bool written = handle >= 0;
    if (written) {
        // A short write (full disk, quota) must never be renamed over the good file.
        written = (theMode < 0 || ::fchmod(handle, mode_t(theMode)) == 0) && writeAll(handle, theContent) &&
            syncToDisk(handle);
        written = ::close(handle) == 0 && written;
    }
    if (!written && theErrors)
        theErrors->appendCouldNotOpenFileForReadWriteAccess(QFileInfo(theTemporaryPath));
    return written;
}

bool RVXMLBuilder::tryToCreateBackupFile(const QString &thePath, bool *theMovedAway, RVErrorHistory *theErrors)
{
    const QFileInfo current(thePath);
    if (!current.exists() || current.size() == 0)
        return true;
    const QString backupPath = thePath + QLatin1Char('~');
    const QFileInfo backup(backupPath);
    if ((backup.exists() || backup.isSymLink()) && !QFile::remove(backupPath)) {
        if (theErrors)
            theErrors->appendCouldNotDeleteFile(backup);
        return false;
    }
    // A hard link keeps P in place until the new content replaces it in one rename; where
    // the file system has no hard links, P itself becomes the backup.
    const FileFunction linkFunction = ourLinkFunction.load();
    if ((linkFunction ? linkFunction : &::link)(nativePath(thePath).constData(), nativePath(backupPath).constData()) ==
        0)
        return true;
    if (::rename(nativePath(thePath).constData(), nativePath(backupPath).constData()) == 0) {
        *theMovedAway = true;
        return true;
    }
    if (theErrors)
        theErrors->appendCouldNotRenameFile(current, backup);
    return false;
}

bool RVXMLBuilder::tryToCopyTempFileToRealFile(const QString &thePath, const QString &theTemporaryPath,
                                               bool theMovedAway, RVErrorHistory *theErrors)
{
    const FileFunction renameFunction = ourRenameFunction.load();
    const QByteArray from = nativePath(theTemporaryPath);
    const QByteArray to = nativePath(thePath);
    // rename(2) replaces P in one step, so P is never missing, and an empty P goes too.
    if ((renameFunction ? renameFunction : &::rename)(from.constData(), to.constData()) == 0) {
        syncFolder(QFileInfo(thePath).absolutePath());
        return true;
    }
    if (theMovedAway)
        ::rename(nativePath(thePath + QLatin1Char('~')).constData(), to.constData());
    if (theErrors)
        theErrors->appendCouldNotOpenFileForReadWriteAccess(QFileInfo(thePath));
    return false;
}
