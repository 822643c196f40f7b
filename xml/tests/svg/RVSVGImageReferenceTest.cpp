/*
 * Checks which pictures an SVG design may refer to: embedded photos, and picture files inside the
 * design content. References are tried directly through admitted, admitsAll and confine, and then
 * through rendering, where a refused picture leaves the white background and a warning. The
 * fixture keeps two directory trees, the design content and a place outside it, and pictures
 * differ in colour so that a pixel tells which one was drawn. The pixel budget test also runs
 * itself in a child process to measure the memory that rendering takes.
 */
#include "xml/svg/RVSVGImageReference.h"

#include "core/geometry/RVPixelBudget.h"
#include "testsupport/RVDesignContentFixture.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVPictureHeaders.h"
#include "testsupport/RVResidentMemory.h"
#include "testsupport/RVTestChild.h"
#include "xml/dom/RVDesignContentPath.h"
#include "xml/svg/RVDocumentCache.h"
#include "xml/svg/RVSVGComposition.h"
#include "xml/svg/RVSVGImage.h"
#include "xml/svg/RVSVGImageCalendar.h"
#include "xml/svg/RVSVGRendererFactory.h"
#include "xml/tests/svg/RVSVGRenderTestSupport.h"

#include <QBuffer>
#include <QFile>
#include <QSvgRenderer>
#include <QUrl>

#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray encoded(const QColor &theColor, const char *theFormat = "png")
{
    // One flat colour, so a single pixel identifies the picture wherever it is sampled.
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(theColor);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, theFormat);
    return bytes;
}

QString dataUrl(const QByteArray &theBytes, const char *theType = "image/png")
{
    // The type is a label put in front of the bytes and is not compared with them, so a caller can
    // wrap a drawing or a bare header as well.
    return QStringLiteral("data:%1;base64,%2").arg(QLatin1String(theType), QLatin1String(theBytes.toBase64()));
}

// A 20 x 20 design whose one <image> covers it.
QByteArray imageDesign(const QString &theHref)
{
    // The reference is inserted as it stands, so it must not contain characters that XML needs
    // escaped.
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                          "width=\"20\" height=\"20\"><image x=\"0\" y=\"0\" width=\"20\" height=\"20\" "
                          "xlink:href=\"%1\"/></svg>")
        .arg(theHref)
        .toUtf8();
}

QRgb centreOf(QSvgRenderer *theRenderer)
{
    QImage image(20, 20, QImage::Format_ARGB32);
    // White is the sign for "nothing drawn": a design whose picture was refused leaves this
    // background at the centre.
    image.fill(Qt::white);
    QPainter painter(&image);
    theRenderer->render(&painter);
    painter.end();
    return image.pixel(10, 10);
}

// Gives the tests a red picture inside the design content and a blue one outside it. Blue in a
// rendered design therefore means that a foreign file was read.
class RVSVGImageReferenceTest : public RVDesignContentFixture
{
protected:
    void SetUp() override
    {
        RVDesignContentFixture::SetUp();
        ASSERT_TRUE(myOutside.isValid());
        myFolder = contentPath(QStringLiteral("categories/cards"));
        // The returned path is absolute and serves the tests both as a reference and as the
        // expected answer.
        myRed = writeContent(QStringLiteral("categories/cards/red.png"), encoded(Qt::red));
        myOutsidePicture = myOutside.write(QStringLiteral("private.png"), encoded(Qt::blue));
    }

    QString myFolder;
    QString myRed;
    QString myOutsidePicture;
    // A tree of its own, apart from the design content, for files a design must not reach.
    RVTestTree myOutside;
};

} // namespace

TEST_F(RVSVGImageReferenceTest, OnlyEmbeddedPhotosAndPicturesOfTheDesignContentAreAdmitted)
{
    const QString pipe = contentPath(QStringLiteral("categories/cards/pipe.png"));
    // A named pipe with a picture's suffix: its name looks right, but it is not a regular file.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // The link lies inside the content and its target outside, so checking the link's own path
    // would not be enough.
    ASSERT_EQ(symlink(QFile::encodeName(myOutsidePicture).constData(),
                      QFile::encodeName(myFolder + QStringLiteral("/out.png")).constData()),
              0);
    // The target is relative to the link's folder, so this link stays inside the content.
    ASSERT_EQ(symlink("red.png", QFile::encodeName(myFolder + QStringLiteral("/alias.png")).constData()), 0);
    // The picture claims 20000 x 20000, which is 400 million pixels and more than the budget
    // allows.
    writeContent(QStringLiteral("categories/cards/huge.bmp"), RVPictureHeaders::bmpClaiming(20000, 20000));
    // Drawing and photo swap suffixes in these files: an SVG named .png is refused, while PNG
    // bytes named .jpg or .svg are admitted. The content decides, not the name.
    writeContent(QStringLiteral("categories/cards/drawing.png"), imageDesign(QStringLiteral("red.png")));
    const QString named = writeContent(QStringLiteral("categories/cards/named.jpg"), encoded(Qt::red));
    const QString namedDrawing = writeContent(QStringLiteral("categories/cards/named.svg"), encoded(Qt::red));
    QDir().mkpath(myFolder + QStringLiteral("/folder.png"));
    const QString embedded = dataUrl(encoded(Qt::green));
    const struct
    {
        const char *name;
        QString href;
        // The folder of the design; a null string stands for a design without one, which leaves
        // relative references nothing to start from.
        QString folder;
        // The expected answer: a cleaned absolute path for a file, the unchanged reference for an
        // embedded photo, and a null string for a refusal. A link is answered with its own path,
        // not with its target's.
        QString admitted;
    } rows[] = {
        {"relative", QStringLiteral("red.png"), myFolder, myRed},
        {"relative through the parent", QStringLiteral("../cards/./red.png"), myFolder, myRed},
        {"absolute", myRed, myFolder, myRed},
        {"absolute without a folder", myRed, QString(), myRed},
        {"link inside", QStringLiteral("alias.png"), myFolder, myFolder + QStringLiteral("/alias.png")},
        {"relative without a folder", QStringLiteral("red.png"), QString(), QString()},
        {"outside", myOutsidePicture, myFolder, QString()},
        {"climbing out", QStringLiteral("../../../../..") + myOutsidePicture, myFolder, QString()},
        {"link leading out", QStringLiteral("out.png"), myFolder, QString()},
        {"file url", QUrl::fromLocalFile(myRed).toString(), myFolder, QString()},
        {"fifo", QStringLiteral("pipe.png"), myFolder, QString()},
        {"folder", QStringLiteral("folder.png"), myFolder, QString()},
        {"missing", QStringLiteral("none.png"), myFolder, QString()},
        {"past the budget", QStringLiteral("huge.bmp"), myFolder, QString()},
        {"a drawing", QStringLiteral("drawing.png"), myFolder, QString()},
        {"a photo its suffix misnames", QStringLiteral("named.jpg"), myFolder, named},
        {"a photo named as a drawing", QStringLiteral("named.svg"), myFolder, namedDrawing},
        {"embedded", embedded, QString(), embedded},
        {"embedded past the budget", dataUrl(RVPictureHeaders::bmpClaiming(20000, 20000), "image/bmp"), myFolder,
         QString()},
        {"embedded drawing", dataUrl(imageDesign(embedded), "image/svg+xml"), myFolder, QString()},
        {"upper-case scheme", QStringLiteral("DATA") + embedded.mid(4), myFolder, QString()},
        {"not base64", QStringLiteral("data:image/png,") + myRed, myFolder, QString()},
        {"empty", QString(), myFolder, QString()},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(RVSVGImageReference::admitted(row.href, row.folder), row.admitted);
        const bool admitted = !row.admitted.isNull();
        // Begun after the call to admitted, so the count below covers admitsAll alone.
        RVMessageCapture capture;
        EXPECT_EQ(RVSVGImageReference::admitsAll(imageDesign(row.href), row.folder, QStringLiteral("source")),
                  admitted);
        // The third argument of admitsAll opens the warning, which tells the reader of the log
        // where the reference came from.
        EXPECT_EQ(capture.count(QStringLiteral("source <image> abgelehnt")), admitted ? 0 : 1);
    }
}

// Design files are drawn through QtSvg, which reads an <image> from its path: a design
// must draw its own pictures, found beside it whatever the working directory, and no
// other file of the user's.
TEST_F(RVSVGImageReferenceTest, DesignsDrawTheirOwnPicturesAndNoOthers)
{
    // The working directory holds a picture of the same name in another colour.
    const QString previous = QDir::currentPath();
    myOutside.write(QStringLiteral("red.png"), encoded(Qt::blue));
    // A relative reference resolved against the working directory would now find the blue picture
    // instead of the red one.
    ASSERT_TRUE(QDir::setCurrent(myOutside.path()));
    const struct
    {
        const char *name;
        QString href;
        // White for a picture that must not be drawn.
        QRgb drawn;
        // Warnings for one reading of the design; the loop reads it twice.
        int warnings;
    } rows[] = {
        {"beside the design", QStringLiteral("red.png"), qRgb(255, 0, 0), 0},
        {"absolute inside", myRed, qRgb(255, 0, 0), 0},
        {"outside", myOutsidePicture, qRgb(255, 255, 255), 1},
        {"embedded", dataUrl(encoded(Qt::green)), qRgb(0, 255, 0), 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QString design =
            writeContent(QStringLiteral("categories/cards/%1.svg").arg(QLatin1String(row.name)), imageDesign(row.href));
        RVMessageCapture capture;
        // The document cache knows images by their address, which the next one may take.
        RVDocumentCache::instance()->clearCache();
        // Straight from the file, and as a design through its composition.
        std::unique_ptr<QSvgRenderer> renderer(RVSVGRendererFactory::instance()->createRenderer(QFileInfo(design)));
        // The renderer made straight from the file and the composition painted further down must
        // agree on the pixel, since both ways have to confine the references.
        EXPECT_EQ(centreOf(renderer.get()), row.drawn);
        RVSVGImage image(QFileInfo(design), RVCssSheetTitleIdMap(), false);
        const QImage painted =
            paintComposition(RVSVGComposition(&image, QString()), RVBackgroundJobPriority(5), QSize(20, 20));
        EXPECT_EQ(painted.pixel(10, 10), row.drawn);
        // Factory and composition each read the design once, so a refused reference is reported
        // twice.
        EXPECT_EQ(capture.count(QStringLiteral("<image> abgelehnt")), 2 * row.warnings);
    }
    // A stored calendar design has no folder: only absolute paths into the design content.
    for (const QString &href : {QStringLiteral("red.png"), myOutsidePicture}) {
        RVMessageCapture capture;
        RVDocumentCache::instance()->clearCache();
        QDomDocument holder;
        QDomElement element = holder.createElement(QStringLiteral("svg_image_calendar"));
        // appendChild returns the new child, so the text lands inside svgDocument. As a text node
        // the design needs no escaping of its own.
        element.appendChild(holder.createElement(QStringLiteral("svgDocument")))
            .appendChild(holder.createTextNode(QString::fromUtf8(imageDesign(href))));
        RVSVGImageCalendar calendar(element);
        // The relative reference stays undrawn although the working directory holds a red.png, and
        // the absolute one because it points outside the content.
        EXPECT_EQ(paintComposition(RVSVGComposition(&calendar, QString()), RVBackgroundJobPriority(5), QSize(20, 20))
                      .pixel(10, 10),
                  qRgb(255, 255, 255));
        EXPECT_EQ(capture.count(QStringLiteral("<image> abgelehnt")), 1);
    }
    // The working directory belongs to the whole process, so it is put back for the tests that
    // follow.
    ASSERT_TRUE(QDir::setCurrent(previous));
}

// QtSvg opens a FIFO named by an <image> and waits for a writer for ever. The render runs
// on a thread; should it hang, the test fails and a writer releases it.
TEST_F(RVSVGImageReferenceTest, APipeNamedByADesignIsNeverOpened)
{
    const QString pipe = contentPath(QStringLiteral("categories/cards/pipe.png"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString design = writeContent(QStringLiteral("categories/cards/piped.svg"), imageDesign(pipe));
    RVMessageCapture capture;
    // The explicit launch policy guarantees a thread of its own; a deferred call would run inside
    // get() and could block the test itself.
    std::future<bool> rendered = std::async(std::launch::async, [&] {
        std::unique_ptr<QSvgRenderer> renderer(RVSVGRendererFactory::instance()->createRenderer(QFileInfo(design)));
        RVSVGImage image(QFileInfo(design), RVCssSheetTitleIdMap(), false);
        // Refusing the picture must not spoil the design: the renderer stays valid and the
        // document is still there.
        return renderer->isValid() && !image.document().isNull();
    });
    if (rendered.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
        ADD_FAILURE() << "the render waits on the pipe";
        // With a reader waiting, this open succeeds at once and lets the reader go on; closing
        // then gives it the end of the file. Without a reader, O_NONBLOCK makes the open fail
        // instead of blocking here too.
        const int writer = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
        ::close(writer);
    }
    // get() waits for the thread, so a hanging render has to be released before this point.
    EXPECT_TRUE(rendered.get());
    // One warning from the factory's renderer and one from the image.
    EXPECT_EQ(capture.count(QStringLiteral("<image> abgelehnt")), 2);
}

// The system applies ".." after a link to where the link leads; QDir::cleanPath applies it to
// the link's name. A reference climbing from a link to a folder deep inside the content reaches
// a picture of the content one way and the user's picture the other: it is not drawn at all.
TEST_F(RVSVGImageReferenceTest, AReferenceClimbingFromALinkIsNotDrawn)
{
    const QString parent = QFileInfo(myTree.path()).absolutePath();
    // Both trees must lie in the same parent folder, because the reference built below climbs to
    // that parent and goes down again from there.
    ASSERT_TRUE(myOutsidePicture.startsWith(parent + QLatin1Char('/')));
    const QString outside = QDir(parent).relativeFilePath(myOutsidePicture);
    // The number of steps from the design's folder up to the common parent. A folder three levels
    // below the parent has two slashes in its relative path, which gives 2 + 1 = 3.
    const int climbs = QDir(parent).relativeFilePath(myFolder).count(QLatin1Char('/')) + 1;
    QString deep = myFolder;
    // Runs climbs + 1 times, so that the same number of ".." steps from the deepest folder ends
    // exactly in myFolder.
    for (int i = 0; i <= climbs; ++i)
        deep += QStringLiteral("/d");
    ASSERT_TRUE(QDir().mkpath(deep));
    ASSERT_TRUE(QFile::link(deep, myFolder + QStringLiteral("/deep")));
    // With climbs = 3 there are four "../". Read by name, the first cancels "deep" and three reach
    // the parent, then the outside picture. Read by the system, the four leave the four "d"
    // folders and end in myFolder, below which the red picture is written.
    const QString href = QStringLiteral("deep/") + QStringLiteral("../").repeated(climbs + 1) + outside;
    // Read as the system reads it, the reference names a red picture of the content.
    writeContent(QStringLiteral("categories/cards/") + outside, encoded(Qt::red));
    // Secures the premise: if the cleaned path did not name the outside picture, the refusals
    // below would prove nothing.
    ASSERT_EQ(QDir::cleanPath(myFolder + QLatin1Char('/') + href), myOutsidePicture);

    RVMessageCapture capture;
    EXPECT_EQ(RVSVGImageReference::admitted(href, myFolder), QString());
    // The same path in absolute form, without a folder, must be refused as well.
    EXPECT_EQ(RVSVGImageReference::admitted(myFolder + QLatin1Char('/') + href, QString()), QString());
    // A design file named so by a project is not found either.
    EXPECT_EQ(RVDesignContentPath::resolve(myFolder + QLatin1Char('/') + href).filePath(), QString());
    const QString design = writeContent(QStringLiteral("categories/cards/climbing.svg"), imageDesign(href));
    std::unique_ptr<QSvgRenderer> renderer(RVSVGRendererFactory::instance()->createRenderer(QFileInfo(design)));
    // White means that neither reading was followed: not the red picture, not the blue one.
    EXPECT_EQ(centreOf(renderer.get()), qRgb(255, 255, 255));
    // The capture has been running since before the direct calls, so the one warning comes from
    // the renderer and those calls add none.
    EXPECT_EQ(capture.count(QStringLiteral("<image> abgelehnt")), 1);
}

// QtSvg decodes every <image> into a picture of its own, so one photo within the budget named
// 40 times, or 40 embedded photos, would decode 40 times the budget. A document decodes at
// most the budget of one picture in all: the references past it are not drawn.
TEST_F(RVSVGImageReferenceTest, ADocumentDecodesAtMostTheBudgetOfOnePicture)
{
    // The environment variable that tells the child process which row to run.
    const char *const CASE = "RV_SVG_PIXELS_CASE";
    const int SIDE = 4000; // 16 megapixels: nine fit the budget
    // Whole pictures that fit, rounded down; a started picture does not count.
    const int taken = int(RVPixelBudget::ourMaximumPixels / (qint64(SIDE) * SIDE));
    const auto design = [](const QString &theHref, int theCount) {
        QString images;
        for (int i = 0; i < theCount; ++i)
            images +=
                QStringLiteral("<image x=\"0\" y=\"0\" width=\"20\" height=\"20\" xlink:href=\"%1\"/>").arg(theHref);
        return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                              "width=\"20\" height=\"20\">%1</svg>")
            .arg(images)
            .toUtf8();
    };
    const struct
    {
        const char *name;
        bool embedded;
    } rows[] = {{"one file named 40 times", false}, {"40 embedded photos", true}};
    for (const auto &row : rows) {
        // The child runs this same test function and passes over the rows it was not started for.
        if (RVTestChild::isChild() && qEnvironmentVariable(CASE) != QLatin1String(row.name))
            continue;
        SCOPED_TRACE(row.name);
        QImage big(SIDE, SIDE, QImage::Format_RGB32);
        big.fill(Qt::red);
        const QByteArray png = [&] {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            big.save(&buffer, "png");
            return bytes;
        }();
        // Frees the decoded picture, 4000 * 4000 * 4 bytes or about 61 MiB, so that it is not held
        // while the design is rendered.
        big = QImage();
        const QString href =
            row.embedded ? dataUrl(png) : writeContent(QStringLiteral("categories/cards/big.png"), png);
        const QString path = writeContent(QStringLiteral("categories/cards/many.svg"), design(href, 40));
        if (RVTestChild::isChild()) {
            RVMessageCapture quiet;
            // Taken after the picture was made and encoded, so that the report holds just the
            // growth caused by the renderer.
            const long before = RVResidentMemory::peakMiB();
            std::unique_ptr<QSvgRenderer> renderer(RVSVGRendererFactory::instance()->createRenderer(QFileInfo(path)));
            // Two fields with a space between them, such as "1 550": whether the renderer is
            // valid, and the growth in MiB. The parent splits them at the space.
            RVTestChild::report(
                QStringLiteral("%1 %2").arg(renderer->isValid()).arg(RVResidentMemory::peakMiB() - before));
            // The child ends here; going on would make it start children of its own.
            return;
        }
        // The references past the budget lose their reference, each with a warning.
        RVMessageCapture capture;
        QDomDocument document;
        ASSERT_TRUE(document.setContent(design(href, 40)));
        // Works on the document in place; the image elements stay and those past the budget lose
        // their xlink:href.
        RVSVGImageReference::confine(&document, myFolder, QStringLiteral("source"));
        const QDomNodeList images = document.elementsByTagName(QStringLiteral("image"));
        int kept = 0;
        for (int i = 0; i < images.size(); ++i)
            kept += images.at(i).toElement().hasAttribute(QStringLiteral("xlink:href")) ? 1 : 0;
        EXPECT_EQ(kept, taken);
        EXPECT_EQ(capture.count(QStringLiteral("source <image> abgelehnt")), 40 - taken);
        // The two sides of the limit: as many pictures as fit pass, one more fails the whole
        // document.
        EXPECT_TRUE(RVSVGImageReference::admitsAll(design(href, taken), myFolder, QStringLiteral("source")));
        EXPECT_FALSE(RVSVGImageReference::admitsAll(design(href, taken + 1), myFolder, QStringLiteral("source")));

        RVTestChild child;
        child.setMemoryLimit(1536);
        child.keepQuarantineSmall();
        child.start({{QString::fromLatin1(CASE), QLatin1String(row.name)}});
        const QStringList report = child.waitForReport().split(QLatin1Char(' '));
        EXPECT_TRUE(child.waitForFinished()) << child.standardError().right(3000).toStdString();
        // Stops here if the child died without a full report, because the fields are read by index
        // below.
        ASSERT_EQ(report.size(), 2) << child.standardError().right(3000).toStdString();
        EXPECT_EQ(report.at(0), QStringLiteral("1"));
        // Nine pictures of 61 MiB; forty would take 2.4 GiB.
        EXPECT_LT(report.at(1).toLong(), 900) << "MiB";
    }
}
