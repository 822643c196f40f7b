/*
 * Checks how a start-screen label picks, fills and draws its picture. The fixture supplies a
 * temporary resource folder, a price builder and a stub tile as parent; the tests write files into
 * that folder, build labels from small XML elements and look at the renderer, the tool tip or
 * grabbed pixels. A second group calls the static placeholder filling directly with amounts and
 * currencies, among them random ones. The last group hands over drawings by absolute path and
 * checks that a foreign image, a pipe and a huge compressed drawing are turned down.
 */
#include "startscreen/widgets/RVStartScreenLabel.h"

#include "apm/prices/RVCurrency.h"
#include "startscreen/tests/RVStubTile.h"
#include "startscreen/tests/widgets/RVStartScreenPictures.h"
#include "startscreen/widgets/RVStartScreenFoto.h"
#include "testsupport/RVGzip.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVResidentMemory.h"
#include "testsupport/RVStagedResources.h"
#include "testsupport/RVTestChild.h"

#include <QApplication>
#include <QDomDocument>
#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSvgRenderer>

#include <condition_variable>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

const QColor RED(220, 40, 40);
const QColor BLUE(40, 60, 230);

// The document is static so that it outlives the element handed back, which is only a handle on a
// node of its tree. Each call parses over the former content, so take one element, use it, and
// only then ask for the next.
QDomElement element(const QString &theXml)
{
    static QDomDocument document;
    document.setContent(theXml);
    return document.documentElement();
}

// The plain blue area right of the text gives the pixel tests a known colour. theId goes into an
// attribute value, so a test can put a placeholder where quotes have to be escaped as well as
// angle brackets.
QByteArray priceSvg(const QByteArray &theText, const QByteArray &theId = "price")
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"60\">"
           "<rect width=\"200\" height=\"60\" fill=\"#3050e0\"/>"
           "<text x=\"10\" y=\"40\" font-size=\"24\" fill=\"white\" id=\"" +
        theId + "\">" + theText + "</text></svg>";
}

class LabelFixture : public ::testing::Test
{
protected:
    // Declared first, hence built before the builder and the tile and destroyed after them: the
    // temporary folder is the resource folder for the whole life of both.
    RVStartScreenPictures myPictures;
    RVStubTileBuilder myBuilder;
    // Parent of the labels. The tests keep their labels on the stack, so each one is gone and has
    // left its parent before the fixture destroys the tile; the tile never deletes a label itself.
    RVStubTile myTile;
};

TEST_F(LabelFixture, BgWinsOverImageAndOnlyALowerCaseSvgSuffixIsADrawing)
{
    ASSERT_TRUE(myPictures.isValid());
    myPictures.png(QStringLiteral("photo.png"), QSize(40, 20), RED);
    myPictures.write(QStringLiteral("drawing.svg"), priceSvg("x"));
    myPictures.write(QStringLiteral("upper.SVG"), priceSvg("x"));

    // Both attributes name an existing file of a different kind, so the result shows which one was
    // taken: a photo without a renderer, with the PNG's own 40 x 20 as size hint, can only come
    // from bg.
    RVStartScreenLabel both(&myTile, element(QStringLiteral("<label bg=\"photo.png\" image=\"drawing.svg\"/>")));
    EXPECT_TRUE(both.foto().isValid());
    EXPECT_EQ(both.svgRenderer(), nullptr);
    EXPECT_EQ(both.sizeHint(), QSize(40, 20));

    // An empty bg counts as no bg, and the label falls back to image.
    RVStartScreenLabel drawing(&myTile, element(QStringLiteral("<label bg=\"\" image=\"drawing.svg\"/>")));
    EXPECT_FALSE(drawing.foto().isValid());
    ASSERT_NE(drawing.svgRenderer(), nullptr);
    EXPECT_TRUE(drawing.svgRenderer()->isValid());

    // The suffix test is case-sensitive: the same SVG bytes under an upper-case suffix go down the
    // photo path and get no renderer.
    RVStartScreenLabel upper(&myTile, element(QStringLiteral("<label image=\"upper.SVG\"/>")));
    EXPECT_TRUE(upper.foto().isValid());
    EXPECT_EQ(upper.svgRenderer(), nullptr);
}

TEST_F(LabelFixture, StretchesItsPhotoAndPaintsNothingInNoPaintMode)
{
    // Left half red, right half blue, so a stretch shows as a moved border. From 40 to 200 pixels
    // is a factor of 5: the border at x = 20 lands at x = 100, and the probes at 95 and 105 sit
    // just on either side of it, at source columns 19 and 21.
    QImage picture = RVStartScreenPictures::filled(QSize(40, 20), RED);
    for (int x = 20; x < 40; ++x)
        for (int y = 0; y < 20; ++y)
            picture.setPixelColor(x, y, BLUE);
    myPictures.write(QStringLiteral("halves.png"), RVStartScreenPictures::encoded(picture, "PNG"));
    RVStartScreenLabel label(&myTile, element(QStringLiteral("<label image=\"halves.png\"/>")));
    label.resize(200, 50);
    const QImage shown = label.grab().toImage();
    label.grab().save(RVStagedResources::screenshotPath(QStringLiteral("startscreen_label_photo.png")));
    EXPECT_EQ(shown.pixelColor(5, 45), RED);
    EXPECT_EQ(shown.pixelColor(95, 5), RED);
    EXPECT_EQ(shown.pixelColor(105, 5), BLUE) << "stretched to the label's width";
    EXPECT_EQ(shown.pixelColor(195, 45), BLUE);

    // The stub's flag must silence the label's own painting. The empty render flags also keep Qt
    // from drawing the window background or children, so a pixel that is no longer green could
    // only come from the label's paint code.
    myTile.noPaint = true;
    QImage untouched(200, 50, QImage::Format_ARGB32);
    untouched.fill(Qt::green);
    label.render(&untouched, QPoint(), QRegion(), QWidget::RenderFlags());
    EXPECT_EQ(untouched.pixelColor(5, 5), QColor(Qt::green));
    EXPECT_EQ(untouched.pixelColor(150, 40), QColor(Qt::green));
}

TEST_F(LabelFixture, APriceDrawingShowsTheLowestPriceWithItsToolTip)
{
    // The key is the exact string of the products attribute, which is how the stub finds price and
    // intro. 1999 cents then appear as 19,99 in the tool tip and as separate pieces in the
    // drawing.
    myBuilder.prices.insert(QStringLiteral("ALB6@normal@"), 1999);
    myBuilder.intros.insert(QStringLiteral("ALB6@normal@"), QStringLiteral("ab"));
    myPictures.write(QStringLiteral("price.svg"), priceSvg("$AB $EUR$DEC$CNT $CUR"));
    RVStartScreenLabel label(&myTile,
                             element(QStringLiteral("<label image=\"price.svg\" products=\"ALB6@normal@\"/>")));
    ASSERT_NE(label.svgRenderer(), nullptr);
    EXPECT_TRUE(label.svgRenderer()->isValid());
    EXPECT_EQ(label.toolTip(), QStringLiteral("ab 19,99 € inkl. MwSt zzgl. Versandkosten"));
    label.resize(200, 60);
    const QImage shown = label.grab().toImage();
    label.grab().save(RVStagedResources::screenshotPath(QStringLiteral("startscreen_label_price.png")));
    // The corner lies far from the text, which starts at x = 10 on the baseline 40, so only the
    // drawing's background rectangle can colour it. That proves the filled drawing was really
    // rendered.
    EXPECT_EQ(shown.pixelColor(195, 5), QColor(0x30, 0x50, 0xe0));

    // The bars keep the pieces apart, so a value that slips into its neighbour's place shows:
    // intro, whole units, separator, cents and currency sign each stand alone.
    const QByteArray filled = label.initPriceSVG("$AB|$EUR|$DEC|$CNT|$CUR", QStringLiteral("ALB6@normal@"));
    EXPECT_EQ(filled, QByteArray("ab|19|,|99|€"));
}

TEST_F(LabelFixture, WithoutPriceThePriceDrawingIsEmptyAndResAloneIsNoPriceDrawing)
{
    myPictures.write(QStringLiteral("price.svg"), priceSvg("$EUR"));
    // Nothing was inserted for this key, so there is no price to show. The label still creates a
    // renderer but leaves it without a valid drawing, rather than showing raw placeholders, and
    // sets no tool tip.
    RVStartScreenLabel noPrice(&myTile, element(QStringLiteral("<label image=\"price.svg\" products=\"X@normal@\"/>")));
    ASSERT_NE(noPrice.svgRenderer(), nullptr);
    EXPECT_FALSE(noPrice.svgRenderer()->isValid());
    EXPECT_TRUE(noPrice.toolTip().isEmpty());

    // The price now exists, so an empty tool tip can no longer be explained by a missing price: it
    // shows that a drawing holding only $RES never takes the price path.
    myBuilder.prices.insert(QStringLiteral("X@normal@"), 500);
    myPictures.write(QStringLiteral("res.svg"), priceSvg("$RES"));
    RVStartScreenLabel resOnly(&myTile, element(QStringLiteral("<label image=\"res.svg\" products=\"X@normal@\"/>")));
    ASSERT_NE(resOnly.svgRenderer(), nullptr);
    EXPECT_TRUE(resOnly.svgRenderer()->isValid());
    EXPECT_TRUE(resOnly.toolTip().isEmpty()) << "the products are not asked";
    EXPECT_FALSE(resOnly.isPriceSVG(priceSvg("$RES")));
}

// One amount with the two texts expected for it, whole units and cents.
struct PriceRow
{
    int cents;
    const char *main;
    const char *fraction;
};

class PriceDigits : public ::testing::TestWithParam<PriceRow>
{
};

// The slash separates the two results. 1905 must give 19/05 and 5 must give 0/05: cents keep their
// leading zero, and an amount below one unit still shows a zero in front.
TEST_P(PriceDigits, FillTheWholeUnitsAndCents)
{
    const RVCurrency euro;
    EXPECT_EQ(RVStartScreenLabel::fillPricePlaceholders("$EUR/$CNT", QString(), GetParam().cents, euro),
              QByteArray(GetParam().main) + "/" + GetParam().fraction);
}

INSTANTIATE_TEST_SUITE_P(RVStartScreenLabel, PriceDigits,
                         ::testing::Values(PriceRow {1999, "19", "99"}, PriceRow {1905, "19", "05"},
                                           PriceRow {5, "0", "05"}));

// Wraps the given children in a currency element, so a test states only what differs from a plain
// currency. The children are inserted as XML, so markup characters in a symbol have to be written
// as entities.
RVCurrency currencyOf(const QString &theChildren)
{
    return RVCurrency(element(QStringLiteral("<currency isocode=\"XXX\">%1</currency>").arg(theChildren)));
}

// The brackets make empty replacements visible. The amount is still read as hundredths, so 1999
// gives 19 whole units, while separator and cents vanish instead of showing a comma with nothing
// behind it.
TEST(RVStartScreenLabelPrices, AZeroDecimalCurrencyEmptiesCentsAndSeparator)
{
    const RVCurrency yen = currencyOf(QStringLiteral("<symbol>¥</symbol><decimalplaces>0</decimalplaces>"));
    EXPECT_EQ(RVStartScreenLabel::fillPricePlaceholders("[$EUR][$DEC][$CNT][$CUR]", QString(), 1999, yen),
              QByteArray("[19][][][¥]"));
}

TEST(RVStartScreenLabelPrices, InsertedValuesAreEscapedSoTheDrawingStaysValid)
{
    // After parsing, the symbol is the five characters < & \" ' > in their raw form. Inserted
    // unescaped, they would end the text or the id attribute early and the drawing could not be
    // parsed.
    const RVCurrency odd = currencyOf(QStringLiteral("<symbol>&lt;&amp;&quot;'&gt;</symbol>"));
    const QByteArray svg =
        RVStartScreenLabel::fillPricePlaceholders(priceSvg("$AB $EUR $CUR", "$CUR"), QStringLiteral("a&b"), 1999, odd);
    EXPECT_TRUE(QSvgRenderer(svg).isValid()) << svg.constData();
    QDomDocument document;
    ASSERT_TRUE(document.setContent(svg));
    // Reading the drawing back through a parser undoes the escaping. Getting the raw values again,
    // in the text and in the attribute, shows that they were escaped exactly once; escaping twice
    // would leave entities visible here.
    const QDomElement text = document.documentElement().lastChildElement(QStringLiteral("text"));
    EXPECT_EQ(text.text(), QStringLiteral("a&b 19 <&\"'>"));
    EXPECT_EQ(text.attribute(QStringLiteral("id")), QStringLiteral("<&\"'>"));
    // Plain values give the bytes the placeholders stood for.
    EXPECT_EQ(RVStartScreenLabel::fillPricePlaceholders("$AB $EUR", QStringLiteral("ab"), 1999, RVCurrency()),
              QByteArray("ab 19"));
}

TEST(RVStartScreenLabelPrices, RandomPricesAndCurrenciesGiveValidDrawings)
{
    // The fixed seed makes each run produce the same 300 rounds, so a failing round number can be
    // reproduced.
    QRandomGenerator random(20261219);
    // Mixes markup characters, both kinds of quote, a character outside ASCII and the dollar sign
    // that starts a placeholder.
    const QString alphabet = QStringLiteral("<>&\"'€$ab1,.-");
    for (int round = 0; round < 300; ++round) {
        // bounded(6) yields 0 to 5, so empty symbols are covered too.
        QString symbol;
        for (int i = random.bounded(6); i > 0; --i)
            symbol.append(alphabet.at(random.bounded(alphabet.size())));
        QDomDocument document;
        QDomElement currency = document.createElement(QStringLiteral("currency"));
        QDomElement child = document.createElement(QStringLiteral("symbol"));
        child.appendChild(document.createTextNode(symbol));
        currency.appendChild(child);
        QDomElement places = document.createElement(QStringLiteral("decimalplaces"));
        places.appendChild(document.createTextNode(QString::number(random.bounded(4))));
        currency.appendChild(places);
        // All 32 random bits become the amount, so negative and very large values occur besides
        // ordinary ones. Only well-formed output is demanded for them, not a particular text.
        const int cents = int(random.generate());
        const QByteArray svg = RVStartScreenLabel::fillPricePlaceholders(priceSvg("$AB$EUR$DEC$CNT$CUR", "$CUR"),
                                                                         symbol, cents, RVCurrency(currency));
        ASSERT_TRUE(QDomDocument().setContent(svg)) << "round " << round << ": " << svg.constData();
    }
}

TEST_F(LabelFixture, AResourceFolderWithMarkupCharactersStillRenders)
{
    // The folder's name itself contains markup. $RES is replaced by the folder's path, once inside
    // an attribute and once inside an element; without escaping, either place would break the XML.
    RVTestTree odd;
    const QString root = odd.path(QStringLiteral("a&b<c"));
    odd.write(QStringLiteral("a&b<c/startscreen/res.svg"),
              "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"10\" "
              "height=\"10\"><image xlink:href=\"$RESdot.png\" width=\"10\" height=\"10\"/><desc>$RES</desc></svg>");
    // Declared after the tree and therefore destroyed before it. While it lives it takes the place
    // of the folder set by the fixture.
    RVResourceOverride override;
    ASSERT_TRUE(override.point(root));
    RVStartScreenLabel label(&myTile, element(QStringLiteral("<label image=\"res.svg\"/>")));
    ASSERT_NE(label.svgRenderer(), nullptr);
    EXPECT_TRUE(label.svgRenderer()->isValid());
}

TEST_F(LabelFixture, SlidesStepAroundAndAnEmptyListIsHarmless)
{
    // Without setImages there is no slide list, so both steps must leave the picture named in the
    // element. The files do not exist here; the descriptions alone tell the photos apart.
    RVStartScreenLabel label(&myTile, element(QStringLiteral("<label image=\"one.png\"/>")));
    label.nextImage();
    label.prevImage();
    EXPECT_EQ(label.foto().description(), RVStartScreenFoto::create(QStringLiteral("one.png")).description());

    // Starts at the first slide. One step back wraps from one.png to three.png; two steps forward
    // then pass one.png and stop at two.png, so wrapping is covered in both directions.
    label.setImages({QStringLiteral("one.png"), QStringLiteral("two.png"), QStringLiteral("three.png")});
    label.prevImage();
    EXPECT_TRUE(label.foto().description().endsWith(QLatin1String("three.png")));
    label.nextImage();
    label.nextImage();
    EXPECT_TRUE(label.foto().description().endsWith(QLatin1String("two.png")));
}

TEST_F(LabelFixture, ABrowseLabelShowsTheHandAndReportsTheClick)
{
    RVStartScreenLabel label(&myTile, element(QStringLiteral("<label image=\"one.png\" browse=\"mailto:x@y\"/>")));
    EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
    RVStartScreenLabel plain(&myTile, element(QStringLiteral("<label image=\"one.png\"/>")));
    EXPECT_NE(plain.cursor().shape(), Qt::PointingHandCursor);
    QSignalSpy clicked(&plain, &RVStartScreenLabel::clicked);
    QSignalSpy entered(&plain, &RVStartScreenLabel::entered);
    // The events are built by hand and sent straight to the label, without a press before the
    // release and without moving the real pointer. The right button is used because a release of
    // any button has to emit clicked.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&plain, &release);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&plain, &enter);
    EXPECT_EQ(clicked.count(), 1) << "any button counts";
    EXPECT_EQ(entered.count(), 1);
}

} // namespace

// The message of the day's picture comes from the server and is named by its absolute path; it
// is drawn the guarded way of every drawing: an <image> outside the content and resources is
// not drawn, a pipe at the name is never opened, a small svgz is not inflated without end.
class RVStartScreenLabelDoors : public LabelFixture
{
protected:
    // Writes below motd/, a sibling of the resources folder, and returns the absolute path. The
    // drawing thus lies outside the resources, as a downloaded picture does.
    QString drawing(const QString &theName, const QByteArray &theContent) const
    {
        return myPictures.tree().write(QStringLiteral("motd/") + theName, theContent);
    }
};

TEST_F(RVStartScreenLabelDoors, AnImageOutsideTheContentIsNotDrawn)
{
    ASSERT_TRUE(myPictures.isValid());
    // Same size as the permitted picture but another colour and outside the resources: if it were
    // drawn, the left half would turn blue.
    const QString outside = myPictures.tree().write(QStringLiteral("private/blue.png"), rvPng(QSize(10, 10), BLUE));
    myPictures.png(QStringLiteral("red.png"), QSize(10, 10), RED);
    const QString picture =
        drawing(QStringLiteral("picture.svg"),
                QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                               "width=\"20\" height=\"10\"><image xlink:href=\"%1\" width=\"10\" height=\"10\"/>"
                               "<image xlink:href=\"$RESred.png\" x=\"10\" width=\"10\" height=\"10\"/></svg>")
                    .arg(outside)
                    .toUtf8());
    // Starts capturing before the label is built, since the refusal is logged while the drawing is
    // being loaded.
    RVMessageCapture capture;
    RVStartScreenLabel label(&myTile, element(QStringLiteral("<label image=\"%1\"/>").arg(picture)));
    ASSERT_NE(label.svgRenderer(), nullptr);
    ASSERT_TRUE(label.svgRenderer()->isValid());
    // Drawn at its own size on white. Centre of the left half, x = 5: still white, as the refused
    // image leaves nothing behind. Centre of the right half, x = 15: red, so the refusal of one
    // image does not take the other with it.
    QImage image(20, 10, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    label.svgRenderer()->render(&painter);
    painter.end();
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(15, 5), RED);
    // On screen as well: the label draws the resource's picture and nothing of the user's.
    label.resize(40, 20);
    // The label is twice the drawing's size, so the probes at x = 10 and x = 30 are again the
    // centres of the two halves.
    const QImage shown = label.grab().toImage();
    shown.save(RVStagedResources::screenshotPath(QStringLiteral("svgdoors-motd-label.png")));
    EXPECT_NE(shown.pixelColor(10, 10), BLUE);
    EXPECT_EQ(shown.pixelColor(30, 10), RED);
    EXPECT_EQ(capture.count(QStringLiteral("<image> abgelehnt")), 1);
}

TEST_F(RVStartScreenLabelDoors, APipeAtTheNameIsNeverOpened)
{
    ASSERT_TRUE(myPictures.isValid());
    const QString pipe = myPictures.tree().path(QStringLiteral("motd/pipe.svg"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(pipe).absolutePath()));
    // Opening a pipe for reading normally blocks until a writer comes. A label that opened this
    // path would hang the test run, hence the guard thread below.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // Should the label wait on the pipe, a writer releases it and the test fails.
    std::mutex mutex;
    std::condition_variable changed;
    bool built = false;
    bool released = false;
    // Waits up to 60 seconds for the label to be built. If that does not happen, it records the
    // fact and opens the writing end, which wakes a blocked reader. O_NONBLOCK keeps this open
    // from hanging in turn when nobody reads.
    std::thread guard([&] {
        std::unique_lock<std::mutex> lock(mutex);
        if (changed.wait_for(lock, std::chrono::seconds(60), [&] { return built; }))
            return;
        released = true;
        ::close(::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK));
    });
    RVMessageCapture capture;
    {
        RVStartScreenLabel label(&myTile, element(QStringLiteral("<label image=\"%1\"/>").arg(pipe)));
        EXPECT_TRUE(label.svgRenderer() == nullptr || !label.svgRenderer()->isValid());
    }
    {
        // The flag changes under the lock the guard waits with; otherwise the guard could check
        // it, miss the notification and sleep until its timeout.
        const std::lock_guard<std::mutex> lock(mutex);
        built = true;
    }
    changed.notify_all();
    // Joined before released is read, so the two threads never touch it at the same time. A
    // std::thread that is still joinable when destroyed would also end the program.
    guard.join();
    EXPECT_FALSE(released) << "the label waited on the pipe";
}

TEST_F(RVStartScreenLabelDoors, ACompressedDrawingIsNotInflatedWithoutEnd)
{
    const char *const PATH = "RV_LABEL_SVGZ";
    // This body runs twice: the parent writes the drawing and starts a child process, and the
    // child comes back here with the path in its environment. A separate process is needed because
    // peak memory covers a process's whole life and would include the parent's own 280 million
    // bytes of shapes.
    if (RVTestChild::isChild()) {
        RVMessageCapture quiet;
        // A peak never falls, so the difference taken after building the label is what loading
        // added to it.
        const long before = RVResidentMemory::peakMiB();
        RVStartScreenLabel label(&myTile,
                                 element(QStringLiteral("<label image=\"%1\"/>").arg(qEnvironmentVariable(PATH))));
        const bool drawn = label.svgRenderer() && label.svgRenderer()->isValid();
        RVTestChild::report(QStringLiteral("%1 %2").arg(drawn).arg(RVResidentMemory::peakMiB() - before));
        return;
    }
    ASSERT_TRUE(myPictures.isValid());
    // 300 MB of shapes in about 300 KB, far past what a drawing may hold.
    const QByteArray shapes = "<svg xmlns=\"http://www.w3.org/2000/svg\">" +
        QByteArray("<rect width=\"1\" height=\"1\"/>").repeated(10 * 1000 * 1000) + "</svg>";
    // The content is compressed although the name ends in .svg, so the label has to notice the
    // compression by the bytes.
    const QString picture = drawing(QStringLiteral("picture.svg"), RVGzip::gzipped(shapes));
    RVTestChild child;
    child.setMemoryLimit(1536);
    child.keepQuarantineSmall();
    child.start({{QString::fromLatin1(PATH), picture}});
    // The report is one line such as \"0 12\": whether something was drawn, then the growth in
    // MiB. Its size is asserted before the parts are indexed, since a child that died early
    // reports nothing usable.
    const QStringList report = child.waitForReport().split(QLatin1Char(' '));
    EXPECT_TRUE(child.waitForFinished()) << child.standardError().right(3000).toStdString();
    ASSERT_EQ(report.size(), 2) << child.standardError().right(3000).toStdString();
    EXPECT_EQ(report.at(0), QStringLiteral("0"));
    EXPECT_LT(report.at(1).toLong(), 300) << "MiB";
}
