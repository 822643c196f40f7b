/*
 * Converts 32-bit images from an embedded ICC profile to sRGB in two stages. prepareLocked, under
 * the class mutex, finds or builds the transform for the profile bytes and picks the lookup table
 * of the profile pair. convertPixels then runs without the mutex, taking known colours from the
 * table and computing and storing the others. Shared pointers keep transform and table alive for a
 * running conversion even when the lists drop them meanwhile. With caching off both lists stay out
 * of use and the pixels are computed one by one.
 */
#include "imageloader/color/RVColorProfileConverter.h"

#include "core/config/RVDirectoryConfig.h"
#include "imageloader/log/RVImageLoaderLog.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

std::mutex RVColorProfileConverter::ourMutex;
std::atomic<bool> RVColorProfileConverter::ourInhibitRgbLookup {false};

namespace {

bool isConvertibleSpace(icColorSpaceSignature theSpace)
{
    return theSpace == icSigRgbData || theSpace == icSigLabData || theSpace == icSigXYZData;
}

// Rounds a unit value to the nearest of 0 to 255: 0.5 gives 127.5 + 0.5 = 128. The limits are
// tested on the double, because casting a value outside the range of int is undefined.
int channelOf(icFloatNumber theValue)
{
    const double scaled = double(theValue) * 255.0 + 0.5;
    // Also catches NaN, which no comparison lets through.
    if (!(scaled > 0.0))
        return 0;
    return scaled >= 255.0 ? 255 : int(scaled);
}

// The SampleICC pixel rule: the CMM in place on the unit values, rounded, top byte kept.
QRgb convertPixel(CIccApplyCmm &theApply, const float *theUnit, QRgb theSource)
{
    icFloatNumber pixel[3] = {theUnit[qRed(theSource)], theUnit[qGreen(theSource)], theUnit[qBlue(theSource)]};
    theApply.Apply(pixel, pixel);
    return (theSource & 0xFF000000u) | (quint32(channelOf(pixel[0])) << 16) | (quint32(channelOf(pixel[1])) << 8) |
        quint32(channelOf(pixel[2]));
}

} // namespace

RVColorProfileConverter *RVColorProfileConverter::instance()
{
    // Never deleted: loading jobs may convert while the process ends.
    static RVColorProfileConverter *const converter = new RVColorProfileConverter;
    return converter;
}

RVColorProfileConverter::RVColorProfileConverter()
{
    std::memset(&mySourceID, 0, sizeof(mySourceID));
    std::memset(&mySRGBID, 0, sizeof(mySRGBID));
    // The unit values are computed once, so that a pixel costs three array reads instead of three
    // divisions; 51 becomes 0.2.
    for (int i = 0; i < 256; ++i)
        myUnit[i] = float(i) / 255.0f;
}

RVColorProfileConverter::~RVColorProfileConverter()
{
    std::lock_guard<std::mutex> lock(ourMutex);
    myTables.clear();
    myTransforms.clear();
    delete mySRGBProfile;
}

QImage RVColorProfileConverter::convert(const QImage &theImage, const QByteArray &theIccData, bool *theConverted)
{
    QImage result;
    bool converted = false;
    if (!theIccData.isEmpty()) {
        std::shared_ptr<RVColorLookupTables::Table> table;
        std::shared_ptr<Transform> transform;
        {
            // The lock ends with this block, before the slow pixel work. What convertPixels needs
            // later is held by the two shared pointers.
            std::lock_guard<std::mutex> lock(ourMutex);
            transform = prepareLocked(theImage, theIccData, &table);
        }
        // The pixels are converted beside other conversions: the table's entries are
        // atomic, and each conversion applies the shared transform through its own object.
        if (transform)
            converted = convertPixels(theImage, *transform, table.get(), &result);
    }
    if (theConverted)
        *theConverted = converted;
    return converted ? result : theImage;
}

std::shared_ptr<RVColorProfileConverter::Transform>
RVColorProfileConverter::prepareLocked(const QImage &theImage, const QByteArray &theIccData,
                                       std::shared_ptr<RVColorLookupTables::Table> *theTable)
{
    // Building a transform costs more than converting a thumbnail with it; a profile met
    // again takes the transform built for the same bytes.
    std::shared_ptr<Transform> transform;
    // The whole profile is compared by its bytes, so a known one is recognised without being
    // parsed or having its identifier computed.
    const auto known = std::find_if(
        myTransforms.begin(), myTransforms.end(),
        [&theIccData](const std::shared_ptr<Transform> &theTransform) { return theTransform->profile == theIccData; });
    if (known != myTransforms.end()) {
        // Moves the match to the front and keeps the order of the others: A B C with C found
        // becomes C A B. The last one is therefore the least recently used.
        std::rotate(myTransforms.begin(), known, known + 1);
        transform = myTransforms.front();
    } else {
        transform = std::make_shared<Transform>();
        transform->profile = theIccData;
        transform->cmm = std::make_unique<CIccCmm>(icSigUnknownData, icSigUnknownData, true);
        CIccCmm &cmm = *transform->cmm;
        CIccProfile *embedded = readProfileFromByteArray(theIccData);
        if (!embedded)
            return nullptr;
        transform->embeddedID = embedded->m_Header.profileID;
        // The CMM owns the profile from here on, even when it refuses it. An early return
        // therefore needs no delete, as the unfinished transform takes its profiles with it.
        if (cmm.AddXform(embedded) != icCmmStatOk)
            return nullptr;
        CIccProfile *sRGB = sRGBProfile();
        if (!sRGB)
            return nullptr;
        transform->sRGBID = sRGB->m_Header.profileID;
        if (cmm.AddXform(sRGB) != icCmmStatOk)
            return nullptr;
        if (cmm.Begin() != icCmmStatOk || !cmm.Valid())
            return nullptr;
        // convertPixel passes exactly three floats in and out. A gray or CMYK profile, with one or
        // four channels, would not fit that array.
        if (!isConvertibleSpace(cmm.GetSourceSpace()) || !isConvertibleSpace(cmm.GetDestSpace()))
            return nullptr;
        if (!ourInhibitRgbLookup.load()) {
            // Makes room before inserting, so with a limit of four the fifth profile pushes out
            // the last. Only a transform that passed all checks above gets into the list.
            if (int(myTransforms.size()) >= RVColorLookupTables::ourMaximumTables)
                myTransforms.pop_back();
            myTransforms.insert(myTransforms.begin(), transform);
        }
    }
    // convertPixels reads and writes each pixel as a 32-bit QRgb, which fits these three formats.
    const QImage::Format format = theImage.format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
        format != QImage::Format_ARGB32_Premultiplied)
        return nullptr;

    // The two members hand the pair to profilePair() and resetRgbLookup(), which take no
    // arguments. They change with each conversion, so they are valid only while the mutex is held.
    mySourceID = transform->embeddedID;
    mySRGBID = transform->sRGBID;
    *theTable = ourInhibitRgbLookup.load() ? nullptr : myTables.find(profilePair());
    if (!*theTable && !ourInhibitRgbLookup.load()) {
        // When no table can be allocated, this switches caching off and the second search finds
        // nothing. The conversion still goes ahead, without a table.
        resetRgbLookup();
        *theTable = myTables.find(profilePair());
    }
    return transform;
}

bool RVColorProfileConverter::convertPixels(const QImage &theImage, const Transform &theTransform,
                                            RVColorLookupTables::Table *theTable, QImage *theResult) const
{
    const std::unique_ptr<CIccApplyCmm> apply(theTransform.cmm->GetApply());
    QImage result(theImage.size(), theImage.format());
    // The result is null for an empty image or when its memory cannot be allocated; the caller
    // then gets the source image back.
    if (!apply || result.isNull())
        return false;
    for (int y = 0; y < theImage.height(); ++y) {
        const QRgb *source = reinterpret_cast<const QRgb *>(theImage.constScanLine(y));
        QRgb *target = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < theImage.width(); ++x) {
            const QRgb pixel = source[x];
            // The alpha byte is left out of the key, so pixels of one colour share an entry
            // whatever their alpha. The entry is null when its block could not be allocated, and
            // the pixel is then computed without being stored.
            std::atomic<quint32> *entry = theTable ? theTable->entry(pixel & 0xFFFFFFu) : nullptr;
            // Relaxed order is enough, since an entry is complete in itself and announces no other
            // data. Black is stored as 0xFF000000, so 0 can only mean not computed.
            const quint32 known = entry ? entry->load(std::memory_order_relaxed) : 0;
            if (known) {
                // Alpha comes from the pixel, colour from the table: 0x80102030 with the entry
                // 0xFF112233 gives 0x80112233.
                target[x] = (pixel & 0xFF000000u) | (known & 0xFFFFFFu);
                continue;
            }
            target[x] = convertPixel(*apply, myUnit, pixel);
            // Two conversions that meet the colour at once store the same value.
            if (entry)
                entry->store(RVColorLookupTables::ourComputed | (target[x] & 0xFFFFFFu), std::memory_order_relaxed);
        }
    }
    *theResult = result;
    return true;
}

bool RVColorProfileConverter::isCacheAllowed() const
{
    return !ourInhibitRgbLookup.load();
}

void RVColorProfileConverter::disableCaching()
{
    if (ourInhibitRgbLookup.load())
        return;
    std::lock_guard<std::mutex> lock(ourMutex);
    // Set under the mutex, which prepareLocked runs under as well, so that no conversion puts a
    // table or transform back after the lists are emptied. Conversions already past that stage
    // finish with the ones they hold.
    ourInhibitRgbLookup = true;
    myTables.clear();
    myTransforms.clear();
}

void RVColorProfileConverter::allowCaching()
{
    if (!ourInhibitRgbLookup.load())
        return;
    std::lock_guard<std::mutex> lock(ourMutex);
    ourInhibitRgbLookup = false;
}

CIccProfile *RVColorProfileConverter::sRGBProfile() const
{
    if (!mySRGBProfile) {
        const QFileInfo file(RVDirectoryConfig::instance()->resourcePath() +
                             QStringLiteral("/sRGB_Color_Space_Profile.icc"));
        mySRGBProfile = readProfileFromFile(file.absoluteFilePath());
        if (!mySRGBProfile) {
            qCWarning(rvImageLoaderLog).noquote()
                << QStringLiteral("RVColorProfileConverter::sRGBProfile could not load file: %1")
                       .arg(file.absoluteFilePath());
            return nullptr;
        }
    }
    // The CMM deletes the profiles it is given, so each caller gets a copy and the loaded one
    // stays for the next.
    return new CIccProfile(*mySRGBProfile);
}

CIccProfile *RVColorProfileConverter::readProfileFromFile(const QString &theFilePath) const
{
    QFile file(theFilePath);
    if (!file.exists()) {
        qCWarning(rvImageLoaderLog).noquote()
            << QStringLiteral("RVColorProfileConverter::readProfileFromFile file %1 does not exist").arg(theFilePath);
        return nullptr;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(rvImageLoaderLog).noquote()
            << QStringLiteral("RVColorProfileConverter::readProfileFromFile Unable to open file %1").arg(theFilePath);
        return nullptr;
    }
    const QByteArray data = file.readAll();
    if (data.isNull()) {
        qCWarning(rvImageLoaderLog).noquote()
            << QStringLiteral("RVColorProfileConverter::readProfileFromFile Unable to readAll() from "
                              "file %1. QByteArray is NULL. fileSize=%2")
                   .arg(theFilePath)
                   .arg(file.size());
        return nullptr;
    }
    file.close();
    return readProfileFromByteArray(data);
}

CIccProfile *RVColorProfileConverter::readProfileFromByteArray(const QByteArray &theData) const
{
    if (theData.isEmpty())
        return nullptr;
    // The IO object only points into theData. Read() copies the bytes, so the profile does not
    // depend on theData afterwards.
    CIccMemIO io;
    // Read-only: the IO object never writes through the pointer.
    if (!io.Attach(reinterpret_cast<icUInt8Number *>(const_cast<char *>(theData.constData())),
                   icUInt32Number(theData.size())))
        return nullptr;
    auto profile = std::make_unique<CIccProfile>();
    // Read() leaves m_Header zeroed; the identifier that later selects the lookup table is
    // computed here from the bytes. Both calls need the IO object still attached.
    if (!profile->Read(&io) || !CalcProfileID(&io, &profile->m_Header.profileID))
        return nullptr;
    io.Close();
    return profile.release();
}

void RVColorProfileConverter::resetRgbLookup() const
{
    if (ourInhibitRgbLookup.load())
        return;
    if (!myTables.add(profilePair()))
        ourInhibitRgbLookup = true;
}

RVColorLookupTables::Key RVColorProfileConverter::profilePair() const
{
    // The order is part of the key: words 0 to 3 are the embedded profile, 4 to 7 sRGB.
    RVColorLookupTables::Key pair;
    std::copy(mySourceID.ID32, mySourceID.ID32 + 4, pair.begin());
    std::copy(mySRGBID.ID32, mySRGBID.ID32 + 4, pair.begin() + 4);
    return pair;
}
