/*
 * Turns a path, a folder with a name, or a source photo into a key made of plain values. Except
 * for the copy constructor, the constructors build a descriptor and hand it to setDescriptor,
 * which fills the fields together. The queries then answer from those fields, while format
 * questions go to the media loader with a descriptor that medium() rebuilds. ensureValid runs last
 * in each constructor because it inspects the stored path.
 */
#include "foto/model/RVFotoKeyFileInfo.h"

#include "core/files/RVUniqueFilenameMaker.h"
#include "foto/log/RVFotoLog.h"
#include "foto/model/RVFoto.h"
#include "foto/model/RVFotoRetrieverMakers.h"
#include "imageloader/loader/RVMediaLoader.h"

namespace {

const int MAX_HINT_LENGTH = 100;

// An absolute theFileName makes QDir::absoluteFilePath ignore theDir, so a caller whose name comes
// from elsewhere has to check the result with liesDirectlyIn.
QFileInfo uniqueFileIn(const QDir &theDir, const QString &theFileName)
{
    return RVUniqueFilenameMaker::instance()->makeUniqueFileName(QFileInfo(theDir.absoluteFilePath(theFileName)));
}

// The folder a unique name lies in, compared through links where the folder exists.
bool liesDirectlyIn(const QFileInfo &theFile, const QDir &theDir)
{
    // cleanPath resolves "." and ".." as text: for theDir "/a/b" the file "/a/b/../x.jpg" gives
    // the folder "/a" and is refused.
    const QString folder = QDir::cleanPath(theFile.absolutePath());
    const QString target = QDir::cleanPath(theDir.absolutePath());
    return folder == target && QDir(folder).canonicalPath() == QDir(target).canonicalPath();
}

} // namespace

RVFotoKeyFileInfo::RVFotoKeyFileInfo(const RVMediaDescriptor &theDescriptor)
{
    setDescriptor(theDescriptor);
    ensureValid();
}

RVFotoKeyFileInfo::RVFotoKeyFileInfo(const QString &thePath, const RVVideoFrameDescriptor &theFrame)
{
    setDescriptor(RVMediaDescriptor(QFileInfo(thePath), theFrame, 0));
    ensureValid();
}

RVFotoKeyFileInfo::RVFotoKeyFileInfo(const QDir &theDir, const QString &theFileName,
                                     const RVVideoFrameDescriptor &theFrame)
{
    setDescriptor(RVMediaDescriptor(QFileInfo(theDir, theFileName), theFrame, 0));
    ensureValid();
}

RVFotoKeyFileInfo::RVFotoKeyFileInfo(const QDir &theDir, const RVMediaFormat &theFileFormat,
                                     const RVVideoFrameDescriptor &theFrame)
{
    // Calling a member works here before the fields are set, because normalizeFormat reads only
    // the loader and its argument.
    const QString name = normalizeFormat(theFileFormat).createFilename(QStringLiteral("X"));
    setDescriptor(RVMediaDescriptor(uniqueFileIn(theDir, name), theFrame, 0));
    ensureValid();
}

RVFotoKeyFileInfo::RVFotoKeyFileInfo(const RVFoto &theSource, const QDir &theDir,
                                     const RVVideoFrameDescriptor &theFrame, RVMediaFormat theFileFormat)
{
    // Stays default-constructed when there is no format or the name lands outside theDir.
    // setDescriptor runs even then, since the variant index and the hash have no initial value of
    // their own.
    RVMediaDescriptor descriptor;
    const RVMediaFormatList formats = theSource.convertableFileFormats();
    if (!formats.isEmpty()) {
        if (theFileFormat.isUnknown())
            theFileFormat = formats.first();
        const QFileInfo file =
            uniqueFileIn(theDir, theFileFormat.createFilename(safeBaseName(theSource.filenameHint())));
        // Tests the final name, after the extension and the unique-name maker were applied, so
        // keeping the copy in theDir does not rest on the cleaned hint alone.
        if (liesDirectlyIn(file, theDir))
            descriptor = RVMediaDescriptor(file, theFrame, theSource.variantIndex());
        else
            qCWarning(rvFotoLog) << "RVFotoKeyFileInfo -- copy name outside its folder:" << file.absoluteFilePath();
    }
    setDescriptor(descriptor);
    ensureValid();
}

// Takes over the derived values instead of deriving them again, so URL, resources and hash equal
// those of theOther. A field added to the class must be added here too, or clone() loses it.
RVFotoKeyFileInfo::RVFotoKeyFileInfo(const RVFotoKeyFileInfo &theOther)
    : RVFotoKey(theOther)
    , myPath(theOther.myPath)
    , myFrame(theOther.myFrame)
    , myVariantIndex(theOther.myVariantIndex)
    , myFileName(theOther.myFileName)
    , myHint(theOther.myHint)
    , myUrl(theOther.myUrl)
    , myResources(theOther.myResources)
    , myHash(theOther.myHash)
{
    ensureValid();
}

RVFotoKeyFileInfo::~RVFotoKeyFileInfo() = default;

void RVFotoKeyFileInfo::setDescriptor(const RVMediaDescriptor &theDescriptor)
{
    // Read once from this thread's own copy of the file information.
    const QFileInfo file(theDescriptor.fileInfo());
    myPath = file.absoluteFilePath();
    myFrame = theDescriptor.frame();
    myVariantIndex = theDescriptor.variantIndex();
    myFileName = file.fileName();
    // Only the last extension goes: "a.b.jpg" gives "a.b". The frame is added to this text next,
    // so myFrame and myHint must both be set before that call.
    myHint = file.completeBaseName();
    myFrame.addToFilename(myHint);
    myUrl = theDescriptor.url();
    myResources = theDescriptor.resources();
    myHash = theDescriptor.hash();
}

RVMediaDescriptor RVFotoKeyFileInfo::medium() const
{
    return myPath.isEmpty() ? RVMediaDescriptor(QFileInfo(), myFrame, myVariantIndex)
                            : RVMediaDescriptor(QFileInfo(myPath), myFrame, myVariantIndex);
}

QUrl RVFotoKeyFileInfo::url() const
{
    return myUrl;
}

QString RVFotoKeyFileInfo::description() const
{
    return myPath;
}

RVResourceIDSet RVFotoKeyFileInfo::resources() const
{
    return myResources;
}

QString RVFotoKeyFileInfo::filenameHint() const
{
    return myHint;
}

RVMediaFormatList RVFotoKeyFileInfo::convertableFileFormats() const
{
    return RVMediaLoader::instance()->convertableFormats(mediaFormat());
}

RVMediaFormat RVFotoKeyFileInfo::mediaFormat() const
{
    return RVMediaLoader::instance()->mediaFormat(medium());
}

bool RVFotoKeyFileInfo::isLocalFile() const
{
    return true;
}

int RVFotoKeyFileInfo::frameNumber() const
{
    return myFrame.frame();
}

RVFotoKey *RVFotoKeyFileInfo::clone() const
{
    return new RVFotoKeyFileInfo(*this);
}

uint RVFotoKeyFileInfo::hash() const
{
    return myHash;
}

// Looks at the name, not at the disk: a file still to be written counts as valid, while a path
// ending in "/" has no file name and does not.
bool RVFotoKeyFileInfo::isValid() const
{
    return !myFileName.isEmpty();
}

int RVFotoKeyFileInfo::variantIndex() const
{
    return myVariantIndex;
}

RVFotoRetrieverInterface *RVFotoKeyFileInfo::createRetrieverInterface() const
{
    return RVFotoRetrieverMakers::make(*this);
}

RVMediaFormat RVFotoKeyFileInfo::normalizeFormat(const RVMediaFormat &theFormat) const
{
    const RVMediaFormatList readable = RVMediaLoader::instance()->supportedMediaFormats();
    if (readable.contains(theFormat))
        return theFormat;
    // Must come before first(), which needs a non-empty list.
    if (readable.isEmpty()) {
        qCWarning(rvFotoLog) << "RVFotoKeyFileInfo::RVFotoKeyFileInfo(const QDir & theSafeRegionDir, const "
                                "RVMediaFormat & theFileFormat no compatible file format found";
        return theFormat;
    }
    return readable.first();
}

void RVFotoKeyFileInfo::ensureValid()
{
    // The key reads no file information, so there is nothing to refresh: whoever needs
    // the file's state asks the file.
    if (myPath.contains(QLatin1String("/file:/")))
        qCWarning(rvFotoLog) << "RVFotoKeyFileInfo::updateLastModified() unsauberes handling von URLs! Siehe "
                                "RVTemplateAreaDefinitionImageAbstract::foto()";
}

QString RVFotoKeyFileInfo::safeBaseName(const QString &theHint)
{
    QString name;
    name.reserve(qMin(theHint.size(), MAX_HINT_LENGTH + 1));
    for (const QChar c : theHint) {
        // Replaces one for one, so the length stays the same: "../a:b" becomes ".._a_b", and
        // dropping the leading dots below leaves "_a_b".
        const bool unsafe = c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') ||
            c.category() == QChar::Other_Control || c.category() == QChar::Other_Format;
        name.append(unsafe ? QLatin1Char('_') : c);
    }
    // A leading dot would hide the file on Unix-like systems, and a name of dots alone could mean
    // a folder.
    int firstKept = 0;
    while (firstKept < name.size() && name.at(firstKept) == QLatin1Char('.'))
        ++firstKept;
    name = name.mid(firstKept, MAX_HINT_LENGTH);
    // The cut can split a surrogate pair; a lone first half is no character, so the name then ends
    // one unit earlier.
    if (!name.isEmpty() && name.at(name.size() - 1).isHighSurrogate())
        name.chop(1);
    return name.isEmpty() ? QStringLiteral("X") : name;
}
