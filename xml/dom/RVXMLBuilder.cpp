#include "RVXMLBuilder.h"

#include "RVErrorHistory.h"

#include <QFile>
#include <QTextStream>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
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
    QDomDocument document = theParent.isDocument() ? theParent.toDocument() : theParent.ownerDocument();
    QDomElement element = document.createElement(theTag);
    theParent.appendChild(element);
    return element;
}

QDomElement RVXMLBuilder::buildDomElement(QDomNode &theParent, const QString &theTag, const QString &theText)
{
    QDomElement element = buildDomElement(theParent, theTag);
    element.appendChild(element.ownerDocument().createTextNode(theText));
    return element;
}

QDomElement RVXMLBuilder::buildDomElement(QDomNode &theParent, const QString &theTag, int theValue)
{
    return buildDomElement(theParent, theTag, QString::number(theValue));
}

QDomElement RVXMLBuilder::buildDomElementCData(QDomNode &theParent, const QString &theTag, const QString &theText)
{
    QDomElement element = buildDomElement(theParent, theTag);
    element.appendChild(element.ownerDocument().createCDATASection(theText));
    return element;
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
    theElement.setAttribute(theName, theValue);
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
    QFile temporaryFile(theFile.absoluteFilePath() + QStringLiteral(".tmp"));
    if (!tryToSaveToTempFile(theDocument, &temporaryFile, theErrors))
        return false;
    reached(SaveStep::TemporaryFileWritten);
    bool movedAway = false;
    if (!tryToCreateBackupFile(theFile, &movedAway, theErrors))
        return false;
    reached(SaveStep::BackupMade);
    if (!tryToCopyTempFileToRealFile(theFile, &temporaryFile, movedAway, theErrors))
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

bool RVXMLBuilder::tryToSaveToTempFile(const QDomDocument &theDocument, QFile *theTemporaryFile,
                                       RVErrorHistory *theErrors)
{
    bool written = theTemporaryFile->open(QIODevice::ReadWrite | QIODevice::Truncate);
    if (written) {
        QTextStream stream(theTemporaryFile);
        stream.setCodec("UTF-8");
        stream.setGenerateByteOrderMark(false);
        // The declaration always names the stream's codec, so the file says what it is.
        theDocument.save(stream, 1, QDomNode::EncodingFromTextStream);
        stream.flush();
        // A short write (full disk, quota) must never be renamed over the good file.
        written = stream.status() == QTextStream::Ok && theTemporaryFile->flush() &&
            theTemporaryFile->error() == QFileDevice::NoError && syncToDisk(theTemporaryFile->handle());
        theTemporaryFile->close();
        written = written && theTemporaryFile->error() == QFileDevice::NoError;
    }
    if (!written && theErrors)
        theErrors->appendCouldNotOpenFileForReadWriteAccess(QFileInfo(theTemporaryFile->fileName()));
    return written;
}

bool RVXMLBuilder::tryToCreateBackupFile(const QFileInfo &theFile, bool *theMovedAway, RVErrorHistory *theErrors)
{
    const QString path = theFile.absoluteFilePath();
    const QFileInfo current(path);
    if (current.isDir()) {
        // Never move a folder aside to put a file in its place.
        if (theErrors)
            theErrors->appendCouldNotOpenFileForReadWriteAccess(current);
        return false;
    }
    if (!current.exists() || current.size() == 0)
        return true;
    const QString backupPath = path + QLatin1Char('~');
    const QFileInfo backup(backupPath);
    if ((backup.exists() || backup.isSymLink()) && !QFile::remove(backupPath)) {
        if (theErrors)
            theErrors->appendCouldNotDeleteFile(backup);
        return false;
    }
    // A hard link keeps P in place until the new content replaces it in one rename; where
    // the file system has no hard links, P itself becomes the backup.
    const FileFunction linkFunction = ourLinkFunction.load();
    if ((linkFunction ? linkFunction : &::link)(nativePath(path).constData(), nativePath(backupPath).constData()) == 0)
        return true;
    if (::rename(nativePath(path).constData(), nativePath(backupPath).constData()) == 0) {
        *theMovedAway = true;
        return true;
    }
    if (theErrors)
        theErrors->appendCouldNotRenameFile(current, backup);
    return false;
}

bool RVXMLBuilder::tryToCopyTempFileToRealFile(const QFileInfo &theFile, QFile *theTemporaryFile, bool theMovedAway,
                                               RVErrorHistory *theErrors)
{
    const QString path = theFile.absoluteFilePath();
    const FileFunction renameFunction = ourRenameFunction.load();
    const QByteArray from = nativePath(theTemporaryFile->fileName());
    const QByteArray to = nativePath(path);
    // rename(2) replaces P in one step, so P is never missing, and an empty P goes too.
    if ((renameFunction ? renameFunction : &::rename)(from.constData(), to.constData()) == 0) {
        syncFolder(theFile.absolutePath());
        return true;
    }
    if (theMovedAway)
        ::rename(nativePath(path + QLatin1Char('~')).constData(), to.constData());
    if (theErrors)
        theErrors->appendCouldNotOpenFileForReadWriteAccess(QFileInfo(path));
    return false;
}
