/*
 * Changes metadata blocks held in memory and writes them into image files or buffers. Most setters
 * go through change(), which edits copies and records the keys and kinds that differ.
 * writeIntoImage() uses that record: it either puts whole blocks into a target, sparing kinds the
 * target has to keep, or carries just the changed keys into what the target holds. Files and
 * buffers are both rewritten by exiv2 in memory first, and the finished bytes then replace the old
 * ones. The blocks and the record of changes are shared state under one recursive mutex.
 */
#include "core/files/RVFileHandler.h"
#include "imageloader/log/RVImageLoaderLog.h"
#include "imageloader/metadata/RVExiv2Toolkit.h"
#include "imageloader/metadata/RVExiv2WrapperImpl.h"

#include <QBuffer>
#include <QFile>
#include <QtDebug>

#include <cerrno>
#include <cstring>
#include <exiv2/jpgimage.hpp>
#include <exiv2/value.hpp>
#include <iterator>
#include <map>
#include <vector>

// Null unless set. writeIntoImage() calls the function stored here inside its try block, just
// before exiv2 writes, so an exception thrown by it is handled like a failed write.
std::atomic<void (*)()> RVExiv2WrapperImpl::ourBeforeWriteSeam {nullptr};

namespace {

// A JPEG APP1 segment holds at most 65535 bytes with its two length bytes. The EXIF
// measure counts its "Exif" header with them; an XMP packet shares the segment with the
// length and its 29-byte namespace header.
constexpr long LARGEST_BLOCK = 65534;
constexpr long LARGEST_XMP_PACKET = 65535 - 2 - 29;

// EXIF entries that go first when a block is too large: colour profiles and their matrices.
const char *const PROFILE_KEYS[] = {"Exif.Image.InterColorProfile", "Exif.Image.CurrentICCProfile",
                                    "Exif.Image.CurrentPreProfileMatrix", "Exif.Image.AsShotICCProfile",
                                    "Exif.Image.AsShotPreProfileMatrix"};

std::string utf8(const QString &theText)
{
    return theText.toUtf8().toStdString();
}

// exiv2 reports a text its value type cannot take by a return code; the setters treat it
// as the error it is.
void assign(Exiv2::Metadatum &theDatum, const QString &theText)
{
    if (theDatum.setValue(utf8(theText)) != 0)
        throw Exiv2::Error(Exiv2::kerValueNotSet);
}

// IPTC texts are written as UTF-8; without the envelope's coded character set (ESC % G)
// other readers take them for Latin-1. operator[] sets the first marker or adds one.
void assignIptcText(Exiv2::IptcData &theIptc, const char *theKey, const QString &theText)
{
    assign(theIptc["Iptc.Envelope.CharacterSet"], QStringLiteral("\x1b%G"));
    assign(theIptc[theKey], theText);
}

// The last of the largest entries.
template <typename Data>
typename Data::iterator largestEntry(Data &theData)
{
    // The block must not be empty: begin() would then be end(), which the callers cannot erase.
    // With sizes 5, 9 and 9 the comparison by >= picks the third entry.
    auto largest = theData.begin();
    for (auto it = theData.begin(); it != theData.end(); ++it) {
        if (it->size() >= largest->size())
            largest = it;
    }
    return largest;
}

// An entry as far as a change can tell: its type, its text and, for EXIF, the data it
// points to (a thumbnail's bytes).
std::string signature(const Exiv2::Metadatum &theDatum)
{
    // The type number goes in front so that a change of type alone is noticed: the text 1 gives
    // 3:1 as type 3 and 4:1 as type 4.
    return std::to_string(theDatum.typeId()) + ':' + theDatum.toString();
}

std::string signature(const Exiv2::Exifdatum &theDatum)
{
    const Exiv2::DataBuf area = theDatum.dataArea();
    // The cast selects the overload above; without it this function would call itself without end.
    return signature(static_cast<const Exiv2::Metadatum &>(theDatum)) +
        std::string(reinterpret_cast<const char *>(area.pData_), size_t(area.size_));
}

template <typename Data>
std::map<std::string, std::vector<std::string>> signaturesByKey(const Data &theData)
{
    // A key can occur several times, as repeatable IPTC datasets do, so it maps to the list of its
    // signatures in block order. A changed order therefore counts as a difference too.
    std::map<std::string, std::vector<std::string>> signatures;
    for (const auto &datum : theData)
        signatures[datum.key()].push_back(signature(datum));
    return signatures;
}

// Adds the keys whose entries differ between the two blocks.
template <typename Data>
void noteChangedKeys(const Data &theBefore, const Data &theAfter, std::set<std::string> &theKeys)
{
    // The first loop finds removed and altered keys, the second added ones: from A=1, B=2 to B=3,
    // C=4 the keys A, B and C are noted. Keys are just inserted here, so one that is set back to
    // its earlier value stays noted.
    const auto before = signaturesByKey(theBefore);
    const auto after = signaturesByKey(theAfter);
    for (const auto &entries : before) {
        const auto other = after.find(entries.first);
        if (other == after.end() || other->second != entries.second)
            theKeys.insert(entries.first);
    }
    for (const auto &entries : after) {
        if (before.find(entries.first) == before.end())
            theKeys.insert(entries.first);
    }
}

// Drops the maker note with every entry exiv2 decoded from it.
void dropMakerNote(Exiv2::ExifData &theData)
{
    for (auto it = theData.begin(); it != theData.end();) {
        const bool note = it->key() == "Exif.Photo.MakerNote" || Exiv2::ExifTags::isMakerGroup(it->groupName());
        // Erasing makes the iterator invalid, so the loop goes on from the one erase() returns.
        it = note ? theData.erase(it) : std::next(it);
    }
}

// theTarget with the entries of theChanged keys (of its own family) taken from theOwn.
template <typename Data>
Data withChanges(Data theTarget, const Data &theOwn, const std::set<std::string> &theChanged, const char *theFamily)
{
    for (const std::string &key : theChanged) {
        // One set holds the changed keys of the three families. For the family "Iptc." a key such
        // as Xmp.dc.title is skipped here, as it belongs to another block.
        if (key.compare(0, std::strlen(theFamily), theFamily) != 0)
            continue;
        // The target's entries of the key go first, then the wrapper's are added in their order.
        // Without the removal old and new would stand side by side. A key that was deleted in the
        // wrapper finds nothing to add, so the deletion reaches the target as well.
        for (auto it = theTarget.begin(); it != theTarget.end();)
            it = it->key() == key ? theTarget.erase(it) : std::next(it);
        for (const auto &datum : theOwn) {
            if (datum.key() == key)
                theTarget.add(datum);
        }
    }
    return theTarget;
}

QByteArray allBytes(Exiv2::BasicIo &theIo)
{
    // The read position is wherever exiv2 left it after its last access, so it has to go back to
    // the start before the whole length is read.
    theIo.seek(0, Exiv2::BasicIo::beg);
    const Exiv2::DataBuf data = theIo.read(theIo.size());
    return QByteArray(reinterpret_cast<const char *>(data.pData_), int(data.size_));
}

void warnFailedWrite(const char *theContext, const Exiv2::AnyError &theError)
{
    qCWarning(rvImageLoaderLog).noquote() << QStringLiteral("%1 catched exception with errorCode=%2 msg=%3")
                                                 .arg(QLatin1String(theContext))
                                                 .arg(theError.code())
                                                 .arg(QString::fromUtf8(theError.what()));
}

// MemIo reads straight from theData and makes its own copy at the first write, so theData must
// stay alive and unchanged while the image still reads from it. Both callers check the result for
// null before they use it.
Exiv2::Image::AutoPtr openInMemory(const QByteArray &theData, const QString &theName)
{
    return RVExiv2WrapperImpl::openStill(
        Exiv2::BasicIo::AutoPtr(
            new Exiv2::MemIo(reinterpret_cast<const Exiv2::byte *>(theData.constData()), long(theData.size()))),
        theName);
}

} // namespace

// theKind has to name each block theChange touches. The three copies are taken over in any case,
// but keys are compared just for the named kinds, so a change in another block would be missed by
// a later write of changes alone.
template <typename Change>
void RVExiv2WrapperImpl::change(const char *theContext, int theKind, Change theChange)
{
    std::lock_guard<std::recursive_mutex> lock(myMutex);
    // A copy takes the change, so that a failure half-way leaves the blocks as they were.
    Exiv2::ExifData exif = myExifData;
    Exiv2::IptcData iptc = myIptcData;
    Exiv2::XmpData xmp = myXmpData;
    try {
        theChange(exif, iptc, xmp);
    } catch (const Exiv2::AnyError &theError) {
        describeError(theContext, theError);
        return;
    }
    // The comparison needs the old blocks, so it has to come before the moves below replace them.
    if (theKind & KindExif)
        noteChangedKeys(myExifData, exif, myChangedKeys);
    if (theKind & KindIptc)
        noteChangedKeys(myIptcData, iptc, myChangedKeys);
    if (theKind & KindXmp)
        noteChangedKeys(myXmpData, xmp, myChangedKeys);
    myExifData = std::move(exif);
    myIptcData = std::move(iptc);
    myXmpData = std::move(xmp);
    // The kind is marked even if the new value equals the old one and no key was noted; after a
    // failed change this point is not reached.
    myChangedKinds |= theKind;
}

void RVExiv2WrapperImpl::setExifString(const char *theKey, const QString &theValue)
{
    change("RVExiv2WrapperImpl::setExifString", KindExif,
           [&](Exiv2::ExifData &theExif, Exiv2::IptcData &, Exiv2::XmpData &) { assign(theExif[theKey], theValue); });
}

void RVExiv2WrapperImpl::setIptcString(const char *theKey, const QString &theValue)
{
    change("RVExiv2WrapperImpl::setIptcString", KindIptc,
           [&](Exiv2::ExifData &, Exiv2::IptcData &theIptc, Exiv2::XmpData &) {
               // Both the marker and the text can end up among the changed keys. A block that had
               // no marker thus passes it on to the target with the text when changes alone are
               // written.
               assignIptcText(theIptc, theKey, theValue);
           });
}

void RVExiv2WrapperImpl::setXmpString(const char *theKey, const QString &theValue)
{
    change("RVExiv2WrapperImpl::setXmpString", KindXmp,
           [&](Exiv2::ExifData &, Exiv2::IptcData &, Exiv2::XmpData &theXmp) { assign(theXmp[theKey], theValue); });
}

void RVExiv2WrapperImpl::setXmpStringList(const char *theKey, const QStringList &theValues)
{
    change("RVExiv2WrapperImpl::setXmpStringList", KindXmp,
           [&](Exiv2::ExifData &, Exiv2::IptcData &, Exiv2::XmpData &theXmp) {
               const Exiv2::XmpKey key(theKey);
               // Erasing invalidates the iterator, so the search starts again from the front until
               // no entry of the key is left.
               for (auto it = theXmp.findKey(key); it != theXmp.end(); it = theXmp.findKey(key))
                   theXmp.erase(it);
               // An array property takes each text as one more item, which is why the old entry
               // had to go first. An empty list just removes the key. simplified() trims the ends
               // and joins inner white space: "  New   York " is stored as "New York".
               for (const QString &value : theValues)
                   assign(theXmp[theKey], value.simplified());
           });
}

void RVExiv2WrapperImpl::setXmpIntList(const char *theKey, const QList<int> &theValues)
{
    change("RVExiv2WrapperImpl::setXmpIntList", KindXmp,
           [&](Exiv2::ExifData &, Exiv2::IptcData &, Exiv2::XmpData &theXmp) {
               // read() appends one item a call, so 3 and 7 become a sequence of two. setValue()
               // then stores a copy in place of what the key held, so nothing refers to this local
               // value afterwards.
               Exiv2::XmpArrayValue value(Exiv2::xmpSeq);
               for (int number : theValues)
                   value.read(std::to_string(number));
               theXmp[theKey].setValue(&value);
           });
}

void RVExiv2WrapperImpl::setExifIntList(const char *theKey, const QList<int> &theValues)
{
    change("RVExiv2WrapperImpl::setExifIntList", KindExif,
           [&](Exiv2::ExifData &theExif, Exiv2::IptcData &, Exiv2::XmpData &) {
               Exiv2::XmpArrayValue value(Exiv2::xmpSeq);
               for (int number : theValues)
                   value.read(std::to_string(number));
               theExif[theKey].setValue(&value);
           });
}

void RVExiv2WrapperImpl::setXmpStringWithLocale(const char *theKey, const QString &theValue)
{
    change("RVExiv2WrapperImpl::setXmpStringWithLocale", KindXmp,
           [&](Exiv2::ExifData &, Exiv2::IptcData &, Exiv2::XmpData &theXmp) {
               Exiv2::LangAltValue value;
               value.read(utf8(theValue));
               // The detour puts the default language in front: Sunset becomes lang="x-default"
               // Sunset. The cast is needed because LangAltValue's own toString() overloads, which
               // take an argument, hide the one without.
               assign(theXmp[theKey], QString::fromStdString(static_cast<const Exiv2::Value &>(value).toString()));
           });
}

void RVExiv2WrapperImpl::setIptcStringWithLocale(const char *theKey, const QString &theValue)
{
    change("RVExiv2WrapperImpl::setIptcStringWithLocale", KindIptc,
           [&](Exiv2::ExifData &, Exiv2::IptcData &theIptc, Exiv2::XmpData &) {
               Exiv2::LangAltValue value;
               value.read(utf8(theValue));
               assignIptcText(theIptc, theKey,
                              QString::fromStdString(static_cast<const Exiv2::Value &>(value).toString()));
           });
}

// The profile lies outside the three exiv2 blocks, so change() has no part in it and no key is
// noted. The kind flag alone makes a write of changes touch the profile, and empty data makes that
// write remove it.
void RVExiv2WrapperImpl::setIccData(const QByteArray &theData)
{
    std::lock_guard<std::recursive_mutex> lock(myMutex);
    myIccProfile = theData;
    myChangedKinds |= KindIcc;
}

void RVExiv2WrapperImpl::eraseThumbnail()
{
    change("RVExiv2WrapperImpl::eraseThumbnail", KindExif,
           [](Exiv2::ExifData &theExif, Exiv2::IptcData &, Exiv2::XmpData &) { Exiv2::ExifThumb(theExif).erase(); });
}

void RVExiv2WrapperImpl::writeThumbnail(const QByteArray &theJpeg)
{
    change("RVExiv2WrapperImpl::writeThumbnail", KindExif,
           [&](Exiv2::ExifData &theExif, Exiv2::IptcData &, Exiv2::XmpData &) {
               // ExifThumb edits theExif itself, which is the copy made by change(). Empty data
               // removes the thumbnail; otherwise the resolution is stored as 72 by 72 with unit
               // 2, the EXIF number for inches.
               Exiv2::ExifThumb thumb(theExif);
               if (theJpeg.isEmpty())
                   thumb.erase();
               else
                   thumb.setJpegThumbnail(reinterpret_cast<const Exiv2::byte *>(theJpeg.constData()),
                                          long(theJpeg.size()), Exiv2::URational(72, 1), Exiv2::URational(72, 1), 2);
           });
}

bool RVExiv2WrapperImpl::exiv2Supports(const Exiv2::Image &theImage, Exiv2::MetadataId theKind,
                                       Exiv2::AccessMode theMode)
{
    // checkMode() answers with bits, so a format that can be read and written (3) passes the test
    // for writing (2): 3 & 2 is 2.
    return (theImage.checkMode(theKind) & theMode) != 0;
}

long RVExiv2WrapperImpl::exifDataSize(const Exiv2::ExifData &theData)
{
    Exiv2::Blob blob;
    Exiv2::ExifParser::encode(blob, Exiv2::littleEndian, theData);
    // The 8 are two length bytes and the six of the "Exif" header. A blob of 65526 bytes measures
    // 65534 and just fits; one byte more is too large.
    return long(blob.size()) + 8;
}

long RVExiv2WrapperImpl::xmpDataSize(const Exiv2::XmpData &theData)
{
    std::string packet;
    // The XMP toolkit inside exiv2 is not thread-safe by itself, so encoding waits for this lock
    // and holds it until the packet has been measured.
    const auto xmpLock = RVExiv2Toolkit::lockXmp();
    Exiv2::XmpParser::encode(packet, theData, Exiv2::XmpParser::useCompactFormat | Exiv2::XmpParser::omitAllFormatting);
    return long(packet.size());
}

void RVExiv2WrapperImpl::dropEmptyExifEntries() const
{
    std::lock_guard<std::recursive_mutex> lock(myMutex);
    // Erases from the wrapper's own block and not from a copy, although the method is const, so
    // the entries stay gone after the write. Their keys are not noted as changed.
    for (auto it = myExifData.begin(); it != myExifData.end();)
        it = it->size() == 0 ? myExifData.erase(it) : std::next(it);
}

Exiv2::ExifData RVExiv2WrapperImpl::makeSureExifDataIsLessThan64k(const Exiv2::ExifData &theData) const
{
    std::lock_guard<std::recursive_mutex> lock(myMutex);
    // Entries are dropped from a copy: what does not fit into one target remains in the wrapper
    // for the next.
    Exiv2::ExifData copy = theData;
    const auto warn = [](const std::string &theKey) {
        qCWarning(rvImageLoaderLog).noquote()
            << QStringLiteral(
                   "RVMetaDataImpl::makeSureExifDataIsLessThan64k exifData is to large. Deleting the exifData key%1")
                   .arg(QString::fromStdString(theKey));
    };
    if (exifDataSize(copy) > LARGEST_BLOCK) {
        for (const char *key : PROFILE_KEYS) {
            // Measured again before each key, so that the later profile entries survive when
            // dropping an earlier one was enough.
            if (exifDataSize(copy) <= LARGEST_BLOCK)
                break;
            const auto found = copy.findKey(Exiv2::ExifKey(key));
            if (found != copy.end()) {
                warn(found->key());
                copy.erase(found);
            }
        }
    }
    // Whatever is still too large loses its largest entry, round by round. Each round removes one
    // entry, so the loop ends at the latest with an empty block.
    while (!copy.empty() && exifDataSize(copy) > LARGEST_BLOCK) {
        const auto largest = largestEntry(copy);
        warn(largest->key());
        copy.erase(largest);
    }
    return copy;
}

Exiv2::XmpData RVExiv2WrapperImpl::makeSureXmpDataIsLessThan64k(const Exiv2::XmpData &theData) const
{
    std::lock_guard<std::recursive_mutex> lock(myMutex);
    Exiv2::XmpData copy = theData;
    // The packet is encoded anew each round because names and tags around the entries count as
    // well, so the sizes of dropped entries could not simply be subtracted.
    while (!copy.empty() && xmpDataSize(copy) > LARGEST_XMP_PACKET) {
        const auto largest = largestEntry(copy);
        qCWarning(rvImageLoaderLog).noquote()
            << QStringLiteral(
                   "RVMetaDataImpl::makeSureXmpDataIsLessThan64k xmpData is to large. Deleting the xmpData key%1")
                   .arg(QString::fromStdString(largest->key()));
        copy.erase(largest);
    }
    return copy;
}

// Decides, for a write of whole blocks, which kinds the target keeps because the wrapper did not
// read them completely. Those bits go into theKept; false means that nothing may be written. If
// EXIF was not read completely and the target has EXIF, the target's stays; if the target has
// none, there is nothing to keep and the wrapper's block goes in.
bool RVExiv2WrapperImpl::keepsUnreadKinds(Exiv2::Image &theImage, int *theKept) const
{
    *theKept = 0;
    const int unread = AllKinds & ~myCompleteKinds;
    if (unread == 0) {
        // Every block of the target is replaced. It is read all the same: for its comment,
        // which the wrapper does not hold, and for whether it has EXIF of its own. A target
        // that cannot be read is written over whole.
        try {
            readMetadataReportingLosses(theImage);
        } catch (const Exiv2::AnyError &) {
        }
        return true;
    }
    const int targetLosses = readMetadataReportingLosses(theImage);
    // A kind with losses counts as the target's own even if its block came out empty, since
    // something must have been there to lose.
    int own = targetLosses;
    if (!theImage.exifData().empty())
        own |= KindExif;
    if (!theImage.iptcData().empty())
        own |= KindIptc;
    if (!theImage.xmpData().empty() || !theImage.xmpPacket().empty())
        own |= KindXmp;
    if (theImage.iccProfileDefined())
        own |= KindIcc;
    *theKept = unread & own;
    // Keeping the target's block would lose the change, and writing the wrapper's would lose what
    // was not read, so neither is done.
    if (*theKept & myChangedKinds) {
        qCWarning(rvImageLoaderLog).noquote()
            << QStringLiteral("RVExiv2WrapperImpl::writeIntoExiv2 -- metadata that was not read "
                              "completely was changed; the image keeps its own, nothing written");
        return false;
    }
    // A kept XMP packet is written as it was read, whatever exiv2 made of it; the other
    // kinds exiv2 encodes again from what it read.
    if (*theKept & targetLosses & ~KindXmp) {
        qCWarning(rvImageLoaderLog).noquote()
            << QStringLiteral("RVExiv2WrapperImpl::writeIntoExiv2 -- the image's own metadata cannot "
                              "be read completely to keep it; nothing written");
        return false;
    }
    return true;
}

bool RVExiv2WrapperImpl::readsTargetForChanges(Exiv2::Image &theImage) const
{
    // Reading also fills theImage with the blocks that withChanges() later starts from. The
    // profile is left out of the mask below because it is replaced whole and not merged key by
    // key.
    const int losses = readMetadataReportingLosses(theImage);
    if (losses & myChangedKinds & (KindExif | KindIptc | KindXmp)) {
        qCWarning(rvImageLoaderLog).noquote()
            << QStringLiteral("RVExiv2WrapperImpl::writeIntoExiv2 -- the image's own metadata cannot "
                              "be read completely to keep it; nothing written");
        return false;
    }
    return true;
}

bool RVExiv2WrapperImpl::writeIntoImage(Exiv2::Image &theImage, const QString &theTarget, bool theChangesOnly) const
{
    std::lock_guard<std::recursive_mutex> lock(myMutex);
    const char *const context = "RVExiv2WrapperImpl::writeIntoExiv2(const Exiv2::Image::AutoPtr & theImage) const";
    int kept = 0;
    // Either check reads the target, and it has to come first: the steps below look at the
    // target's blocks to merge changes and to see whether it has EXIF. When changes alone are
    // written, kept stays 0.
    if (theChangesOnly ? !readsTargetForChanges(theImage) : !keepsUnreadKinds(theImage, &kept))
        return false;
    // Has to run before exif is built. In a write of changes a changed key whose entry has no
    // bytes is then missing from the wrapper's block, so withChanges() removes it from the target.
    if (!(kept & KindExif))
        dropEmptyExifEntries();
    Exiv2::ExifData exif =
        theChangesOnly ? withChanges(theImage.exifData(), myExifData, myChangedKeys, "Exif.") : myExifData;
    // A target without EXIF of its own (new pixels) gets the block laid out anew, and a
    // maker note laid out anew may point at what lay beside it in the old file (Nikon
    // keeps a directory after its note); it describes the old pixels, too.
    if (theImage.exifData().empty())
        dropMakerNote(exif);
    const Exiv2::IptcData iptc =
        theChangesOnly ? withChanges(theImage.iptcData(), myIptcData, myChangedKeys, "Iptc.") : myIptcData;
    const Exiv2::XmpData xmp =
        theChangesOnly ? withChanges(theImage.xmpData(), myXmpData, myChangedKeys, "Xmp.") : myXmpData;
    // The segment limit belongs to JPEG (JPS and MPO are JPEG files too); other formats
    // take the blocks whole.
    const bool jpeg = theImage.imageType() == Exiv2::ImageType::jpeg;
    bool written = false;
    // A kept block is not set, but it counts as written all the same, because exiv2 writes back
    // what it read from the target.
    if (exiv2Supports(theImage, Exiv2::mdExif, Exiv2::amWrite)) {
        if (!(kept & KindExif))
            theImage.setExifData(jpeg ? makeSureExifDataIsLessThan64k(exif) : exif);
        written = true;
    }
    if (exiv2Supports(theImage, Exiv2::mdIptc, Exiv2::amWrite)) {
        if (!(kept & KindIptc))
            theImage.setIptcData(iptc);
        written = true;
    }
    if (exiv2Supports(theImage, Exiv2::mdXmp, Exiv2::amWrite)) {
        if (kept & KindXmp)
            theImage.writeXmpFromPacket(true);
        else
            theImage.setXmpData(jpeg ? makeSureXmpDataIsLessThan64k(xmp) : xmp);
        written = true;
    }
    // In a write of changes the profile is touched only after setIccData(); in a whole write it is
    // replaced unless the target keeps its own. An empty profile clears the target's.
    if (theChangesOnly ? (myChangedKinds & KindIcc) != 0 : !(kept & KindIcc)) {
        if (myIccProfile.isEmpty()) {
            theImage.clearIccProfile();
        } else {
            Exiv2::DataBuf profile(reinterpret_cast<const Exiv2::byte *>(myIccProfile.constData()),
                                   long(myIccProfile.size()));
            theImage.setIccProfile(profile);
        }
    }
    // A format that takes none of the three blocks is not written at all, not even for the profile
    // alone.
    if (!written)
        return false;
    try {
        if (void (*seam)() = ourBeforeWriteSeam.load())
            seam();
        // Held until the write has ended. myMutex is already locked here, so code that needs both
        // locks has to take them in this order or risk a deadlock.
        const auto xmpLock = RVExiv2Toolkit::lockXmp();
        theImage.writeMetadata();
        return true;
    } catch (const Exiv2::AnyError &theError) {
        qCWarning(rvImageLoaderLog).noquote() << QLatin1String(context) +
                QStringLiteral(" catched exception with errorCode=%1 msg=%2 image=%3")
                    .arg(theError.code())
                    .arg(QString::fromUtf8(theError.what()), theTarget);
    } catch (...) {
        qCWarning(rvImageLoaderLog).noquote()
            << QLatin1String(context) + QStringLiteral(" catched unknown exception image=%1").arg(theTarget);
    }
    return false;
}

bool RVExiv2WrapperImpl::writeIntoFile(const QString &theFilename, bool theChangesOnly) const
{
    // Opened without blocking and read only when it is a regular file: a pipe planted at
    // the photo's path would stop the save until someone wrote into it.
    QFile file;
    if (!RVFileHandler::openRegularFile(theFilename, &file)) {
        qCWarning(rvImageLoaderLog).noquote()
            << QStringLiteral("RVExiv2WrapperImpl::writeIntoExiv2 -- cannot read \"%1\": %2")
                   .arg(theFilename, qt_error_string(errno));
        return false;
    }
    const QByteArray original = file.readAll();
    file.close();
    QByteArray rewritten;
    try {
        // exiv2 rewrites a file in place; it works on a copy in memory instead, which then
        // replaces the file in one step.
        Exiv2::Image::AutoPtr image = openInMemory(original, theFilename);
        if (!image.get() || !writeIntoImage(*image, theFilename, theChangesOnly))
            return false;
        // Up to here the file on disk has not been touched, so the returns above leave it as it
        // was.
        rewritten = allBytes(image->io());
    } catch (const Exiv2::AnyError &theError) {
        warnFailedWrite("RVExiv2WrapperImpl::writeIntoExiv2(const QString theFilename)", theError);
        return false;
    }
    if (!RVFileHandler::replacePhotoFile(QFileInfo(theFilename), rewritten)) {
        qCWarning(rvImageLoaderLog).noquote()
            << QStringLiteral("RVExiv2WrapperImpl::writeIntoExiv2 -- cannot replace \"%1\"").arg(theFilename);
        return false;
    }
    return true;
}

bool RVExiv2WrapperImpl::writeIntoBuffer(QBuffer *theBuffer) const
{
    bool result = false;
    try {
        Exiv2::Image::AutoPtr image = openInMemory(theBuffer->data(), QStringLiteral("QBuffer"));
        if (!image.get())
            return false;
        result = writeIntoImage(*image, QStringLiteral("QBuffer"), false);
        // The bytes are copied out before setData() replaces the array that the image may still be
        // reading from. They go back into the buffer even when writeIntoImage() failed, so only
        // the return value tells whether the metadata went in.
        const QByteArray rewritten = allBytes(image->io());
        // QBuffer refuses setData() while it is open. The caller gets the buffer back closed.
        theBuffer->close();
        theBuffer->setData(rewritten);
        image->io().close();
    } catch (const Exiv2::AnyError &theError) {
        warnFailedWrite("RVExiv2WrapperImpl::writeIntoExiv2(QBuffer * theBuffer)", theError);
    }
    return result;
}
