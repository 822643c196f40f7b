// What building the photo records of a login costs on the GUI thread: reading a batch
// answer of 500 albums with 200 photos each into photo pools (the element bodies read as
// JSON, variants sorted, dates parsed) against reading the same bytes as JSON alone.
#include "bench/RVBenchTiming.h"
#include "core/gui/RVProgressDialogController.h"
#include "foto/sources/RVExternalService.h"
#include "foto/web/facebook/RVFacebookAccess.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QJsonDocument>

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// One answer holds 500 x 200 = 100,000 photos, and with six image variants each, 600,000 image
// entries. Both measurements scale with this product.
const int ALBUMS = 500;
const int PHOTOS_PER_ALBUM = 200;

QJsonObject photo(int theAlbum, int thePhoto)
{
    // Album 3, photo 17 gets the id "3_17", so no id or address occurs twice in the answer.
    const QString id = QStringLiteral("%1_%2").arg(theAlbum).arg(thePhoto);
    QJsonArray images;
    // The height is computed in integers: 2048 gives 1536, 130 gives 97.
    for (const int width : {2048, 960, 720, 480, 320, 130})
        images.append(
            QJsonObject {{"width", width},
                         {"height", width * 3 / 4},
                         {"source", QStringLiteral("https://cdn.test/%1_%2.jpg?oh=ab12&oe=5F").arg(id).arg(width)}});
    return QJsonObject {{"id", id},
                        {"name", QStringLiteral("Foto %1").arg(id)},
                        {"source", QStringLiteral("https://cdn.test/%1.jpg?oh=ab12").arg(id)},
                        {"width", 720},
                        {"height", 540},
                        {"created_time", "2013-05-01T10:00:00+0000"},
                        {"images", images}};
}

QByteArray batchAnswer()
{
    QJsonArray elements;
    for (int album = 0; album < ALBUMS; ++album) {
        QJsonArray photos;
        for (int i = 0; i < PHOTOS_PER_ALBUM; ++i)
            photos.append(photo(album, i));
        const QJsonObject body {{"id", QString::number(album)}, {"photos", QJsonObject {{"data", photos}}}};
        // The body goes in as a string, not as a nested object. Reading the outer array leaves it
        // as text, so the records need a second JSON pass for each element, which the JSON-only
        // measurement does not pay.
        elements.append(QJsonObject {{"code", 200}, {"body", QString::fromUtf8(QJsonDocument(body).toJson())}});
    }
    return QJsonDocument(elements).toJson();
}

const QByteArray &theBytes()
{
    // Built at the first call and kept, so both measurements read the very same bytes.
    static const QByteArray bytes = batchAnswer();
    return bytes;
}

const RVFacebookAccess &theAccess()
{
    // Made at the first parse, thus after main has created the application, and shared by the
    // later ones.
    static const RVFacebookAccess access(RVExternalService(QStringLiteral("facebook"), QStringLiteral("Facebook"),
                                                           QString(), QUrl(), QUrl(), QIcon(), QImage()),
                                         QSharedPointer<RVProgressDialogController>(new RVProgressDialogController));
    return access;
}

void parseRecords()
{
    const RVFacebookAccess &access = theAccess();
    // Reads from the inside out: bytes to array, array to the batch's replies, replies to albums
    // with photos. Parsing the bytes is part of the time, so the surplus over parseJsonOnly is the
    // cost of the records.
    const QList<RVFacebookAccess::AlbumFotos> read =
        access.parseJsonFotoList(access.parseAlbumDataBatchRequestReply(QJsonDocument::fromJson(theBytes()).array()));
    benchmark::DoNotOptimize(read.size());
}

void parseJsonOnly()
{
    benchmark::DoNotOptimize(QJsonDocument::fromJson(theBytes()).array().size());
}

void BM_FacebookRecords(benchmark::State &theState)
{
    for (auto _ : theState)
        parseRecords();
}
BENCHMARK(BM_FacebookRecords)->Unit(benchmark::kMillisecond);

void BM_JsonOnly(benchmark::State &theState)
{
    for (auto _ : theState)
        parseJsonOnly();
}
BENCHMARK(BM_JsonOnly)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Generates the answer before any timing; otherwise the first measured pass would include
    // building it.
    theBytes();
    benchmark::RunSpecifiedBenchmarks();
    // Timed apart from Google Benchmark's own runs, because the ratio needs both values here.
    // Dividing by 1e6 turns nanoseconds into milliseconds.
    const double recordsMs = bestNanoseconds(3, parseRecords) / 1e6;
    const double jsonMs = bestNanoseconds(3, parseJsonOnly) / 1e6;
    std::printf("records of %d albums x %d photos from a batch answer (%.1f MB) / its JSON alone: %.2f (%.0f ms / "
                "%.0f ms)\n",
                ALBUMS, PHOTOS_PER_ALBUM, theBytes().size() / 1e6, recordsMs / jsonMs, recordsMs, jsonMs);
    return 0;
}
