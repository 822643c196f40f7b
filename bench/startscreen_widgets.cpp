// The start screen's image widgets: a hover paint of a button deriving its picture at every
// paint against one derived once and kept; paints of 40 labels with a cold and a warm photo
// cache; one punch of a 400 x 300 frame.
#include "bench/RVBenchTiming.h"
#include "core/config/RVDirectoryConfig.h"
#include "imageprocessing/helpers/RVEditImageManipulator.h"
#include "startscreen/widgets/RVButtonFotoSet.h"
#include "startscreen/widgets/RVStartScreenFotoPuncher.h"
#include "startscreen/widgets/RVStartScreenLabel.h"
#include "startscreen/widgets/RVStartScreenPushButton.h"

#include <QApplication>
#include <QDir>
#include <QDomDocument>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The ramp runs from the top left to the bottom right corner. A new QImage holds undefined pixels,
// and the opaque fill over image.rect() gives each of them a value.
QImage gradient(const QSize &theSize)
{
    QImage image(theSize, QImage::Format_ARGB32);
    QPainter painter(&image);
    QLinearGradient colours(0, 0, theSize.width(), theSize.height());
    colours.setColorAt(0, QColor(220, 40, 40));
    colours.setColorAt(1, QColor(40, 60, 230));
    painter.fillRect(image.rect(), colours);
    return image;
}

// Every call replaces the content of theDocument, so one document can serve many widgets in turn.
QDomElement element(QDomDocument *theDocument, const QString &theXml)
{
    theDocument->setContent(theXml);
    return theDocument->documentElement();
}

} // namespace

int main(int argc, char **argv)
{
    // Must come before QApplication, which picks its platform plugin while it is constructed. With
    // "offscreen" no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir resources;
    // QImage::save creates no folders, so the folder for the pictures saved further down has to
    // exist first.
    QDir(resources.path()).mkpath(QStringLiteral("startscreen"));
    RVDirectoryConfig::instance()->setResourcePath(resources.path());
    RVDirectoryConfig::instance()->setUseWriteableResourceDir(false);

    // Hover paint: the set derives the mouse-over picture at every call.
    auto *set = new RVButtonFotoSet;
    set->setNormal(gradient(QSize(300, 100)));
    RVStartScreenPushButton button;
    button.setImages(set);
    button.resize(300, 100);
    // No real pointer enters an offscreen widget, so the under-mouse state is set by hand and the
    // enter event is sent directly.
    button.setAttribute(Qt::WA_UnderMouse);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&button, &enter);
    QImage canvas(300, 100, QImage::Format_ARGB32_Premultiplied);
    const double deriving = bestNanoseconds(30, [&] { button.render(&canvas); }) / 1e3;
    // The copy differs from the first set only in its stored mouse-over picture. Both lines that
    // read the first set run before setImages puts the copy in its place.
    auto *kept = new RVButtonFotoSet(*set);
    kept->setMouseOver(RVEditImageManipulator::changeSaturation(set->normal(), 0.7));
    button.setImages(kept);
    const double cached = bestNanoseconds(30, [&] { button.render(&canvas); }) / 1e3;
    std::printf("hover paint 300 x 100, deriving / kept: %.1f (%.0f us / %.0f us)\n", deriving / cached, deriving,
                cached);

    // 40 labels over their own photos; cold: new files the cache has not seen.
    QWidget page;
    QDomDocument document;
    // Goes into each file name, so a new round never repeats a path: round 2 starts with
    // photo_2_0.png after photo_1_39.png.
    int generation = 0;
    std::vector<RVStartScreenLabel *> labels;
    // Preparation step of the cold measurement. Deleting a label also takes it off the page, so a
    // round always paints 40 labels and not those of earlier rounds too.
    const auto makeLabels = [&] {
        for (RVStartScreenLabel *label : labels)
            delete label;
        labels.clear();
        ++generation;
        for (int i = 0; i < 40; ++i) {
            const QString name = QStringLiteral("photo_%1_%2.png").arg(generation).arg(i);
            gradient(QSize(200, 150)).save(resources.filePath(QStringLiteral("startscreen/") + name));
            auto *label =
                new RVStartScreenLabel(&page, element(&document, QStringLiteral("<label image=\"%1\"/>").arg(name)));
            // Eight columns and five rows: label 39 sits at (700, 300) and ends at (800, 375), the
            // exact size of pageCanvas.
            label->setGeometry((i % 8) * 100, (i / 8) * 75, 100, 75);
            labels.push_back(label);
        }
    };
    QImage pageCanvas(800, 375, QImage::Format_ARGB32_Premultiplied);
    const double cold = bestNanoseconds(5, makeLabels, [&] { page.render(&pageCanvas); }) / 1e3;
    // Paints the labels left by the last cold round again. Their files were drawn once already, so
    // nothing may rebuild the labels between the two measurements.
    const double warm = bestNanoseconds(20, [&] { page.render(&pageCanvas); }) / 1e3;
    std::printf("paint of 40 labels, cold / warm cache: %.1f (%.0f us / %.0f us)\n", cold / warm, cold, warm);

    // One punch of 400 x 300 over a window, against one paint of the punched frame.
    QImage mask(400, 300, QImage::Format_ARGB32);
    mask.fill(Qt::black);
    // White covers the middle 200 x 150, which leaves a black border of 100 pixels left and right
    // and 75 above and below.
    QPainter(&mask).fillRect(100, 75, 200, 150, Qt::white);
    mask.save(resources.filePath(QStringLiteral("startscreen/mask.png")));
    QWidget window;
    auto *tabs = new QWidget(&window);
    auto *tile = new QWidget(tabs);
    tabs->setGeometry(0, 0, 500, 400);
    tile->setGeometry(10, 10, 480, 380);
    auto *puncher =
        new RVStartScreenFotoPuncher(tile, element(&document, QStringLiteral("<frame image=\"mask.png\"/>")), 0);
    // With the tile at (10, 10), the puncher covers (30, 30) to (430, 330) of the window and so
    // lies wholly inside its 500 x 400.
    puncher->setGeometry(20, 20, 400, 300);
    window.resize(500, 400);
    window.show();
    // The cache is emptied in the preparation step before each punch, so no run can reuse the
    // result of the one before.
    const double punch = bestNanoseconds(
                             10, [&] { puncher->clearCache(); }, [&] { puncher->punch(); }) /
        1e3;
    QImage frameCanvas(400, 300, QImage::Format_ARGB32_Premultiplied);
    const double draw = bestNanoseconds(20, [&] { puncher->render(&frameCanvas); }) / 1e3;
    std::printf("punch 400 x 300 / paint of the punched frame: %.1f (%.0f us / %.0f us)\n", punch / draw, punch, draw);
    return 0;
}
