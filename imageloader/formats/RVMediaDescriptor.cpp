/*
 * Describes a media item by file, frame and variant index, and caches the resource ids derived
 * from the file and frame. The constructors and setFrame() rebuild that cache, as must any new
 * code that changes the path or the frame; copies take it over as it is.
 */
#include "imageloader/formats/RVMediaDescriptor.h"

RVMediaDescriptor::RVMediaDescriptor()
    : myVariantIndex(0)
{
    computeResources();
}

RVMediaDescriptor::RVMediaDescriptor(const QFileInfo &theFileInfo, const RVVideoFrameDescriptor &theFrame,
                                     int theVariantIndex)
    : myFileInfo(theFileInfo)
    , myFrame(theFrame)
    , myVariantIndex(theVariantIndex)
{
    computeResources();
}

RVMediaDescriptor::RVMediaDescriptor(const RVMediaDescriptor &theOther) = default;

RVMediaDescriptor &RVMediaDescriptor::operator=(const RVMediaDescriptor &theOther) = default;

RVMediaDescriptor::~RVMediaDescriptor() = default;

RVResourceIDSet RVMediaDescriptor::resources() const
{
    return myResources;
}

void RVMediaDescriptor::setFrame(const RVVideoFrameDescriptor &theFrame)
{
    myFrame = theFrame;
    computeResources();
}

void RVMediaDescriptor::refresh()
{
    // Rereads the file's details but keeps its path, so the resource ids stay valid.
    myFileInfo.refresh();
}

QUrl RVMediaDescriptor::url() const
{
    QUrl url = QUrl::fromLocalFile(absoluteFilePath());
    myFrame.addToUrl(url);
    return url;
}

RVMediaFormat RVMediaDescriptor::mediaFormat() const
{
    return RVMediaFormat(EnumHelper::decodeMediaFormatEnum(myFileInfo.suffix()));
}

QByteArray RVMediaDescriptor::fileFormatAsByteArray() const
{
    return myFileInfo.suffix().toLower().toLatin1();
}

uint RVMediaDescriptor::hash() const
{
    // Leaves out the variant index: variants of the same file and frame share a hash, and
    // operator== tells them apart.
    return qHash(fileName(), 0) + uint(myFrame.frame());
}

bool RVMediaDescriptor::operator==(const RVMediaDescriptor &theOther) const
{
    return absoluteFilePath() == theOther.absoluteFilePath() && myFrame == theOther.myFrame &&
        myVariantIndex == theOther.myVariantIndex;
}

void RVMediaDescriptor::computeResources()
{
    myResources = RVResourceIDSet(RVResourceID(absoluteFilePath(), 0));
    // The plain path stays in the set, so an item with a valid frame is found under its file as
    // well as under its frame URL.
    if (myFrame.isValid())
        myResources.insert(RVResourceID(url().toString(), 0));
}
