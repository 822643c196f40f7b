// The start screen's tiles: build and first paint of a two-sided start screen with a cold
// and a warm photo cache, and one relayout of a tab page of 200 elements after a resize
// against setting the same 200 geometries by hand.
#include "bench/RVBenchTiming.h"
#include "core/config/RVDirectoryConfig.h"
#include "startscreen/frame/RVStartScreen3.h"
#include "startscreen/tiles/RVStartScreenTile.h"

#include <QApplication>
#include <QDir>
#include <QDomDocument>
#include <QLayout>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

// Saves an opaque diagonal gradient from theColor to a darker shade. The gradient covers the whole
// image, so no undefined pixel of the new QImage reaches the file. The folder must exist, and a
// failed save goes unreported.
void picture(const QString &thePath, const QSize &theSize, const QColor &theColor)
{
    QImage image(theSize, QImage::Format_ARGB32);
    QPainter painter(&image);
    QLinearGradient colours(0, 0, theSize.width(), theSize.height());
    colours.setColorAt(0, theColor);
    // A factor of 180 divides the brightness by 1.8, so a value of 220 ends near 122.
    colours.setColorAt(1, theColor.darker(180));
    painter.fillRect(image.rect(), colours);
    // Ends painting before save() reads the pixels.
    painter.end();
    image.save(thePath);
}

// Two sides, the second with two tabs; every picture name carries theGeneration, so that a
// new generation meets a cold photo cache.
QByteArray layoutText(int theGeneration)
{
    const QString g = QString::number(theGeneration);
    QString side;
    // Twelve photos in four columns and three rows: i = 6 is column 2, row 1, at x = 20 + 2 * 250
    // = 520 and y = 70 + 180 = 250.
    for (int i = 0; i < 12; ++i)
        side += QStringLiteral("<label image=\"photo%1_%2.png\" xpos=\"%3\" ypos=\"%4\" width=\"240f\" "
                               "height=\"160f\"/>")
                    .arg(g)
                    .arg(i)
                    .arg(20 + (i % 4) * 250)
                    .arg(70 + (i / 4) * 180);
    side += QStringLiteral("<product id=\"P10\" buttonimg=\"go%1.png\" action=\"goto\" target=\"P10\" xpos=\"20\" "
                           "ypos=\"620\" width=\"120f\" height=\"60f\"/>")
                .arg(g);
    // The block in side is inserted three times, once in the first side and once in each tab, so
    // 36 labels share twelve photo files. Both strings are substituted in one pass.
    return QStringLiteral("<layout width=\"1024\" height=\"953\">"
                          "<scalestep value=\"100\" threshold=\"90\"/><scalestep value=\"80\" threshold=\"0\"/>"
                          "<button name=\"Fotos\" image=\"side%1.png\" KeepAspectRatio=\"0\">%2</button>"
                          "<button name=\"Geschenke\" image=\"side%1.png\"><tab name=\"A\" image=\"tab%1.png\" "
                          "KeepAspectRatio=\"0\">%2</tab><tab name=\"B\" image=\"tab%1.png\">%2</tab></button>"
                          "</layout>")
        .arg(g, side)
        .toUtf8();
}

// The file names must match those in layoutText() for the same generation; change both together.
void writePictures(const QDir &theFolder, int theGeneration)
{
    const QString g = QString::number(theGeneration);
    // Hues are 30 degrees apart, from 0 to 330, so no two photos of a generation have the same
    // colour.
    for (int i = 0; i < 12; ++i)
        picture(theFolder.filePath(QStringLiteral("photo%1_%2.png").arg(g).arg(i)), QSize(480, 320),
                QColor::fromHsv((i * 30) % 360, 160, 220));
    // The layout names the button picture without a suffix, while the files on disk carry one of
    // these three.
    for (const char *state : {"_a", "_b", "_c"})
        picture(theFolder.filePath(QStringLiteral("go%1%2.png").arg(g, QLatin1String(state))), QSize(120, 60),
                QColor(200, 40, 60));
    picture(theFolder.filePath(QStringLiteral("side%1.png").arg(g)), QSize(180, 48), QColor(90, 110, 140));
    picture(theFolder.filePath(QStringLiteral("tab%1.png").arg(g)), QSize(120, 36), QColor(60, 170, 90));
}

} // namespace

int main(int argc, char **argv)
{
    // Has to precede the QApplication constructor, which loads the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir resources;
    const QDir folder(resources.filePath(QStringLiteral("startscreen")));
    folder.mkpath(QStringLiteral("."));
    RVDirectoryConfig::instance()->setResourcePath(resources.path());
    RVDirectoryConfig::instance()->setUseWriteableResourceDir(false);

    // Build and first paint: a cold run meets pictures the caches have not seen.
    QImage canvas(1024, 800, QImage::Format_ARGB32_Premultiplied);
    int generation = 0;
    QByteArray text;
    // Reads text at each call, so whoever changes text decides which generation is built. Parsing
    // the XML and destroying the screen count as work too.
    const auto build = [&] {
        auto *layout = new QDomDocument;
        layout->setContent(text);
        RVStartScreen3 screen(layout, nullptr);
        screen.resize(1024, 800);
        screen.render(&canvas);
    };
    const double cold = bestNanoseconds(
                            5,
                            [&] {
                                // The number goes up before anything is written, so each call
                                // produces names not used before in this run. Drawing and saving
                                // the pictures stays out of build, and text must move to the same
                                // generation or it would name the previous pictures.
                                writePictures(folder, ++generation);
                                text = layoutText(generation);
                            },
                            build) /
        1e3;
    // text still holds the last cold generation, whose pictures have already been painted, so this
    // must come after the cold runs. Both results are in microseconds.
    const double warm = bestNanoseconds(10, build) / 1e3;
    std::printf("build and first paint of the start screen, cold / warm cache: %.2f (%.0f us / %.0f us)\n", cold / warm,
                cold, warm);

    // One relayout of 200 elements after a resize, against placing them by hand.
    picture(folder.filePath(QStringLiteral("element.png")), QSize(40, 40), QColor(40, 90, 200));
    // Twenty columns of 5% and ten rows of 10%: i = 47 is column 7, row 2, at 35%, 20%. Each
    // element is 4% by 6%, so neighbours do not touch.
    QString page;
    for (int i = 0; i < 200; ++i)
        page += QStringLiteral("<label image=\"element.png\" xpos=\"%1%\" ypos=\"%2%\" width=\"4%\" height=\"6%\" "
                               "KeepAspectRatio=\"0\"/>")
                    .arg((i % 20) * 5)
                    .arg((i / 20) * 10);
    QDomDocument document;
    document.setContent(QStringLiteral("<tab>%1</tab>").arg(page));
    const QDomElement root = document.documentElement();
    // Built once, outside the measured work, so that only the placing of existing elements is
    // timed.
    RVStartScreenTile tile(nullptr, 0, &root, 0u, 0u, 1, false, false, QStringList(), nullptr, QString(), QString());
    // Flipped in the preparation step, so that the width alternates between 1024 and 1000.
    // Repeating one rectangle could measure nothing, since QWidget::setGeometry() sends no move or
    // resize events for an unchanged geometry.
    bool wide = false;
    const double relayout =
        bestNanoseconds(
            50, [&] { wide = !wide; }, [&] { tile.layout()->setGeometry(QRect(0, 0, wide ? 1024 : 1000, 700)); }) /
        1e3;
    // Fetched once before timing; its size is also the count that is printed.
    const QList<QWidget *> elements = tile.elements();
    const double direct =
        bestNanoseconds(
            50, [&] { wide = !wide; },
            [&] {
                // The page's percentages worked out for a height of 700: rows of 70 and elements
                // 42 high. At i = 47 the x position is 7 * 1024 / 20 = 358, or 350 at width 1000.
                // Integer division makes the elements 40 wide at both widths, so here only x
                // changes, and column 0 stays where it is.
                const int width = wide ? 1024 : 1000;
                for (int i = 0; i < elements.size(); ++i)
                    elements.at(i)->setGeometry((i % 20) * width / 20, (i / 20) * 70, width * 4 / 100, 42);
            }) /
        1e3;
    // The ratio shows what the tile's layout costs beyond the bare geometry calls: 300 us against
    // 100 us prints 3.00.
    std::printf("relayout of a page of %d elements, tile layout / by hand: %.2f (%.1f us / %.1f us)\n",
                int(elements.size()), relayout / direct, relayout, direct);
    return 0;
}
