// The start screen's product grid: build and first paint of 100 order-id cells plus a
// message-of-the-day cell, with the message already stored against its first fetch (a
// canned reply, the text and picture downloaded from a loopback server), and the time per
// cell of the grid.
#include "bench/RVBenchTiming.h"
#include "core/config/RVDirectoryConfig.h"
#include "core/files/RVFileHandler.h"
#include "networking/result/RVNetworkingResult.h"
#include "networkingvotx/actions/RVNetworkingActionMessageOfTheDayRequest.h"
#include "startscreen/tiles/RVStartScreenTile.h"
#include "testsupport/RVLoopbackHttpServer.h"

#include <QApplication>
#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The divisor of the per-cell figure. The loop that writes the layout runs up to and including
// this number, so the order ids go from c0 to c100.
constexpr int CELLS = 100;

// Replaces the file at thePath. The folder must exist already, and a file that cannot be opened is
// skipped without a message.
void write(const QString &thePath, const QByteArray &theContent)
{
    QFile file(thePath);
    if (file.open(QIODevice::WriteOnly))
        file.write(theContent);
}

// Encodes a one-colour picture in memory, so that the same helper serves a file on disk and a page
// of the loopback server.
QByteArray png(const QSize &theSize, const QColor &theColor)
{
    QImage image(theSize, QImage::Format_ARGB32);
    // A new QImage has undefined pixels; filling it sets every one before encoding.
    image.fill(theColor);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

int main(int argc, char **argv)
{
    // Set before QApplication is constructed, because the platform plugin is chosen there.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Declared before the application, so the folder outlives it and is removed last.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    QApplication application(argc, argv);
    QTemporaryDir resources;
    const QDir folder(resources.filePath(QStringLiteral("startscreen")));
    // QDir only names a path; this creates the folder, which write() would not do.
    folder.mkpath(QStringLiteral("."));
    RVDirectoryConfig::instance()->setResourcePath(resources.path());
    RVDirectoryConfig::instance()->setUseWriteableResourceDir(false);

    // A 10 x 10 raster, one cell template, a picture per cell.
    QString raster;
    QString cells;
    for (int i = 0; i <= CELLS; ++i) {
        // Column i % 10 and row i / 10 in steps of ten per cent: i = 37 stands at 70%, 30%. A per
        // cent sign without a digit after it is left alone by arg().
        raster += QStringLiteral("<tile xpos=\"%1%\" ypos=\"%2%\" width=\"10%\" height=\"10%\"/>")
                      .arg((i % 10) * 10)
                      .arg((i / 10) * 10);
        cells += QStringLiteral("<tile orderid=\"c%1\" type=\"open\"/>").arg(i);
    }
    write(folder.filePath(QStringLiteral("layoutraster.xml")),
          QStringLiteral("<raster><set name=\"grid\">%1</set></raster>").arg(raster).toUtf8());
    write(folder.filePath(QStringLiteral("celllayout.xml")),
          "<layouts><layout name=\"cell_10_10\"><label image=\"cell.png\" xpos=\"0%\" ypos=\"0%\" width=\"100%\" "
          "height=\"100%\"/><label image=\"[productimage]\" xpos=\"0%\" ypos=\"0%\" width=\"100%\" "
          "height=\"100%\"/></layout></layouts>");
    write(folder.filePath(QStringLiteral("cell.png")), png(QSize(100, 64), QColor(40, 120, 200)));
    // The message tile comes first, followed by the same cells as in the plain document, so the
    // two layouts differ in that tile alone.
    const QString layout = QStringLiteral("<t layout=\"grid\"><tile orderid=\"m\" type=\"schedule\" scheduleID=\"m\" "
                                          "startdate=\"01-01\" enddate=\"01-01\" motd=\"1\"/>%1</t>")
                               .arg(cells);
    QDomDocument document;
    document.setContent(layout);
    const QDomElement root = document.documentElement();
    QDomDocument plainDocument;
    plainDocument.setContent(QStringLiteral("<t layout=\"grid\">%1</t>").arg(cells));
    const QDomElement plainRoot = plainDocument.documentElement();

    RVLoopbackHttpServer files(100000, 3600000);
    files.page("/t.txt", "Text");
    files.page("/p.png", png(QSize(400, 300), QColor(230, 120, 20)));
    const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss"));
    const QString until = QDateTime::currentDateTime().addDays(1).toString(QStringLiteral("yyyy-MM-ddThh:mm:ss"));
    // The four-string arg() substitutes in one pass, so a per cent sequence inside a URL is not
    // taken for a placeholder. The validity ends a day after now, well past the run.
    const QByteArray reply =
        QStringLiteral("<r server_timestamp=\"%1\"><head><errorcode>0</errorcode></head><content><last_change>%1"
                       "</last_change><valid_until>%2</valid_until><text_url>%3</text_url><picture_url>%4"
                       "</picture_url><article id=\"0\" button_type=\"link\"/><external_url>https://lab.example/"
                       "</external_url></content></r>")
            .arg(now, until, files.url(QStringLiteral("/t.txt")).toString(),
                 files.url(QStringLiteral("/p.png")).toString())
            .toUtf8();
    // The lambda holds reply by reference, so it must not be called once main() has left; the
    // empty function set at the end replaces it.
    RVStartScreenTile::setMotdRequest([&](RVNetworkingResult *theResult) {
        *theResult = RVNetworkingResult::fromReply(reply);
        return true;
    });

    QImage canvas(1024, 637, QImage::Format_ARGB32_Premultiplied);
    // build captures this pointer by reference and reads it at each call, so pointing it at
    // another root changes the layout that is measured.
    const QDomElement *built = &root;
    // Construction, painting and destruction of the tile all count as work. render() paints a
    // widget that was never shown, so no window or event loop is needed.
    const auto build = [&] {
        RVStartScreenTile tile(nullptr, 0, built, 0u, 0u, 0, false, false, QStringList(), nullptr, QString(),
                               QString());
        tile.resize(1024, 637);
        tile.render(&canvas);
    };
    // Needed only for its folder path, and built once outside the measured work.
    const RVStartScreenTile probe(nullptr, 0, 0);
    // The reset is passed as a function of its own, apart from build. Dividing by 1e6 turns
    // nanoseconds into milliseconds.
    const double fetched = bestNanoseconds(
                               5,
                               [&] {
                                   // Both steps belong together: the stored files go, and the flag
                                   // asks for a new request.
                                   RVFileHandler::recursiveRemove(probe.folderPath());
                                   RVNetworkingActionMessageOfTheDayRequest::staticExecutionNecessary = true;
                               },
                               build) /
        1e6;
    // Must follow the fetch runs, which leave the message on disk; from here on the flag no longer
    // asks for a request.
    RVNetworkingActionMessageOfTheDayRequest::staticExecutionNecessary = false;
    const double stored = bestNanoseconds(10, build) / 1e6;
    // The same build without the message tile, as the base for its extra cost.
    built = &plainRoot;
    const double plain = bestNanoseconds(10, build) / 1e6;
    // Below 1 the stored message is cheaper than the fetch: 10 ms against 40 ms prints 0.25.
    std::printf("build and first paint of %d cells, message stored / first fetch: %.2f (%.2f ms / %.2f ms)\n", CELLS,
                stored / fetched, stored, fetched);
    std::printf("message stored / no message cell: %.2f (%.2f ms / %.2f ms)\n", stored / plain, stored, plain);
    // Taken from the run without the message tile: 50 ms in all prints 0.500 ms per cell.
    std::printf("grid: %.3f ms per cell\n", plain / CELLS);
    RVStartScreenTile::setMotdRequest({});
    return 0;
}
