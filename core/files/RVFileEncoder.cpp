#include "core/files/RVFileEncoder.h"

#include "core/config/RVXMLLoader.h"
#include "core/files/RVFileHandler.h"
#include "core/geometry/RVMath.h"
#include "core/log/RVCoreLog.h"

#include <QDir>
#include <QFile>
#include <QtDebug>

#include <map>
#include <mutex>

namespace {
const char CLP_MARKER = '#';
// Fillers are letters g..z, which fromHex skips.
const char GARBAGE_FIRST = 'g';
const char GARBAGE_LAST = 'z';
const int GARBAGE_START = 64;
const int GARBAGE_MAX_DISTANCE = 32;
const int GARBAGE_LIMIT = 4096;
const int GARBAGE_MARGIN = 64;

const quint8 EJP_START = 0x5a;

// A protected copy holds the drawing's bytes as hex behind its marker, with fillers in its head.
constexpr qint64 MAXIMUM_CLP_SIZE = 2 * RVXMLLoader::ourMaximumFileSize + 1 + GARBAGE_LIMIT;

const QString STR_CLIPARTS = QStringLiteral("cliparts");

// One lock per protected file, so two threads never convert the same clip art at once.
// The map's nodes keep their place, so no shared pointer is needed: its control block's
// vtable is also exported, without type information, by a Qt library loaded before ours
// in some processes, which then takes its place.
std::mutex &conversionMutex(const QString &theClpPath)
{
    static std::mutex registryMutex;
    static std::map<QString, std::mutex> mutexes;
    const std::lock_guard<std::mutex> locker(registryMutex);
    return mutexes[theClpPath];
}

// The file's bytes; theOk false when it could not be read (as opposed to being empty) or holds
// more than a drawing the XML loader takes, which is not read.
QByteArray readWhole(const QFileInfo &theFile, qint64 theLimit, bool *theOk)
{
    *theOk = false;
    RVRegularFile file;
    if (!theFile.isFile() || !RVFileHandler::openRegularFile(theFile.absoluteFilePath(), &file))
        return QByteArray();
    QByteArray data = file.size() <= theLimit ? RVXMLLoader::readAtMost(&file, theLimit + 1) : QByteArray();
    if (file.size() > theLimit || data.size() > theLimit) {
        qCWarning(rvCoreLog).noquote()
            << QStringLiteral("RVFileEncoder -- %1 is too large, not read").arg(theFile.absoluteFilePath());
        return QByteArray();
    }
    *theOk = !(data.isEmpty() && file.size() > 0);
    return data;
}

// Writes the protected copy as a new file with the SVG's permissions and reads it back;
// a copy that does not give back the data is removed again.
bool writeVerified(const QFileInfo &theClpFile, const QFileInfo &theSvgFile, const QByteArray &thePlain)
{
    if (!RVFileHandler::replaceFile(theClpFile.absoluteFilePath(), RVFileEncoder::encodeCLPData(thePlain),
                                    theSvgFile.permissions()))
        return false;
    if (RVFileEncoder::decodeCLPData(QFileInfo(theClpFile.absoluteFilePath())) == thePlain)
        return true;
    QFile::remove(theClpFile.absoluteFilePath());
    return false;
}
} // namespace

QByteArray RVFileEncoder::encodeAndCopyCLP(const QFileInfo &theSvgFile)
{
    const QFileInfo svg(theSvgFile.absoluteFilePath());
    const QFileInfo clp = encodedFilenameCLP(svg);
    // A name without ".svg" would name the SVG itself as its protected copy.
    if (clp.absoluteFilePath() == svg.absoluteFilePath())
        return RVXMLLoader::readFile(svg);

    const std::lock_guard<std::mutex> locker(conversionMutex(clp.absoluteFilePath()));
    if (!svg.exists())
        return decodeCLPData(clp);
    bool readable = false;
    const QByteArray plain = readWhole(svg, RVXMLLoader::ourMaximumFileSize, &readable);
    if (!readable)
        return clp.exists() ? decodeCLPData(clp) : QByteArray();
    bool clpReadable = false;
    const QByteArray stored =
        clp.exists() ? decodeCLPData(readWhole(clp, MAXIMUM_CLP_SIZE, &clpReadable)) : QByteArray();
    if (clp.exists() && clpReadable && stored == plain) {
        QFile::remove(svg.absoluteFilePath());
        return plain;
    }
    // Files outside clip-art folders stay as they are.
    if (!clp.absolutePath().contains(STR_CLIPARTS))
        return plain;
    // Two names can map to one protected name (Fotolia_1.svg and art_1.svg); a drawing
    // already stored there is never replaced by another one.
    if (clp.exists() && (!clpReadable || !stored.isEmpty())) {
        qCWarning(rvCoreLog).noquote() << QStringLiteral(
                                              "RVFileEncoder::encodeAndCopyCLP -- %1 holds another drawing, %2 stays")
                                              .arg(clp.absoluteFilePath(), svg.absoluteFilePath());
        return plain;
    }
    if (writeVerified(clp, svg, plain))
        QFile::remove(svg.absoluteFilePath());
    return plain;
}

QFileInfo RVFileEncoder::encodedFilenameCLP(const QFileInfo &theSvgFile)
{
    QString name = theSvgFile.fileName();
    name.replace(QStringLiteral(".svg"), QStringLiteral(".clp"));
    name.replace(QStringLiteral("Fotolia"), QStringLiteral("art"));
    return QFileInfo(theSvgFile.absoluteDir(), name);
}

QByteArray RVFileEncoder::encodeCLPData(const QByteArray &thePlain)
{
    const QByteArray text = CLP_MARKER + thePlain.toHex();
    // Fillers go only into the head, so insert there and leave the bulk alone.
    QByteArray head = text.left(GARBAGE_LIMIT);
    const int tailSize = text.size() - head.size();
    // A filler inserted at or before an earlier one pushes it back by one; track the last
    // filler so that none ends up beyond the limit or inside the margin.
    int highest = -1;
    for (int position = GARBAGE_START;; position += RVMath::randint(0, GARBAGE_MAX_DISTANCE)) {
        const int newHighest = position > highest ? position : highest + 1;
        if (newHighest >= qMin(GARBAGE_LIMIT, head.size() + tailSize - GARBAGE_MARGIN))
            break;
        head.insert(position, randomGarbage());
        highest = newHighest;
    }
    return head + text.mid(GARBAGE_LIMIT);
}

QByteArray RVFileEncoder::decodeCLPData(const QByteArray &theProtectedData)
{
    return QByteArray::fromHex(theProtectedData.mid(1));
}

QByteArray RVFileEncoder::decodeCLPData(const QFileInfo &theClpFile)
{
    bool readable = false;
    return decodeCLPData(readWhole(theClpFile, MAXIMUM_CLP_SIZE, &readable));
}

char RVFileEncoder::randomGarbage()
{
    return char(RVMath::randint(GARBAGE_FIRST, GARBAGE_LAST));
}

QByteArray RVFileEncoder::encodeEJPData(const QByteArray &thePlain)
{
    QByteArray data(thePlain.size(), Qt::Uninitialized);
    quint8 running = EJP_START;
    for (int i = 0; i < thePlain.size(); ++i) {
        const quint8 plain = quint8(thePlain[i]);
        data[i] = char(plain ^ running);
        running = quint8(running + plain);
    }
    return data;
}

QByteArray RVFileEncoder::decodeEJPData(const QByteArray &theData)
{
    if (theData.startsWith(QByteArray::fromRawData("\xff\xd8\xff\xe0", 4)))
        return theData;
    QByteArray plain(theData.size(), Qt::Uninitialized);
    quint8 running = EJP_START;
    for (int i = 0; i < theData.size(); ++i) {
        const quint8 byte = quint8(quint8(theData[i]) ^ running);
        plain[i] = char(byte);
        running = quint8(running + byte);
    }
    return plain;
}
