// Reading the cloud storage's listing of a large account: parsing and linking a
// 50,000-response multistatus answer (time per 1,000 responses, peak resident memory), and
// what reading the responses into albums and photos with the second linking pass costs
// against the guarded parse alone.
#include "bench/RVBenchTiming.h"
#include "foto/sources/RVExternalService.h"
#include "foto/web/tessaro/RVTessaroAccess.h"
#include "foto/web/tessaro/RVWebDavTessaro.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <sys/resource.h>

namespace {

const int RESPONSE_COUNT = 50000;
const int FOLDER_COUNT = 2000;

QByteArray response(const QByteArray &theHref, const QByteArray &theProperties)
{
    return "<D:response><D:href>" + theHref + "</D:href><D:propstat><D:prop>" + theProperties +
        "</D:prop><D:status>HTTP/1.1 200 OK</D:status></D:propstat></D:response>";
}

QByteArray image(int theFolder, int theOwn)
{
    const QByteArray name = "IMG_" + QByteArray::number(theOwn) + ".jpg";
    return response("/f" + QByteArray::number(theFolder) + "/" + name,
                    "<D:getetag>\"" + QByteArray::number(theFolder) + "-" + QByteArray::number(theOwn) +
                        "\"</D:getetag><D:name>" + name +
                        "</D:name><D:iscollection>FALSE</D:iscollection>"
                        "<D:getcontenttype>image/jpeg</D:getcontenttype>"
                        "<D:creationdate>Tue, 07 Apr 2015 14:03:22 GMT</D:creationdate>"
                        "<ns1:imagewidth>4000</ns1:imagewidth><ns1:imageheight>3000</ns1:imageheight>"
                        "<ns1:thumbnailuri>https://thumbs.example.test/" +
                        QByteArray::number(theOwn) + ".jpg</ns1:thumbnailuri>");
}

// Folders in chains ten deep, each listed after its first image, and the other images
// spread over them.
QByteArray listing()
{
    QByteArray body = "<?xml version=\"1.0\" encoding=\"utf-8\"?><D:multistatus xmlns:D=\"DAV:\" "
                      "xmlns:ns1=\"urn:tessaro\">" +
        response("/", "<D:getetag>\"0-1\"</D:getetag><D:iscollection>TRUE</D:iscollection>");
    int written = 1;
    int own = 100000;
    for (int index = 0; index < FOLDER_COUNT; ++index, written += 2) {
        const int folder = 2 + index;
        const QByteArray parent = index % 10 == 0 ? QByteArray("0") : QByteArray::number(folder - 1);
        body += image(folder, own++);
        body +=
            response("/f" + QByteArray::number(folder) + "/",
                     "<D:getetag>\"" + parent + "-" + QByteArray::number(folder) +
                         "\"</D:getetag><D:displayname>Ordner</D:displayname><D:iscollection>TRUE</D:iscollection>");
    }
    for (; written < RESPONSE_COUNT; ++written)
        body += image(2 + written % FOLDER_COUNT, own++);
    return body + "</D:multistatus>";
}

const QByteArray &theListing()
{
    static const QByteArray body = listing();
    return body;
}

RVExternalService service()
{
    return RVExternalService(QStringLiteral("tessaro"), QStringLiteral("Tessaro"), QString(), QUrl(), QUrl(), QIcon(),
                             QImage());
}

void parseOnly()
{
    RVWebDavTessaro parser;
    benchmark::DoNotOptimize(parser.setContent(theListing()));
}

void parseAndLink()
{
    RVWebDavTessaro parser;
    parser.setContent(theListing());
    RVTessaroAccess access(service());
    benchmark::DoNotOptimize(access.readResponses(&parser, QStringLiteral("/"), RVExternalId()));
    benchmark::DoNotOptimize(access.fotos().fotos().size());
}

long peakRssMiB()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

void BM_ParseAndLink(benchmark::State &theState)
{
    for (auto _ : theState)
        parseAndLink();
}
BENCHMARK(BM_ParseAndLink)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    theListing();
    const long before = peakRssMiB();
    benchmark::RunSpecifiedBenchmarks();

    const double parseMs = bestNanoseconds(3, parseOnly) / 1e6;
    const double allMs = bestNanoseconds(3, parseAndLink) / 1e6;
    std::printf("listing of %d responses (%.1f MB): parse %.1f ms, parse and read into albums and photos %.1f ms, "
                "%.2f ms per 1,000 responses\n",
                RESPONSE_COUNT, theListing().size() / 1e6, parseMs, allMs, allMs * 1000 / RESPONSE_COUNT);
    std::printf("reading with the second linking pass / the guarded parse alone: %.2f\n", (allMs - parseMs) / parseMs);
    std::printf("peak RSS %ld MiB (%ld MiB with the listing before any parse)\n", peakRssMiB(), before);
    return 0;
}
