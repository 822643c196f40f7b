/*
 * Checks how SVG designs are turned into image objects, shared through a registry, written to XML
 * and read back, and refused when they are malformed, too large or outside the design content. The
 * fixture writes a small card file before each test; images are then either built directly or
 * looked up in the registry, whose pointers the tests do not own. Documents come from the image
 * itself or from the document cache, and renderers from a factory that must refuse the same files.
 * The two memory tests run their measured part in a child process and judge its one-line report.
 * The last test lets sixteen threads use the registry and caches while the main thread changes the
 * shared image and empties the caches.
 */
#include "xml/svg/RVSVGImage.h"

#include "core/config/RVXMLLoader.h"
#include "core/files/RVFileEncoder.h"
#include "testsupport/RVCpuTime.h"
#include "testsupport/RVCpuTimer.h"
#include "testsupport/RVDesignContentFixture.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVResidentMemory.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestWatchdog.h"
#include "xml/css/RVCssSheetCache.h"
#include "xml/svg/RVDocumentCache.h"
#include "xml/svg/RVSVGCompiler.h"
#include "xml/svg/RVSVGImageCalendar.h"
#include "xml/svg/RVSVGImageRegistry.h"
#include "xml/svg/RVSVGRendererFactory.h"
#include "xml/tests/dom/RVXMLTestDom.h"
#include "xml/tests/svg/RVSVGTestDocuments.h"

#include <QSvgRenderer>

#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <thread>

using RVSVGTestDocuments::parse;

namespace {

// The id "r" is what the tests read back to show that the content, and not just some document,
// arrived.
const QByteArray CARD = "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect id=\"r\" width=\"4\" height=\"4\"/></svg>";

// Builds equal maps from equal arguments, so two calls give separate objects with the same value.
// Only the custom sheet varies; the title "Rot" is present in each map, so a map from here is not
// empty even when theCustom is.
RVCssSheetTitleIdMap sheetsWithCustom(const QString &theCustom)
{
    RVCssSheetTitleIdMap map;
    map.insert(QStringLiteral("Rot"), QStringLiteral("categories/cards/red.css"));
    map.setDefaultCssSheetTitle(QStringLiteral("Rot"));
    map.setCustomCssSheet(theCustom);
    return map;
}

class RVSVGImageTest : public RVDesignContentFixture
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because writeContent and the folder it writes to
        // belong to the base fixture.
        RVDesignContentFixture::SetUp();
        myCardPath = writeContent(QStringLiteral("categories/cards/card.svg"), CARD);
    }

    // Path as returned by writeContent. The card is written anew for each test, so a test may rely
    // on it being there.
    QString myCardPath;
};

} // namespace

// Pointer equality is the point here: the registry must answer an equal key with the same object
// and a key that differs in any one part with another.
TEST_F(RVSVGImageTest, RegistryKeepsOneImagePerDistinctValue)
{
    RVSVGImageRegistry *registry = RVSVGImageRegistry::instance();
    const QFileInfo card(myCardPath);
    RVSVGImageAbstract *first = registry->find(card, sheetsWithCustom(QString()), false);
    // Fatal, because the object is dereferenced further down.
    ASSERT_NE(first, nullptr);
    // The map is built a second time, so a hit shows that the lookup goes by value and not by the
    // address of the map.
    EXPECT_EQ(registry->find(card, sheetsWithCustom(QString()), false), first);
    RVSVGImageAbstract *custom =
        registry->find(card, sheetsWithCustom(QStringLiteral("customColor#ffffff.css")), false);
    EXPECT_NE(custom, first);
    // A protected clip art is not the same image as its plain file.
    RVSVGImageAbstract *encoded = registry->find(card, sheetsWithCustom(QString()), true);
    ASSERT_NE(encoded, nullptr);
    EXPECT_NE(encoded, first);
    EXPECT_EQ(registry->find(card, sheetsWithCustom(QString()), true), encoded);

    // A missing file yields null instead of a registered invalid image, so callers of find have to
    // check for it.
    EXPECT_EQ(
        registry->find(QFileInfo(contentPath(QStringLiteral("categories/none.svg"))), RVCssSheetTitleIdMap(), false),
        nullptr);
    // Null passes through and is not stored.
    EXPECT_EQ(registry->findOrInsert(nullptr), nullptr);

    // The two documents differ in an id and in a text but hash alike, as checked below. That
    // forces a collision, which the registry can only resolve by comparing the documents
    // themselves.
    const QDomDocument a = parse(QStringLiteral("<svg><g id='a'><text>1</text></g></svg>"));
    const QDomDocument b = parse(QStringLiteral("<svg><g id='b'><text>2</text></g></svg>"));
    RVSVGImageAbstract *calendarA = registry->find(a, RVCssSheetTitleIdMap());
    RVSVGImageAbstract *calendarB = registry->find(b, RVCssSheetTitleIdMap());
    EXPECT_EQ(calendarA->hashValue(), calendarB->hashValue());
    EXPECT_NE(calendarA, calendarB);
    // The deep clone is another DOM tree with the same content, so it has to lead back to the
    // first image.
    EXPECT_EQ(registry->find(a.cloneNode(true).toDocument(), RVCssSheetTitleIdMap()), calendarA);
    // A null document is an acceptable calendar, unlike a missing file, and gives a valid image.
    RVSVGImageAbstract *empty = registry->find(QDomDocument(), RVCssSheetTitleIdMap());
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->isValid());
    // Compared from both sides, because the operands are of different image types and each side
    // must reject the other.
    EXPECT_FALSE(*calendarA == *first);
    EXPECT_FALSE(*first == *calendarA);
    // A calendar has no file to be named after, so its name is formed from the hash; a file image
    // uses its absolute path.
    EXPECT_EQ(calendarA->uniqueName(), QStringLiteral("RVSVGImageCalendar:hash=%1").arg(calendarA->hashValue()));
    EXPECT_EQ(first->uniqueName(), QFileInfo(myCardPath).absoluteFilePath());
}

TEST_F(RVSVGImageTest, DocumentsOfPlainAndProtectedFiles)
{
    RVSVGImage plain(QFileInfo(myCardPath), RVCssSheetTitleIdMap(), false);
    EXPECT_EQ(plain.document().documentElement().firstChildElement().attribute(QStringLiteral("id")),
              QStringLiteral("r"));
    // The id is the path relative to the design content, while the file name is only its last
    // part.
    EXPECT_EQ(plain.id(), QStringLiteral("categories/cards/card.svg"));
    EXPECT_EQ(plain.fileName(), QStringLiteral("card.svg"));
    const QString clipArt = writeContent(QStringLiteral("categories/cliparts/star.svg"), CARD);
    // The protection replaces the SVG by its copy on the first read; at the next start the
    // image is still valid and registered, but only when read through the protection.
    RVFileEncoder::encodeAndCopyCLP(QFileInfo(clipArt));
    // Fatal, because the checks below mean something only when the plain file is really gone.
    ASSERT_FALSE(QFileInfo::exists(clipArt));
    // The caller still passes the path of the vanished plain file; the last argument makes the
    // image look for the protected copy.
    RVSVGImage encoded(QFileInfo(clipArt), RVCssSheetTitleIdMap(), true);
    EXPECT_TRUE(encoded.isValid());
    EXPECT_EQ(encoded.document().documentElement().tagName(), QStringLiteral("svg"));
    EXPECT_NE(RVSVGImageRegistry::instance()->find(QFileInfo(clipArt), RVCssSheetTitleIdMap(), true), nullptr);
    // The same path without the flag has no file behind it, so the image is invalid.
    EXPECT_FALSE(RVSVGImage(QFileInfo(clipArt), RVCssSheetTitleIdMap(), false).isValid());
    // The inner g is left open, which makes the text malformed. The result is a null document and
    // not a partial tree.
    const QString broken = writeContent(QStringLiteral("categories/cards/broken.svg"), "<svg><g></svg>");
    EXPECT_TRUE(RVSVGImage(QFileInfo(broken), RVCssSheetTitleIdMap(), false).document().isNull());
}

// A pipe planted at a design file's path is refused at once, not waited on for a writer.
TEST_F(RVSVGImageTest, ADocumentOfAPipeIsRefusedAtOnce)
{
    // The rest runs only in a process of its own, so a read that blocks cannot hold up the other
    // tests.
    if (!RVTestChild::inFreshProcess())
        return;
    // Opening a pipe for reading normally blocks until a writer appears, and none ever does here.
    // The watchdog turns such a hang into an end of the test.
    const RVTestWatchdog watchdog(30);
    const QString pipe = contentPath(QStringLiteral("categories/cards/pipe.svg"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const RVMessageCapture quiet;
    EXPECT_TRUE(RVSVGImage(QFileInfo(pipe), RVCssSheetTitleIdMap(), false).document().isNull());
}

// Writes both image types to XML and reads them back, then feeds file names that lead out of the
// design content.
TEST_F(RVSVGImageTest, XmlFormsReadBackAndStayInsideTheDesignContent)
{
    QDomDocument document;
    QDomElement area = document.createElement(QStringLiteral("area"));
    document.appendChild(area);
    RVSVGImage image(QFileInfo(myCardPath), sheetsWithCustom(QStringLiteral("customColor#123456.css")), false);
    const QDomElement written = image.buildXML(area);
    EXPECT_EQ(written.tagName(), QStringLiteral("svg_image"));
    // The relative path is written, so the XML does not depend on where the design content is
    // installed.
    EXPECT_EQ(written.attribute(QStringLiteral("fileName")), QStringLiteral("categories/cards/card.svg"));
    // createFromXML hands over a new object that the caller must delete, unlike the pointers from
    // the registry.
    std::unique_ptr<RVSVGImageAbstract> read(RVSVGImageAbstract::createFromXML(written));
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->isValid());
    EXPECT_TRUE(*read == image);
    EXPECT_EQ(read->cssSheets().customCssSheet(), QStringLiteral("customColor#123456.css"));

    // Umlauts and an escaped ampersand would show any loss in encoding or double escaping on the
    // way through the stored text.
    RVSVGImageCalendar calendar(parse(QStringLiteral("<svg><text>Mär ä &amp; ü</text></svg>")), sheetsWithCustom({}));
    const QDomElement calendarXml = calendar.buildXML(area);
    EXPECT_EQ(calendarXml.tagName(), QStringLiteral("svg_image_calendar"));
    std::unique_ptr<RVSVGImageAbstract> calendarRead(RVSVGImageAbstract::createFromXML(calendarXml));
    ASSERT_NE(calendarRead, nullptr);
    EXPECT_TRUE(*calendarRead == calendar);
    // An element without any children still gives a valid calendar, in line with the null document
    // in the registry test.
    EXPECT_TRUE(RVSVGImageCalendar(RVXMLTestDom::element(QStringLiteral("<svg_image_calendar/>"))).isValid());
    // An unknown tag name creates nothing.
    EXPECT_EQ(RVSVGImageAbstract::createFromXML(RVXMLTestDom::element(QStringLiteral("<other/>"))), nullptr);

    // Three ways out: an absolute path, a path that starts inside and climbs out, and one that
    // climbs at once.
    for (const char *outside : {"/etc/hostname", "categories/../../../../etc/hostname", "../outside.svg"}) {
        const QDomElement hostile = RVXMLTestDom::element(
            QStringLiteral("<svg_image fileName='%1'><cssSheetTitleIdMap/></svg_image>").arg(QLatin1String(outside)));
        RVSVGImage refused(hostile, false);
        // Validity and document are checked separately, so that a caller who ignores isValid still
        // gets no content.
        EXPECT_FALSE(refused.isValid()) << outside;
        EXPECT_TRUE(refused.document().isNull()) << outside;
    }
    // Being absolute is no reason for refusal: this path leads to the card inside the design
    // content and is accepted. What counts is where a path ends up.
    const QDomElement absolute = RVXMLTestDom::element(
        QStringLiteral("<svg_image fileName='%1'><cssSheetTitleIdMap/></svg_image>").arg(myCardPath));
    EXPECT_TRUE(RVSVGImage(absolute, false).isValid());
}

TEST_F(RVSVGImageTest, HostileCalendarDocuments)
{
    // Deep nesting: the hash walks without recursion.
    QDomDocument deep;
    QDomElement node = deep.createElement(QStringLiteral("svg"));
    deep.appendChild(node);
    // Each new g becomes the parent of the next, giving a chain of 10,000 levels built without the
    // parser.
    for (int i = 0; i < 10000; ++i)
        node = node.appendChild(deep.createElement(QStringLiteral("g"))).toElement();
    RVSVGImageCalendar deepImage(deep, RVCssSheetTitleIdMap());
    EXPECT_NE(deepImage.hashValue(), 0u);

    // Entity expansion in the stored text stays bounded.
    QString bomb = QStringLiteral("<!DOCTYPE svg [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">");
    // Entity b holds ten references to a, c ten to b, and so on up to j. That is nine steps of
    // ten, so the single &j; in the text stands for 10^9 copies of a, from an input of well under
    // a kilobyte per entity.
    QChar previous = QLatin1Char('a');
    for (char level = 'b'; level <= 'j'; ++level) {
        bomb += QStringLiteral("<!ENTITY %1 \"%2\">")
                    .arg(QChar::fromLatin1(level), QStringLiteral("&%1;").arg(previous).repeated(10));
        previous = QLatin1Char(level);
    }
    bomb += QStringLiteral("]><svg><text>&j;</text></svg>");
    // The document is stored as a text node, so its markup is inert in the holder and is parsed
    // only when the image reads the element.
    QDomDocument holder;
    QDomElement element = holder.createElement(QStringLiteral("svg_image_calendar"));
    holder.appendChild(element);
    element.appendChild(holder.createElement(QStringLiteral("svgDocument"))).appendChild(holder.createTextNode(bomb));
    RVCpuTimer timer;
    timer.start();
    RVSVGImageCalendar bombed(element);
    // The bound is about ten million characters, against more than a billion when fully expanded.
    EXPECT_LT(bombed.document().toString().size(), 10 * 1024 * 1024);
    EXPECT_LT(timer.elapsed(), 10000);
}

TEST_F(RVSVGImageTest, DesignFilesAreReadThroughTheBoundsOfOutsideXML)
{
    // Design files and the renderers made straight from files refuse what the loader
    // refuses, with a warning that names the file.
    const QString deep =
        writeContent(QStringLiteral("categories/cards/deep.svg"),
                     "<svg>" + QByteArray("<g>").repeated(300) + QByteArray("</g>").repeated(300) + "</svg>");
    // Starts after the file is written and stays active to the end, so the counts below cover both
    // readers.
    RVMessageCapture capture;
    EXPECT_TRUE(RVSVGImage(QFileInfo(deep), RVCssSheetTitleIdMap(), false).document().isNull());
    // The factory's renderer is owned by the caller. A refused file gives a renderer that is not
    // valid, so isValid is the check to make.
    EXPECT_FALSE(
        std::unique_ptr<QSvgRenderer>(RVSVGRendererFactory::instance()->createRenderer(QFileInfo(deep)))->isValid());
    // One warning from the image and one from the renderer, each with the file name and the
    // reason.
    EXPECT_EQ(capture.count(QStringLiteral("deep.svg")), 2);
    EXPECT_EQ(capture.count(QStringLiteral("nested deeper")), 2);

    EXPECT_FALSE(RVSVGImage(QFileInfo(myCardPath), RVCssSheetTitleIdMap(), false).document().isNull());
    EXPECT_TRUE(std::unique_ptr<QSvgRenderer>(RVSVGRendererFactory::instance()->createRenderer(QFileInfo(myCardPath)))
                    ->isValid());
    // Still the two from the refused file: reading the good card in both ways added no message.
    EXPECT_EQ(capture.messages().size(), 2);
}

// A page of 990,000 elements (27 MB) once took 2.3 GB and seconds in the registry and the
// renderer: designs are held to the SVG bound before any DOM or QtSvg sees them. Measured
// in a child process, whose peak resident memory is its own.
TEST_F(RVSVGImageTest, AnOversizedDesignIsRefusedBeforeItTakesMemory)
{
    const char *const pathVariable = "RV_SVG_OVERSIZED_DESIGN";
    // The test runs twice. In the parent this is false and the code below starts the child; the
    // child takes this branch, finds the path in the environment, measures, and returns before it
    // could start a child itself.
    if (RVTestChild::isChild()) {
        const QFileInfo page(qEnvironmentVariable(pathVariable));
        // The peak only ever rises, so the difference taken at the end is the extra memory needed
        // by the calls in between.
        const long before = RVResidentMemory::peakMiB();
        RVMessageCapture capture;
        RVSVGImageAbstract *image = RVSVGImageRegistry::instance()->find(page, RVCssSheetTitleIdMap(), false);
        // The order matters: the null check guards the document lookup, and the warnings are
        // counted last, after the document and the renderer have each had the chance to add one.
        const bool refused = image && RVDocumentCache::instance()->document(image).isNull() &&
            !std::unique_ptr<QSvgRenderer>(RVSVGRendererFactory::instance()->createRenderer(page))->isValid() &&
            capture.count(QStringLiteral("refused: more than 100000 elements")) == 2;
        RVTestChild::report(QStringLiteral("%1 %2").arg(int(refused)).arg(RVResidentMemory::peakMiB() - before));
        return;
    }
    // Within the byte bound, so that the element bound is the one that refuses it.
    const QByteArray element = "<rect x=\"1\" y=\"2\"/>";
    // At 19 bytes an element this makes about 18.8 MB, with almost ten times the 100,000 elements
    // allowed.
    const QString page =
        writeContent(QStringLiteral("categories/cards/page.svg"),
                     "<svg xmlns=\"http://www.w3.org/2000/svg\">" + element.repeated(990000) + "</svg>");
    RVTestChild child;
    child.start({{QString::fromLatin1(pathVariable), page}});
    const QStringList report = child.waitForReport().split(QLatin1Char(' '));
    EXPECT_TRUE(child.waitForFinished()) << child.standardError().right(2000).toStdString();
    // Splitting an empty report gives a single part, so a child that died early stops here and
    // at(1) is not reached. The tail of its error output tells why.
    ASSERT_EQ(report.size(), 2) << child.standardError().right(2000).toStdString();
    EXPECT_EQ(report.at(0), QStringLiteral("1"));
    // The file's bytes and their text, far from the gigabytes of a DOM.
    EXPECT_LT(report.at(1).toLong(), 400);
}

// A design past the loader's byte bound is refused unread, plain or protected, and so is its
// renderer: one attribute of 32 MiB would take seconds and most of a gigabyte to parse.
TEST_F(RVSVGImageTest, ADesignPastTheByteBoundIsNotRead)
{
    const char *const pathVariable = "RV_SVG_LARGE_DESIGN";
    if (RVTestChild::isChild()) {
        // Both paths travel in one variable, the plain design first and the clip art second.
        const QStringList paths = qEnvironmentVariable(pathVariable).split(QLatin1Char('|'));
        const long before = RVResidentMemory::peakMiB();
        // CPU time of this thread, so that a busy machine does not fail the test.
        const qint64 start = rvThreadCpuMilliseconds();
        RVMessageCapture capture;
        const QFileInfo design(paths.at(0));
        // Three readers in turn: the plain image, the protected image and the renderer. Each must
        // refuse and warn, hence the count of three, which is taken last.
        const bool refused = RVSVGImage(design, RVCssSheetTitleIdMap(), false).document().isNull() &&
            RVSVGImage(QFileInfo(paths.at(1)), RVCssSheetTitleIdMap(), true).document().isNull() &&
            !std::unique_ptr<QSvgRenderer>(RVSVGRendererFactory::instance()->createRenderer(design))->isValid() &&
            capture.count(QStringLiteral("too large")) == 3;
        RVTestChild::report(QStringLiteral("%1 %2 %3")
                                .arg(int(refused))
                                .arg(rvThreadCpuMilliseconds() - start)
                                .arg(RVResidentMemory::peakMiB() - before));
        return;
    }
    // The attribute value alone is as long as the bound, so the markup around it pushes the file
    // just past it.
    const QByteArray large = "<svg xmlns=\"http://www.w3.org/2000/svg\" a=\"" +
        QByteArray(int(RVXMLLoader::ourMaximumFileSize), 'x') + "\"/>";
    const QString design = writeContent(QStringLiteral("categories/cards/large.svg"), large);
    const QString clipArt = writeContent(QStringLiteral("categories/cliparts/large.svg"), large);
    RVTestChild child;
    child.start({{QString::fromLatin1(pathVariable), design + QLatin1Char('|') + clipArt}});
    const QStringList report = child.waitForReport().split(QLatin1Char(' '));
    EXPECT_TRUE(child.waitForFinished()) << child.standardError().right(2000).toStdString();
    ASSERT_EQ(report.size(), 3) << child.standardError().right(2000).toStdString();
    EXPECT_EQ(report.at(0), QStringLiteral("1")) << child.standardError().right(2000).toStdString();
    EXPECT_LT(report.at(1).toLong(), 1000);
    // Less than the size of the file, so the content cannot have been held in memory, not even as
    // raw bytes.
    EXPECT_LT(report.at(2).toLong(), 20);
    // The protected copy was not made of a drawing that is refused.
    EXPECT_TRUE(QFileInfo::exists(clipArt));
}

TEST_F(RVSVGImageTest, ManyThreadsRegisterWhileTheGuiThreadChangesTitleMaps)
{
    // The include names the sheet by a relative path; the threads expect it resolved against the
    // folder of the include file.
    writeContent(QStringLiteral("categories/cards/red.css"), "rect{fill:red}");
    writeContent(QStringLiteral("categories/cards/include.xml"),
                 "<?xml-stylesheet href=\"red.css\" title=\"Rot\"?><s/>");
    RVSVGImageRegistry *registry = RVSVGImageRegistry::instance();
    // Registered before any thread starts, because all of them use this one image while the main
    // thread changes it.
    RVSVGImageAbstract *shared = registry->find(QFileInfo(myCardPath), sheetsWithCustom(QString()), false);
    ASSERT_NE(shared, nullptr);
    std::atomic<bool> stop {false};
    std::vector<std::thread> threads;
    for (int t = 0; t < 16; ++t) {
        // Everything but the thread number is captured by reference, so the registry pointer, the
        // shared image and the fixture must outlive the threads; the join at the end sees to that.
        threads.emplace_back([&, t] {
            for (int round = 0; round < 50; ++round) {
                // Only five different texts occur, for instance thread 3 in round 4 uses 7 % 5 =
                // 2. Threads therefore often ask for the same new value at the same time.
                const QDomDocument calendar = parse(QStringLiteral("<svg><text>%1</text></svg>").arg((t + round) % 5));
                RVSVGImageAbstract *image = registry->find(calendar, RVCssSheetTitleIdMap());
                EXPECT_NE(image, nullptr);
                // The main thread may have just emptied the cache, so a miss must load the
                // document again and not return null.
                EXPECT_FALSE(RVDocumentCache::instance()->document(image).isNull());
                // Holds at any moment, because every map the main thread sets still contains
                // "Rot".
                EXPECT_FALSE(shared->cssSheets().isEmpty());
                EXPECT_FALSE(RVDocumentCache::instance()->document(shared).isNull());
                // A compilation as the composition runs it.
                const RVCssSheetTitleIdMap sheets = shared->cssSheets();
                // A compiler belongs to one round of one thread; only the documents and sheets it
                // is fed come from shared objects.
                RVSVGCompiler compiler;
                compiler.setDomDocument(RVDocumentCache::instance()->document(image), false);
                compiler.setCss(sheets.defaultCssSheet());
                compiler.setStandardCss(sheets.standardSheet());
                compiler.setCustomCss(sheets.customCssSheet());
                compiler.update();
                EXPECT_FALSE(compiler.resultString().isEmpty());
                const QFileInfo include(contentPath(QStringLiteral("categories/cards/include.xml")));
                EXPECT_EQ(RVCssSheetCache::instance()->styleSheetsIn(include).value(QStringLiteral("Rot")),
                          QStringLiteral("categories/cards/red.css"));
            }
        });
    }
    int changes = 0;
    while (!stop) {
        // The number is padded to six digits, so change 7 gives customColor#000007.css. The next
        // line puts back a map without a custom sheet, so readers meet both states.
        shared->setCustomCssSheet(QStringLiteral("customColor#%1.css").arg(changes++ % 1000, 6, 10, QLatin1Char('0')));
        shared->setCssSheets(sheetsWithCustom(QString()));
        RVDocumentCache::instance()->clearCache();
        RVCssSheetCache::instance()->clearCache();
        // Becomes true once the counter reaches 2001, which ends the loop whether or not the
        // threads are done.
        stop = changes > 2000;
    }
    // Destroying a thread that was not joined would end the process, and the fixture's files must
    // stay until the last round.
    for (auto &thread : threads)
        thread.join();
}
