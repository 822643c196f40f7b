#include "core/config/RVXMLLoader.h"

#include "testsupport/RVCpuTime.h"
#include "testsupport/RVFuzzMutation.h"
#include "testsupport/RVGzip.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVResidentMemory.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"

#include <QFile>
#include <QProcess>
#include <QTextCodec>
#include <QThread>
#include <QXmlStreamReader>

#include <atomic>
#include <functional>
#include <gmock/gmock.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

using RVGzip::gzipped;

namespace {

const char *const hostileFileVariable = "RV_XML_LOADER_HOSTILE_FILE";

QByteArray nested(int theDepth)
{
    return QByteArray("<a>").repeated(theDepth) + QByteArray("</a>").repeated(theDepth);
}

// One entity of theLength characters, referenced theReferences times in the body.
QByteArray quadratic(int theLength, int theReferences)
{
    return "<!DOCTYPE r [<!ENTITY e \"" + QByteArray(theLength, 'x') + "\">]><r>" +
        QByteArray("&e;").repeated(theReferences) + "</r>";
}

// theCount attributes of one element, each named apart: " a0='' a1='' ...".
QByteArray attributes(int theCount, char theQuote = '\'')
{
    QByteArray text;
    text.reserve(theCount * 10);
    for (int i = 0; i < theCount; ++i)
        text += " a" + QByteArray::number(i) + '=' + theQuote + theQuote;
    return text;
}

// Ten levels of ten references each, ending in a three-letter entity: 3e10 characters.
QByteArray laughs()
{
    QByteArray text = "<!DOCTYPE r [<!ENTITY l0 \"lol\">";
    for (int i = 1; i <= 10; ++i)
        text += "<!ENTITY l" + QByteArray::number(i) + " \"" +
            QByteArray("&l" + QByteArray::number(i - 1) + ";").repeated(10) + "\">";
    return text + "]><r a=\"&l10;\">&l10;</r>";
}

// In the child: runs theWork on a thread while this one watches the time and the
// resident memory, so that a runaway parse is stopped long before it hurts the machine.
// Reports "<theWork's result> <milliseconds> <peak growth in MiB>".
void runAndReport(const std::function<bool()> &theWork)
{
    const bool peakReset = RVResidentMemory::resetPeak();
    const qint64 before = RVResidentMemory::statusKiB("VmRSS");
    std::atomic<bool> loaded {false};
    // CPU time, not the wall clock: other work on the machine stretches the one and hardly
    // the other.
    std::atomic<qint64> spent {0};
    const qint64 cpuBefore = rvProcessCpuMilliseconds();
    QThread *loader = QThread::create([&] {
        const qint64 start = rvThreadCpuMilliseconds();
        loaded = theWork();
        spent = rvThreadCpuMilliseconds() - start;
    });
    loader->start();
    while (!loader->wait(10)) {
        const qint64 cpu = rvProcessCpuMilliseconds() - cpuBefore;
        if (cpu > 10000 || RVResidentMemory::statusKiB("VmRSS") - before > 1024 * 1024) {
            RVTestChild::report(QStringLiteral("runaway %1 ms").arg(cpu));
            ::_exit(0);
        }
    }
    const qint64 elapsed = spent;
    delete loader;
    const qint64 peak = peakReset ? RVResidentMemory::statusKiB("VmHWM") : RVResidentMemory::statusKiB("VmRSS");
    RVTestChild::report(QStringLiteral("%1 %2 %3").arg(int(loaded.load())).arg(elapsed).arg((peak - before) / 1024));
    ::_exit(0);
}

const char *const streamedVariable = "RV_XML_LOADER_STREAMED";

// Each element below the root as "tag=text", or only "refused".
QStringList loaded(const QString &thePath, int theMaximumElements = RVXMLLoader::ourMaximumElements)
{
    const QDomElement root = RVXMLLoader::loadDocument(QFileInfo(thePath), theMaximumElements).documentElement();
    if (root.isNull())
        return {QStringLiteral("refused")};
    QStringList seen;
    for (QDomElement element = root.firstChildElement(); !element.isNull(); element = element.nextSiblingElement())
        seen.append(element.tagName() + QLatin1Char('=') + element.text());
    return seen;
}

// The same as a reader of the stream sees it, one element at a time.
QStringList streamed(const QString &thePath, int theMaximumElements = RVXMLLoader::ourMaximumElements)
{
    RVXMLLoader::Stream stream(QFileInfo(thePath), theMaximumElements);
    QStringList seen;
    if (stream.readNextStartElement()) {
        while (stream.readNextStartElement()) {
            const QDomElement element = stream.readElement();
            seen.append(element.tagName() + QLatin1Char('=') + element.text());
        }
    }
    return stream.finish() ? seen : QStringList {QStringLiteral("refused")};
}

void loadAndReport(const QString &thePath)
{
    if (qEnvironmentVariableIsSet(streamedVariable))
        runAndReport([&] { return streamed(thePath) != QStringList {QStringLiteral("refused")}; });
    runAndReport([&] { return !RVXMLLoader::loadDocumentElement(QFileInfo(thePath)).isNull(); });
}

// theHead, padded with text inside the root so that theTail begins theOffset bytes before a
// multiple of 64 KiB, where the stream's pieces of the file meet; theHead ends inside the root.
QByteArray atPieceBoundary(const QByteArray &theHead, const QByteArray &theTail, int theOffset = 0)
{
    constexpr int PIECE = 64 * 1024;
    const int padding = (PIECE - (theHead.size() + theOffset) % PIECE) % PIECE;
    return theHead + QByteArray(padding, 'p') + theTail;
}

class RVXMLLoaderTest : public ::testing::Test
{
protected:
    RVTestTree myTree;
};

} // namespace

// Each hostile file is refused within a second and without 100 MB, in a child process
// that stops a runaway parse.
TEST_F(RVXMLLoaderTest, HostileFilesAreRefusedQuicklyAndSmall)
{
    if (RVTestChild::isChild())
        loadAndReport(qEnvironmentVariable(hostileFileVariable));
    const struct
    {
        const char *name;
        QByteArray content;
        const char *reason;
    } rows[] = {
        {"laughs.xml", laughs(), "entity references expand"},
        {"quadratic.xml", quadratic(50000, 50000), "entity references expand"},
        {"quadratic-small.xml", quadratic(4000, 300000), "entity references expand"},
        {"deep.xml", nested(100000), "nested deeper than 256"},
        {"attributes.xml", "<r" + attributes(1000 * 1000) + "/>", "more than 1000 attributes"},
        // The reader compares each attribute with every earlier one, inside an entity too.
        {"entity-attributes.xml", "<!DOCTYPE r [<!ENTITY e \"<a" + attributes(100 * 1000) + "/>\">]><r>&e;</r>",
         "more than 1000 attributes"},
    };
    for (const auto &row : rows) {
        for (const bool stream : {false, true}) {
            SCOPED_TRACE(stream ? "streamed" : "whole");
            SCOPED_TRACE(row.name);
            const QString path = myTree.write(QString::fromLatin1(row.name), row.content);
            RVTestChild child;
            QHash<QString, QString> environment {{QString::fromLatin1(hostileFileVariable), path}};
            if (stream)
                environment.insert(QString::fromLatin1(streamedVariable), QStringLiteral("1"));
            child.start(environment);
            const QStringList report = child.waitForReport().split(QLatin1Char(' '));
            child.waitForFinished();
            ASSERT_EQ(report.size(), 3) << report.join(QLatin1Char(' ')).toStdString()
                                        << child.standardError().right(2000).constData();
            EXPECT_EQ(report.at(0), QStringLiteral("0"));
            EXPECT_LT(report.at(1).toInt(), 1000);
            EXPECT_LT(report.at(2).toInt(), 100);
            EXPECT_THAT(child.standardError().constData(), ::testing::HasSubstr(row.reason));
            EXPECT_THAT(child.standardError().constData(), ::testing::HasSubstr(row.name));
        }
    }
}

// The stream sees what the DOM holds and refuses what the loader refuses, with one warning,
// also where the pieces it reads meet inside a reference, a character or the document's end.
TEST_F(RVXMLLoaderTest, StreamReadsAndRefusesAsTheWholeDocument)
{
    const int limit = RVXMLLoader::ourMaximumEntityExpansion;
    const QByteArray bigEntity = "<!DOCTYPE r [<!ENTITY e \"" + QByteArray(limit / 4, 'x') + "\">]><r>";
    const auto elements = [](int theCount) { return "<r>" + QByteArray("<a/>").repeated(theCount - 1) + "</r>"; };
    QTextCodec *utf16 = QTextCodec::codecForName("UTF-16LE");
    const struct
    {
        const char *name;
        QByteArray content;
        int maximumElements;
    } rows[] = {
        {"records.xml",
         "<?xml version=\"1.0\"?><!-- c --><r><a>1</a><b k=\"v\"> x <c>y</c>z</b><d>  </d><e><![CDATA[q]]></e><f/></r>",
         RVXMLLoader::ourMaximumElements},
        {"drawing.svg",
         "<!DOCTYPE svg [<!ENTITY ns \"http://x\"><!ENTITY both \"&ns;|&ns;\">]><svg><t>&both;</t><u>&amp;</u></svg>",
         RVXMLLoader::ourMaximumElements},
        {"at-bound.xml", quadratic(limit / 4, 4), RVXMLLoader::ourMaximumElements},
        {"past-bound.xml", quadratic(limit / 4, 5), RVXMLLoader::ourMaximumElements},
        {"cut-reference.xml", atPieceBoundary(bigEntity, QByteArray("&e;").repeated(5) + "</r>", 1),
         RVXMLLoader::ourMaximumElements},
        {"cycle.xml", "<!DOCTYPE r [<!ENTITY a \"&b;\"><!ENTITY b \"&a;\">]><r>&a;</r>",
         RVXMLLoader::ourMaximumElements},
        {"deepest.xml", nested(RVXMLLoader::ourMaximumDepth), RVXMLLoader::ourMaximumElements},
        {"too-deep.xml", nested(RVXMLLoader::ourMaximumDepth + 1), RVXMLLoader::ourMaximumElements},
        {"ten.xml", elements(10), 10},
        {"eleven.xml", elements(11), 10},
        {"truncated.xml", "<r><a>1</a><b>", RVXMLLoader::ourMaximumElements},
        {"empty.xml", "", RVXMLLoader::ourMaximumElements},
        {"junk-after-piece.xml", atPieceBoundary("<r><a>", "</a></r>", 8) + "<x/>", RVXMLLoader::ourMaximumElements},
        {"comment-after-piece.xml", atPieceBoundary("<r><a>", "</a></r>", 8) + "<!-- end -->\n",
         RVXMLLoader::ourMaximumElements},
        {"latin1.xml", atPieceBoundary("<r><a>", "\xfc\xdf</a><b>Gr\xc3\xbc\xc3\x9f</b></r>", 1),
         RVXMLLoader::ourMaximumElements},
        {"cut-character.xml", atPieceBoundary("<r><a>", "\xc3\xbc</a></r>", 1), RVXMLLoader::ourMaximumElements},
        {"utf16.xml", utf16->fromUnicode(QStringLiteral("\uFEFF<r><a>Gr\u00FC\u00DFe</a></r>")),
         RVXMLLoader::ourMaximumElements},
        {"too-large.xml", "<r>" + QByteArray(RVXMLLoader::ourMaximumFileSize, ' ') + "</r>",
         RVXMLLoader::ourMaximumElements},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = myTree.write(QString::fromLatin1(row.name), row.content);
        RVMessageCapture wholeCapture;
        const QStringList whole = loaded(path, row.maximumElements);
        const int wholeMessages = wholeCapture.messages().size();
        RVMessageCapture streamCapture;
        EXPECT_EQ(streamed(path, row.maximumElements), whole);
        EXPECT_EQ(streamCapture.messages().size(), wholeMessages);
    }
    EXPECT_EQ(streamed(myTree.path(QStringLiteral("missing.xml"))), QStringList {QStringLiteral("refused")});

    // Mangled documents of more than one piece, with entities, comments and CDATA.
    QByteArray records = "<!DOCTYPE r [<!ENTITY n \"name\">]><r>";
    for (int i = 0; i < 2000; ++i)
        records += "<p i=\"" + QByteArray::number(i) + "\"><k>&n;" + QByteArray::number(i) +
            "</k><!-- x --><s><![CDATA[a<b]]> &amp; \xc3\xa4</s></p>\n";
    records += "</r>";
    ASSERT_GT(records.size(), 64 * 1024);
    for (quint32 seed = 1; seed <= 150; ++seed) {
        const QString path = myTree.write(QStringLiteral("mangled.xml"), rvMangled(records, seed));
        RVMessageCapture capture;
        EXPECT_EQ(streamed(path), loaded(path)) << seed;
    }
}

// Read one record at a time, a file far larger than its records takes little more memory
// than a record: its DOM would take many times the file.
TEST_F(RVXMLLoaderTest, StreamKeepsLittleOfTheFileInMemory)
{
    if (RVTestChild::isChild()) {
        const QString path = qEnvironmentVariable(hostileFileVariable);
        runAndReport([&] {
            RVXMLLoader::Stream stream {QFileInfo(path)};
            int records = 0;
            if (stream.readNextStartElement() && stream.readNextStartElement()) {
                while (stream.readNextStartElement())
                    records += stream.readElement().firstChildElement().isNull() ? 0 : 1;
            }
            return stream.finish() && records == 100000;
        });
    }
    const QByteArray record = "<dict><key>Caption</key><string>A long caption of a photo</string><key>Path</key>"
                              "<string>/Users/someone/Pictures/Library/Masters/2020/IMG_0001.JPG</string></dict>\n";
    const QString path =
        myTree.write(QStringLiteral("records.xml"), "<plist><array>" + record.repeated(100000) + "</array></plist>");
    const qint64 fileMiB = QFileInfo(path).size() / (1024 * 1024);
    ASSERT_GT(fileMiB, 10);
    RVTestChild child;
    // The few records alive at once are what counts.
    child.keepQuarantineSmall();
    child.start({{QString::fromLatin1(hostileFileVariable), path}});
    const QStringList report = child.waitForReport().split(QLatin1Char(' '));
    child.waitForFinished();
    ASSERT_EQ(report.size(), 3) << child.standardError().right(2000).constData();
    EXPECT_EQ(report.at(0), QStringLiteral("1"));
    EXPECT_LT(report.at(2).toInt(), fileMiB);
}

TEST_F(RVXMLLoaderTest, BoundsLetOrdinaryDocumentsThrough)
{
    // Entities as drawing programs write them (namespace names), chained ones within the
    // bound, and nesting up to the bound load; one more of either is refused.
    const QByteArray drawing = "<!DOCTYPE svg [<!ENTITY ns_svg \"http://www.w3.org/2000/svg\">"
                               "<!ENTITY both \"&ns_svg;|&ns_svg;\">]>"
                               "<svg xmlns=\"&ns_svg;\"><text>&both;</text></svg>";
    const int limit = RVXMLLoader::ourMaximumEntityExpansion;
    const struct
    {
        const char *name;
        QByteArray content;
        bool loads;
    } rows[] = {
        {"drawing.svg", drawing, true},
        {"at-bound.xml", quadratic(limit / 4, 4), true},
        {"past-bound.xml", quadratic(limit / 4, 5), false},
        {"cycle.xml", "<!DOCTYPE r [<!ENTITY a \"&b;\"><!ENTITY b \"&a;\">]><r>&a;</r>", false},
        {"deepest.xml", nested(RVXMLLoader::ourMaximumDepth), true},
        {"too-deep.xml", nested(RVXMLLoader::ourMaximumDepth + 1), false},
        {"amp.xml", "<r>" + QByteArray("&amp;&lt;&#x41;").repeated(100000) + "</r>", true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        RVMessageCapture capture;
        const QDomDocument document =
            RVXMLLoader::loadDocument(QFileInfo(myTree.write(QString::fromLatin1(row.name), row.content)));
        EXPECT_EQ(!document.documentElement().isNull(), row.loads);
        EXPECT_EQ(capture.messages().size(), row.loads ? 0 : 1);
    }
    QDomDocument document;
    ASSERT_TRUE(RVXMLLoader::parse(drawing, QStringLiteral("drawing"), &document));
    EXPECT_EQ(document.documentElement().attribute(QStringLiteral("xmlns")),
              QStringLiteral("http://www.w3.org/2000/svg"));
    EXPECT_EQ(document.documentElement().text(),
              QStringLiteral("http://www.w3.org/2000/svg|http://www.w3.org/2000/svg"));
}

// A document is read once when its markup plainly keeps the bounds; markup that hides a
// tag's end or closes nothing must not make it look shallower or smaller than it is, and a
// refused document gets the warning that the scan alone gives it.
TEST_F(RVXMLLoaderTest, DocumentsReadOnceAreRefusedAsTheScanRefusesThem)
{
    const int depth = RVXMLLoader::ourMaximumDepth;
    const auto deep = [](int theDepth, const QByteArray &theOpen, const QByteArray &theInside) {
        return theOpen.repeated(theDepth) + theInside + QByteArray("</a>").repeated(theDepth);
    };
    const auto elements = [](int theCount, const QByteArray &theElement) {
        return "<r>" + theElement.repeated(theCount - 1) + "</r>";
    };
    const struct
    {
        const char *name;
        QByteArray content;
        int maximumElements;
        bool loads;
    } rows[] = {
        {"quoted-close", deep(depth, "<a v=\"/>\" w='>'>", ""), 1000, true},
        {"quoted-close-too-deep", deep(depth + 1, "<a v=\"/>\" w='>'>", ""), 1000, false},
        {"comment-too-deep", deep(depth + 1, "<a><!-- </a> -->", ""), 1000, false},
        {"cdata-too-deep", deep(depth + 1, "<a><![CDATA[</a>]]>", ""), 1000, false},
        {"instruction-too-deep", deep(depth + 1, "<a><?p </a> ?>", ""), 1000, false},
        {"end-tag-space-too-deep", deep(depth + 1, "<a >", "<b/ >"), 1000, false},
        {"ten", elements(10, "<a x='/>'/>"), 10, true},
        {"eleven", elements(11, "<a x='/>'/>"), 10, false},
        {"eleven-in-comments", elements(11, "<!--<c>--><a/>"), 10, false},
        {"malformed-first", "<r><a></b>" + deep(depth + 1, "<a>", ""), 1000, false},
        {"unclosed-quote", "<r a=\"><a/>" + deep(depth + 1, "<a>", "") + "</r>", 1000, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        RVMessageCapture checkCapture;
        const bool checked =
            RVXMLLoader::parse(row.content, QString::fromLatin1(row.name), nullptr, row.maximumElements);
        const QStringList checkMessages = checkCapture.messages();
        RVMessageCapture readCapture;
        QDomDocument document;
        EXPECT_EQ(RVXMLLoader::parse(row.content, QString::fromLatin1(row.name), &document, row.maximumElements),
                  row.loads);
        EXPECT_EQ(checked, row.loads);
        EXPECT_EQ(readCapture.messages(), checkMessages);
    }

    // Mangled documents near both bounds: the loader refuses what the scan refuses, with its
    // words, and reads the rest as the DOM reads them.
    QByteArray base = "<?xml version=\"1.0\"?><!-- <a> </a> --><r k=\"/>\" q='>'>";
    for (int i = 0; i < 10; ++i)
        base += "<p i=\"" + QByteArray::number(i) + "\" s='a>b'><![CDATA[</p><x/>]]><?pi </p> ?><e/><t>&amp;x</t></p>";
    base += deep(depth - 16, "<a>", "") + "</r>";
    const int maximum = 280;
    for (quint32 seed = 1; seed <= 400; ++seed) {
        SCOPED_TRACE(seed);
        const QString text = QString::fromUtf8(rvMangled(base, seed));
        RVMessageCapture checkCapture;
        const bool checked = RVXMLLoader::parse(text, QStringLiteral("mangled"), nullptr, maximum);
        const QStringList checkMessages = checkCapture.messages();
        RVMessageCapture readCapture;
        QDomDocument document;
        const bool read = RVXMLLoader::parse(text, QStringLiteral("mangled"), &document, maximum);
        if (!checked) {
            EXPECT_FALSE(read);
            EXPECT_EQ(readCapture.messages(), checkMessages);
            continue;
        }
        QXmlStreamReader reader(text);
        reader.setNamespaceProcessing(false);
        QDomDocument plain;
        EXPECT_EQ(read, plain.setContent(&reader, false));
        EXPECT_EQ(readCapture.messages().size(), read ? 0 : 1);
        if (read) {
            EXPECT_EQ(document.toString(), plain.toString());
        }
    }
}

// Two million elements fit in 40 KB of svgz; the bound stops the count, a reader that
// spends more on each element asks for a smaller one.
TEST_F(RVXMLLoaderTest, MoreElementsThanTheBoundAreRefused)
{
    const auto elements = [](int theCount) { return "<r>" + QByteArray("<a/>").repeated(theCount - 1) + "</r>"; };
    RVMessageCapture capture;
    EXPECT_TRUE(RVXMLLoader::parse(elements(RVXMLLoader::ourMaximumElements), QStringLiteral("at-bound"), nullptr));
    EXPECT_FALSE(
        RVXMLLoader::parse(elements(RVXMLLoader::ourMaximumElements + 1), QStringLiteral("past-bound"), nullptr));
    QDomDocument document;
    EXPECT_TRUE(RVXMLLoader::parse(elements(10), QStringLiteral("ten"), &document, 10));
    EXPECT_EQ(document.documentElement().childNodes().size(), 9);
    EXPECT_FALSE(RVXMLLoader::parse(elements(11), QStringLiteral("eleven"), &document, 10));
    EXPECT_EQ(document.documentElement().childNodes().size(), 9);
    ASSERT_EQ(capture.messages().size(), 2);
    EXPECT_THAT(
        capture.messages().at(0).toStdString(),
        ::testing::AllOf(::testing::HasSubstr("past-bound"), ::testing::HasSubstr("more than 1000000 elements")));
    EXPECT_THAT(capture.messages().at(1).toStdString(), ::testing::HasSubstr("more than 10 elements"));
}

// An svgz of a million elements inflates to 30 MB: it is counted while it inflates and
// stops at the SVG bound with a few MiB in memory, not after its whole text is there.
TEST_F(RVXMLLoaderTest, CompressedDocumentsStopInflatingAtTheBound)
{
    if (RVTestChild::isChild()) {
        const QByteArray packed = RVTestEnvironment::readFile(qEnvironmentVariable(hostileFileVariable));
        runAndReport([&] {
            RVMessageCapture capture;
            return RVXMLLoader::inflated(packed, QStringLiteral("bomb.svgz"), RVXMLLoader::ourMaximumSVGElements)
                       .isNull() &&
                capture.count(QStringLiteral("refused: more than 100000 elements")) == 1;
        });
    }
    const QByteArray element = "<rect width=\"1\" height=\"1\"/>";
    const QByteArray plain = "<svg>" + element.repeated(1100 * 1000) + "</svg>";
    ASSERT_LT(plain.size(), RVXMLLoader::ourMaximumFileSize);
    const QString path = myTree.write(QStringLiteral("bomb.svgz"), gzipped(plain));
    RVTestChild child;
    child.start({{QString::fromLatin1(hostileFileVariable), path}});
    const QStringList report = child.waitForReport().split(QLatin1Char(' '));
    child.waitForFinished();
    ASSERT_EQ(report.size(), 3) << child.standardError().right(2000).constData();
    EXPECT_EQ(report.at(0), QStringLiteral("1"));
    // The whole text alone would be 30 MB.
    EXPECT_LT(report.at(2).toInt(), 24);

    // Ordinary data: plain text unchanged, svgz inflated, a broken stream refused by name.
    const QByteArray svg = "<svg><rect/></svg>";
    const QByteArray packed = gzipped(svg);
    const struct
    {
        const char *name;
        QByteArray data;
        QByteArray inflated;
        const char *warning;
    } rows[] = {
        {"plain", svg, svg, nullptr},
        {"svgz", packed, svg, nullptr},
        {"truncated", packed.left(packed.size() - 12), QByteArray(), "damaged gzip data"},
        {"at the bound", gzipped("<svg>" + element.repeated(9) + "</svg>"), "<svg>" + element.repeated(9) + "</svg>",
         nullptr},
        {"past the bound", gzipped("<svg>" + element.repeated(10) + "</svg>"), QByteArray(),
         "refused: more than 10 elements"},
        {"flood", gzipped(QByteArray(RVXMLLoader::ourMaximumFileSize + 1, ' ')), QByteArray(), "bytes inflated"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        RVMessageCapture capture;
        EXPECT_EQ(RVXMLLoader::inflated(row.data, QString::fromLatin1(row.name), 10), row.inflated);
        ASSERT_EQ(capture.messages().size(), row.warning ? 1 : 0);
        if (row.warning) {
            EXPECT_THAT(capture.messages().first().toStdString(),
                        ::testing::AllOf(::testing::HasSubstr(row.name), ::testing::HasSubstr(row.warning)));
        }
    }
}

TEST_F(RVXMLLoaderTest, ParseTakesBytesInTheirDeclaredEncodingAndChecksWithoutADocument)
{
    QDomDocument document;
    const QByteArray latin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><t>Gr\xfc\xdf"
                              "e</t>";
    ASSERT_TRUE(RVXMLLoader::parse(latin1, QStringLiteral("latin1"), &document));
    EXPECT_EQ(document.documentElement().text(), QStringLiteral("Grüße"));
    const QByteArray utf16 = QTextCodec::codecForName("UTF-16")->fromUnicode(QStringLiteral("<t>Grüße</t>"));
    ASSERT_TRUE(RVXMLLoader::parse(utf16, QStringLiteral("utf16"), &document));
    EXPECT_EQ(document.documentElement().text(), QStringLiteral("Grüße"));

    // Only checked: the document stays as it was, and a refusal names the source.
    RVMessageCapture capture;
    EXPECT_TRUE(RVXMLLoader::parse(QByteArray("<ok/>"), QStringLiteral("fine"), nullptr));
    EXPECT_FALSE(RVXMLLoader::parse(nested(1000), QStringLiteral("the-deep-one"), &document));
    EXPECT_EQ(document.documentElement().text(), QStringLiteral("Grüße"));
    ASSERT_EQ(capture.messages().size(), 1);
    EXPECT_THAT(capture.messages().first().toStdString(), ::testing::HasSubstr("the-deep-one"));
}

// Whatever the sizes, the first theLimit bytes, from a file and from a device of unknown size.
TEST_F(RVXMLLoaderTest, ReadAtMostGivesTheFirstBytesUpToTheLimit)
{
    const int step = 64 * 1024;
    for (const int size : {0, 1, 300, step - 1, step, step + 1, 3 * step + 17}) {
        QByteArray content(size, Qt::Uninitialized);
        for (int i = 0; i < size; ++i)
            content[i] = char('a' + i % 26);
        const QString path = myTree.write(QStringLiteral("data.bin"), content);
        for (const int limit : {0, 1, size - 1, size, size + 1, 2 * step}) {
            if (limit < 0)
                continue;
            SCOPED_TRACE(QStringLiteral("size %1, limit %2").arg(size).arg(limit).toStdString());
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(RVXMLLoader::readAtMost(&file, limit), content.left(limit));
            QProcess cat;
            cat.start(QStringLiteral("cat"), {path});
            ASSERT_TRUE(cat.waitForStarted());
            cat.closeWriteChannel();
            QByteArray piped;
            while (piped.size() < limit && cat.waitForReadyRead(10000))
                piped += RVXMLLoader::readAtMost(&cat, limit - piped.size());
            EXPECT_EQ(piped, content.left(limit));
            cat.waitForFinished();
        }
    }
}

namespace {

const char *const growthVariable = "RV_XML_LOADER_GROWTH";

// The least thread CPU milliseconds of three runs of theWork; theAsExpected stays true only
// while every run gives theExpected.
qint64 leastMilliseconds(const std::function<bool()> &theWork, bool theExpected, bool *theAsExpected)
{
    qint64 least = std::numeric_limits<qint64>::max();
    for (int run = 0; run < 3; ++run) {
        const qint64 start = rvThreadCpuMicroseconds();
        *theAsExpected = theWork() == theExpected && *theAsExpected;
        least = std::min(least, rvThreadCpuMicroseconds() - start);
    }
    return least / 1000;
}

} // namespace

// A long token (a comment, a value, a text) or an element of many attributes costs time in
// proportion to its size: twice the text, about twice the time, through every way a text
// is read in pieces or whole.
TEST_F(RVXMLLoaderTest, CostsGrowInProportionToTheText)
{
    using Door = std::function<std::function<bool()>(const QByteArray &)>;
    const Door inflate = [](const QByteArray &theData) {
        const QByteArray packed = gzipped(theData);
        return [packed] {
            return !RVXMLLoader::inflated(packed, QStringLiteral("long.svgz"), RVXMLLoader::ourMaximumSVGElements)
                        .isNull();
        };
    };
    const Door stream = [this](const QByteArray &theData) {
        const QString path = myTree.write(QStringLiteral("long-%1.xml").arg(theData.size()), theData);
        return [path] { return streamed(path) != QStringList {QStringLiteral("refused")}; };
    };
    const Door load = [this](const QByteArray &theData) {
        const QString path = myTree.write(QStringLiteral("long-%1.xml").arg(theData.size()), theData);
        return [path] { return loaded(path) != QStringList {QStringLiteral("refused")}; };
    };
    const int mebibyte = 1024 * 1024;
    const struct
    {
        const char *name;
        Door door;
        std::function<QByteArray(int)> content;
        int size;
        bool loads;
    } rows[] = {
        {"svgz comment", inflate, [](int n) { return "<svg><!--" + QByteArray(n, 'x') + "--></svg>"; }, 2 * mebibyte,
         true},
        {"svgz value", inflate, [](int n) { return "<svg a=\"" + QByteArray(n, 'x') + "\"/>"; }, 2 * mebibyte, true},
        {"svgz text", inflate, [](int n) { return "<svg>" + QByteArray(n, 'x') + "</svg>"; }, 2 * mebibyte, true},
        {"stream comment", stream, [](int n) { return "<r><!--" + QByteArray(n, 'x') + "--></r>"; }, 4 * mebibyte,
         true},
        {"stream value", stream, [](int n) { return "<r><a v='" + QByteArray(n, 'x') + "'/></r>"; }, 4 * mebibyte,
         true},
        {"load attributes", load, [](int n) { return "<r" + attributes(n) + "/>"; }, 25000, false},
        {"stream attributes", stream, [](int n) { return "<r" + attributes(n) + "/>"; }, 25000, false},
    };
    if (RVTestChild::isChild()) {
        for (const auto &row : rows) {
            if (qEnvironmentVariable(growthVariable) != QLatin1String(row.name))
                continue;
            const std::function<bool()> once = row.door(row.content(row.size));
            const std::function<bool()> twice = row.door(row.content(2 * row.size));
            RVMessageCapture quiet;
            bool asExpected = true;
            const qint64 small = leastMilliseconds(once, row.loads, &asExpected);
            const qint64 large = leastMilliseconds(twice, row.loads, &asExpected);
            RVTestChild::report(QStringLiteral("%1 %2 %3").arg(small).arg(large).arg(int(asExpected)));
        }
        return;
    }
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        RVTestChild child;
        child.start({{QString::fromLatin1(growthVariable), QString::fromLatin1(row.name)}});
        const QStringList report = child.waitForReport(120000).split(QLatin1Char(' '));
        child.waitForFinished();
        ASSERT_EQ(report.size(), 3) << child.standardError().right(2000).constData();
        const qint64 small = report.at(0).toLongLong();
        const qint64 large = report.at(1).toLongLong();
        // Quadratic work takes four times as long; a few milliseconds are noise.
        EXPECT_LT(large, 3 * small + 20) << small << " ms, then " << large << " ms";
        EXPECT_EQ(report.at(2), QStringLiteral("1"));
    }
}

// An element may have up to the bound of attributes, whichever way it is read; one more is
// refused with a warning that names the bound.
TEST_F(RVXMLLoaderTest, AttributesOfOneElementUpToTheBound)
{
    const int bound = RVXMLLoader::ourMaximumAttributes;
    const auto document = [](int theCount, char theQuote) {
        return "<svg><g" + attributes(theCount, theQuote) + "><rect/></g></svg>";
    };
    const auto readers = [this](const QByteArray &theData) {
        QDomDocument document;
        const QString path = myTree.write(QStringLiteral("many.svg"), theData);
        return QVector<bool> {
            RVXMLLoader::parse(theData, QStringLiteral("many.svg"), &document),
            RVXMLLoader::parse(QString::fromUtf8(theData), QStringLiteral("many.svg"), nullptr),
            !RVXMLLoader::loadDocument(QFileInfo(path)).isNull(),
            streamed(path) != QStringList {QStringLiteral("refused")},
            !RVXMLLoader::inflated(gzipped(theData), QStringLiteral("many.svgz"), RVXMLLoader::ourMaximumSVGElements)
                 .isNull(),
        };
    };
    for (const char quote : {'\'', '"'}) {
        SCOPED_TRACE(quote);
        RVMessageCapture capture;
        EXPECT_EQ(readers(document(bound, quote)), QVector<bool>(5, true));
        EXPECT_EQ(capture.messages(), QStringList());
        EXPECT_EQ(readers(document(bound + 1, quote)), QVector<bool>(5, false));
        EXPECT_EQ(capture.count(QStringLiteral("refused: more than %1 attributes in one element").arg(bound)), 5)
            << capture.messages().join(QLatin1Char('\n')).toStdString();
    }
    // Equals signs in values, comments and texts are no attributes.
    const QByteArray equals = QByteArray(2 * bound, '=');
    RVMessageCapture capture;
    QDomDocument read;
    EXPECT_TRUE(RVXMLLoader::parse("<r a='" + equals + "'><!--" + equals + "-->" + equals + "<![CDATA[" + equals +
                                       "]]><?p " + equals + "?></r>",
                                   QStringLiteral("equals"), &read));
    // Nor are those of many small elements an entity holds, each counted on its own.
    EXPECT_TRUE(RVXMLLoader::parse("<!DOCTYPE r [<!ENTITY many \"" + QByteArray("<a x='1' y='2=3'/>").repeated(bound) +
                                       "\"><!ENTITY url 'http://x/?" + equals + "'>]><r>&many;&url;</r>",
                                   QStringLiteral("many"), &read));
    EXPECT_EQ(read.documentElement().elementsByTagName(QStringLiteral("a")).size(), bound);
    EXPECT_EQ(capture.messages(), QStringList());
}

// Text and bytes given to the loader keep the bound of a file, and a file is read only up to it.
TEST_F(RVXMLLoaderTest, TextsAndFilesPastTheByteBoundAreRefused)
{
    const int bound = int(RVXMLLoader::ourMaximumFileSize);
    const auto document = [](int theSize) { return "<r a='" + QByteArray(theSize - 9, 'x') + "'/>"; };
    const QByteArray atBound = document(bound);
    const QByteArray past = document(bound + 1);
    ASSERT_EQ(atBound.size(), bound);
    RVMessageCapture capture;
    EXPECT_TRUE(RVXMLLoader::parse(atBound, QStringLiteral("at-bound"), nullptr));
    EXPECT_TRUE(RVXMLLoader::parse(QString::fromLatin1(atBound), QStringLiteral("at-bound"), nullptr));
    EXPECT_EQ(capture.messages(), QStringList());
    EXPECT_FALSE(RVXMLLoader::parse(past, QStringLiteral("past-bound"), nullptr));
    QDomDocument read;
    EXPECT_FALSE(RVXMLLoader::parse(QString::fromLatin1(past), QStringLiteral("past-bound"), &read));
    EXPECT_EQ(capture.count(QStringLiteral("past-bound")), 2);
    EXPECT_EQ(capture.count(QStringLiteral("refused: more than %1 bytes").arg(bound)), 2)
        << capture.messages().join(QLatin1Char('\n')).toStdString();

    const QString atBoundPath = myTree.write(QStringLiteral("at-bound.svg"), atBound);
    EXPECT_TRUE(RVXMLLoader::readFile(QFileInfo(atBoundPath)) == atBound);
    EXPECT_TRUE(RVXMLLoader::readFile(QFileInfo(myTree.write(QStringLiteral("past.svg"), past))).isNull());
    EXPECT_TRUE(RVXMLLoader::readFile(QFileInfo(myTree.path(QStringLiteral("missing.svg")))).isNull());
    const QString fifo = myTree.path(QStringLiteral("fifo.svg"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_TRUE(RVXMLLoader::readFile(QFileInfo(fifo)).isNull());
    EXPECT_EQ(capture.count(QStringLiteral("past.svg")), 1);
    EXPECT_EQ(capture.count(QStringLiteral("missing.svg")), 1);
    EXPECT_EQ(capture.count(QStringLiteral("fifo.svg")), 1);
}

// A file is read in the encoding its declaration names, whole and as a stream; a stored file
// whose bytes are not valid in it is refused instead of read with replacement characters.
TEST_F(RVXMLLoaderTest, FilesAreReadInTheirDeclaredEncoding)
{
    const struct
    {
        const char *name;
        QByteArray content;
        QString text;
        bool storedLoads;
    } rows[] = {
        {"latin1.xml", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r><n>M\xfcller</n></r>",
         QStringLiteral("Müller"), true},
        {"quoted.xml", "<?xml version='1.0' encoding='latin1' ?>\n<r><n>M\xe4ller</n></r>", QStringLiteral("Mäller"),
         true},
        {"cp1252.xml", "<?xml version=\"1.0\" encoding=\"windows-1252\"?><r><n>\x80 M\xfcller</n></r>",
         QStringLiteral("€ Müller"), true},
        {"utf8.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><r><n>M\xc3\xbcller</n></r>", QStringLiteral("Müller"),
         true},
        {"undeclared.xml", "<r><n>M\xc3\xbcller</n></r>", QStringLiteral("Müller"), true},
        {"far.xml", atPieceBoundary("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r><n>", "M\xfcller</n></r>", 1),
         QStringLiteral("Müller"), true},
        {"not-utf8.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><r><n>M\xfcller</n></r>",
         QStringLiteral("M\ufffdller"), false},
        {"undeclared-latin1.xml", "<r><n>M\xfcller</n></r>", QStringLiteral("M\ufffdller"), false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = myTree.write(QString::fromLatin1(row.name), row.content);
        RVMessageCapture capture;
        const QStringList whole = loaded(path);
        ASSERT_FALSE(whole.isEmpty());
        EXPECT_TRUE(whole.last().endsWith(row.text)) << whole.last().toStdString();
        EXPECT_EQ(streamed(path), whole);
        QDomDocument stored;
        EXPECT_EQ(RVXMLLoader::loadStoredDocument(QFileInfo(path), &stored), row.storedLoads);
        if (row.storedLoads) {
            EXPECT_TRUE(stored.documentElement().text().endsWith(row.text));
        } else {
            EXPECT_TRUE(stored.isNull());
        }
    }
}
