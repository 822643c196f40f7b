/*
 * Checks the typed readers of RVXMLConfig and the loading of XML files by RVXMLLoader beneath
 * them. The reader tests fix when a missing, empty or unreadable value gives the caller's default
 * and when it gives zero or false, which differs between readers. The loader tests feed broken,
 * deeply nested, expanding, oversized and randomly damaged files, and expect a null root element
 * together with a message wherever a file is refused. Each file is written into the fixture's tree
 * before it is loaded, and the message capture is opened before the load it watches.
 */
#include "core/config/RVXMLConfig.h"

#include "core/config/RVDirectoryConfig.h"
#include "core/config/RVXMLLoader.h"
#include "testsupport/RVCpuTimer.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVResourceOverride.h"
#include "testsupport/RVTestEnvironment.h"

#include <QRandomGenerator>

#include <gmock/gmock.h>

namespace {

// The stray blanks, mixed case, empty values and non-numbers are deliberate, as the reader tests
// depend on them. The loader test cuts this text in half and the fuzz test damages copies of it,
// so it must stay well-formed itself.
const QByteArray SAMPLE = R"(<?xml version="1.0" encoding="UTF-8"?>
<config>
    <flags on="Yes " off="off" empty="" mac="MacOS" answer="YES" blank=" yes" nope="No"/>
    <numbers word="abc" empty="" value="42" negative="-3"/>
    <title>Orlavo</title>
    <emptyText></emptyText>
    <list><n>3</n><n>x</n><n>5</n><n></n></list>
    <element><count>12</count><bad>zz</bad><flag>true</flag><none></none></element>
</config>
)";

// Serves fixtures as the shipped resources of one test.
class RVXMLConfigTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(myResources.point(myTree.path())); }

    RVTestTree myTree;
    RVResourceOverride myResources;
};

TEST(RVXMLConfigBoolean, booleanValueTable)
{
    // Case and outer blanks are ignored, inner blanks are not, so "y e s" is false. The fallback
    // is used only for a null string: an empty but non-null one is false even with a fallback of
    // true, and so is an unknown word such as windows.
    const struct
    {
        // A QString and not a character pointer, because the table has to tell a null string from
        // an empty one.
        QString text;
        bool fallback;
        bool expected;
    } rows[] = {
        {QStringLiteral(" Yes "), false, true},
        {QStringLiteral("TRUE"), false, true},
        {QStringLiteral("1"), false, true},
        {QStringLiteral("MAC"), false, true},
        {QStringLiteral("macosx"), false, true},
        {QStringLiteral("no"), true, false},
        {QStringLiteral("False"), true, false},
        {QStringLiteral(" 0"), true, false},
        {QStringLiteral("off"), true, false},
        {QStringLiteral("y e s"), true, false},
        {QString(), true, true},
        {QString(), false, false},
        {QStringLiteral(""), true, false},
        {QStringLiteral("windows"), true, false},
    };
    for (const auto &row : rows)
        EXPECT_EQ(RVXMLConfig::booleanValue(row.text, row.fallback), row.expected) << row.text.toStdString();
}

TEST_F(RVXMLConfigTest, attributeAndElementReaders)
{
    myTree.write(QStringLiteral("sample.xml"), SAMPLE);
    const RVXMLConfig config(QStringLiteral("sample.xml"));
    ASSERT_FALSE(config.documentElement().isNull());
    const QString flags = QStringLiteral("flags");
    const QString numbers = QStringLiteral("numbers");

    EXPECT_TRUE(config.getBoolAttributeOfNode(flags, QStringLiteral("on"), false));
    EXPECT_FALSE(config.getBoolAttributeOfNode(flags, QStringLiteral("off"), true));
    EXPECT_TRUE(config.getBoolAttributeOfNode(flags, QStringLiteral("mac"), false));
    EXPECT_TRUE(config.getBoolAttributeOfNode(flags, QStringLiteral("missing"), true));
    EXPECT_TRUE(config.getBoolAttributeOfNode(QStringLiteral("nothing"), QStringLiteral("on"), true));
    // Here the default is itself a text and is judged like an attribute value: yes becomes true,
    // and whatever becomes false.
    EXPECT_TRUE(config.getBoolAttributeOfNode(flags, QStringLiteral("missing"), QStringLiteral("yes")));
    EXPECT_FALSE(config.getBoolAttributeOfNode(flags, QStringLiteral("missing"), QStringLiteral("whatever")));

    // A value that is present but no number gives 0, not the default 9. The default is for an
    // empty or missing attribute and for a missing element.
    EXPECT_EQ(config.getIntAttributeOfNode(numbers, QStringLiteral("word"), 9), 0);
    EXPECT_EQ(config.getIntAttributeOfNode(numbers, QStringLiteral("empty"), 9), 9);
    EXPECT_EQ(config.getIntAttributeOfNode(numbers, QStringLiteral("value"), 9), 42);
    EXPECT_EQ(config.getIntAttributeOfNode(numbers, QStringLiteral("negative"), 9), -3);
    EXPECT_EQ(config.getIntAttributeOfNode(QStringLiteral("nothing"), QStringLiteral("value"), 9), 9);

    // An empty attribute is treated like a missing one, so the caller's default is returned.
    EXPECT_EQ(config.getAttributeOfNode(flags, QStringLiteral("empty"), QStringLiteral("d")), QStringLiteral("d"));
    EXPECT_EQ(config.getAttributeOfNode(flags, QStringLiteral("empty"), QString()), QString());
    EXPECT_EQ(config.getAttributeOfNode(QStringLiteral("nothing"), QStringLiteral("x"), QStringLiteral("d")),
              QStringLiteral("d"));

    EXPECT_EQ(config.decisionAttribute(flags, QStringLiteral("answer"), RVDecisionNone), RVDecisionYes);
    EXPECT_EQ(config.decisionAttribute(flags, QStringLiteral("nope"), RVDecisionNone), RVDecisionNo);
    // Blanks are not trimmed here: " yes" does not count as yes, although booleanValue would
    // accept it.
    EXPECT_EQ(config.decisionAttribute(flags, QStringLiteral("blank"), RVDecisionNo), RVDecisionNo);
    EXPECT_EQ(config.decisionAttribute(flags, QStringLiteral("missing"), RVDecisionYes), RVDecisionYes);

    EXPECT_EQ(config.findNode(QStringLiteral("title"), QStringLiteral("d")), QStringLiteral("Orlavo"));
    EXPECT_EQ(config.findNode(QStringLiteral("emptyText"), QStringLiteral("d")), QStringLiteral("d"));
    EXPECT_EQ(config.findNode(QStringLiteral("missing"), QString()), QString());

    // These readers search below the element they are given. As with attributes, zz gives 0, while
    // the empty element none gives the default 1.
    const QDomElement element = config.findDomElement(QStringLiteral("element"));
    EXPECT_EQ(config.getIntValueOfElement(QStringLiteral("count"), element, 1), 12);
    EXPECT_EQ(config.getIntValueOfElement(QStringLiteral("bad"), element, 1), 0);
    EXPECT_EQ(config.getIntValueOfElement(QStringLiteral("none"), element, 1), 1);
    EXPECT_TRUE(config.getBoolValueOfElement(QStringLiteral("flag"), element, false));
    EXPECT_TRUE(config.getBoolValueOfElement(QStringLiteral("missing"), element, true));

    const QDomElement list = config.findDomElement(QStringLiteral("list"));
    // The texts come in document order, and the empty element keeps its place as an empty string.
    // The integer reader below drops both x and the empty entry, leaving 3 and 5.
    EXPECT_EQ(config.getValuesOfElements(QStringLiteral("n"), list),
              (QStringList {QStringLiteral("3"), QStringLiteral("x"), QStringLiteral("5"), QString()}));
    // Opened only now, so the count covers the integer reader alone.
    RVMessageCapture capture;
    EXPECT_EQ(config.getIntValuesOfElements(QStringLiteral("n"), list), (QList<int> {3, 5}));
    EXPECT_EQ(capture.count(QStringLiteral("RVXMLConfig::getIntValuesOfElements could not parse value x of element n")),
              1);
}

TEST_F(RVXMLConfigTest, malformedFileLogsLineAndColumnAndEveryReaderDefaults)
{
    const QString path = myTree.write(QStringLiteral("broken.xml"), "<config>\n  <title>x</titel>\n</config>\n");
    RVMessageCapture capture;
    const RVXMLConfig config(QStringLiteral("broken.xml"));
    // One failed load gives two messages: the parser's, with the position, and a second one that
    // names the file's path.
    ASSERT_EQ(capture.messages().size(), 2) << capture.messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_THAT(capture.messages().at(0).toStdString(),
                ::testing::MatchesRegex(".*error parsing .*broken.xml, line 2, column [0-9]+: .*"));
    EXPECT_THAT(capture.messages().at(1).toStdString(), ::testing::HasSubstr(path.toStdString()));

    // The null root is what makes all the readers below fall back to their defaults; none of them
    // may depend on a loaded document.
    EXPECT_TRUE(config.documentElement().isNull());
    EXPECT_EQ(config.findNode(QStringLiteral("title"), QStringLiteral("d")), QStringLiteral("d"));
    EXPECT_EQ(config.getIntAttributeOfNode(QStringLiteral("a"), QStringLiteral("b"), 5), 5);
    EXPECT_TRUE(config.getBoolAttributeOfNode(QStringLiteral("a"), QStringLiteral("b"), true));
    EXPECT_EQ(config.decisionAttribute(QStringLiteral("a"), QStringLiteral("b"), RVDecisionNo), RVDecisionNo);
    // A search in the null document yields a null element, which has to be accepted as a parent
    // and give an empty list.
    EXPECT_TRUE(
        config.getValuesOfElements(QStringLiteral("n"), config.findDomElement(QStringLiteral("list"))).isEmpty());
}

TEST_F(RVXMLConfigTest, reloadSeesTheNewFile)
{
    myTree.write(QStringLiteral("changing.xml"), "<c><title>one</title></c>");
    RVXMLConfig config(QStringLiteral("changing.xml"));
    EXPECT_EQ(config.findNode(QStringLiteral("title"), QString()), QStringLiteral("one"));
    myTree.write(QStringLiteral("changing.xml"), "<c><title>two</title></c>");
    // The same object must pick up the new content, without being created again.
    config.reload();
    EXPECT_EQ(config.findNode(QStringLiteral("title"), QString()), QStringLiteral("two"));
}

TEST_F(RVXMLConfigTest, loaderNamesTheFileOfEveryFailure)
{
    // Ten thousand nested elements, all closed properly. The text is well-formed, so only a limit
    // on depth can refuse it.
    QByteArray deep;
    for (int i = 0; i < 10000; ++i)
        deep += "<a>";
    for (int i = 0; i < 10000; ++i)
        deep += "</a>";
    // Each entity repeats the one before it ten times, so the short reference in the root would
    // expand to 10 to the power of 9 copies of the first text. The load has to stop with a parse
    // error before that uses up time and memory.
    const QByteArray laughs = R"(<?xml version="1.0"?>
<!DOCTYPE lolz [
 <!ENTITY lol "lolololololololololololololololololololololololololololololololololololololololol">
 <!ENTITY lol1 "&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;">
 <!ENTITY lol2 "&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;">
 <!ENTITY lol3 "&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;">
 <!ENTITY lol4 "&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;">
 <!ENTITY lol5 "&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;">
 <!ENTITY lol6 "&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;">
 <!ENTITY lol7 "&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;">
 <!ENTITY lol8 "&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;">
 <!ENTITY lol9 "&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;">
]>
<lolz>&lol9;</lolz>)";
    const struct
    {
        const char *name;
        QByteArray content;
        const char *expected;
        bool loads;
    } rows[] = {
        {"truncated.xml", SAMPLE.left(SAMPLE.size() / 2), "error parsing", false},
        {"empty.xml", QByteArray(), "error parsing", false},
        {"latin1.xml",
         "<c>\n<t>Gr\xfc\xdf"
         "e</t></c>",
         "is not UTF-8, line 2", true},
        {"deep.xml", deep, "nested deeper than", false},
        {"laughs.xml", laughs, "error parsing", false},
    };
    for (const auto &row : rows) {
        const QString path = myTree.write(QString::fromLatin1(row.name), row.content);
        RVMessageCapture capture;
        RVCpuTimer timer;
        timer.start();
        const QDomElement root = RVXMLLoader::loadDocumentElement(QFileInfo(path));
        // A generous bound, meant to catch the nested and the expanding file running away rather
        // than to measure speed.
        EXPECT_LT(timer.elapsed(), 20000) << row.name;
        EXPECT_EQ(!root.isNull(), row.loads) << row.name;
        if (row.expected) {
            // Exactly one message per file, and an ASSERT because first() below needs a list that
            // is not empty.
            ASSERT_EQ(capture.messages().size(), 1) << row.name;
            EXPECT_THAT(capture.messages().first().toStdString(), ::testing::HasSubstr(row.expected)) << row.name;
            EXPECT_THAT(capture.messages().first().toStdString(), ::testing::HasSubstr(row.name));
        }
    }

    RVMessageCapture capture;
    EXPECT_TRUE(RVXMLLoader::loadDocumentElement(QFileInfo(myTree.path(QStringLiteral("missing.xml")))).isNull());
    // value(0) gives an empty string if nothing was logged, so the expectation fails normally
    // instead of reading past the end of the list.
    EXPECT_THAT(capture.messages().value(0).toStdString(), ::testing::HasSubstr("unable to open file"));
}

TEST_F(RVXMLConfigTest, oversizedFileIsRefusedQuickly)
{
    const QString path = myTree.path(QStringLiteral("huge.xml"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // One line has 24 bytes, so a chunk has 98304, and the loop below needs 534 of them to pass 50
    // MiB.
    const QByteArray chunk = QByteArray("<item a=\"1\">text</item>\n").repeated(4096);
    file.write("<root>\n");
    while (file.size() < 50 * 1024 * 1024)
        file.write(chunk);
    // With the root closed the file is well-formed, so its size is the only reason to refuse it.
    file.write("</root>\n");
    // Closing writes out what is still buffered before the loader opens the file.
    file.close();

    RVMessageCapture capture;
    RVCpuTimer timer;
    timer.start();
    EXPECT_TRUE(RVXMLLoader::loadDocumentElement(QFileInfo(path)).isNull());
    EXPECT_LT(timer.elapsed(), 5000);
    EXPECT_EQ(capture.count(QStringLiteral("file too large")), 1);
}

// Mutated copies of a valid file: every load ends, with a document or a warning.
TEST_F(RVXMLConfigTest, fuzzedFilesNeverCrashTheLoader)
{
    // The fixed seed gives the same sequence in every run, so a failing round can be repeated.
    QRandomGenerator random(20261217);
    // The length is passed explicitly because the last of the 20 bytes is a zero, which would
    // otherwise end the text and be lost. The markup characters break the structure, the high
    // bytes the encoding.
    const QByteArray alphabet("<>/=\"'&;!?[]-x \n\xc3\xa4\xff\x00", 20);
    for (int round = 0; round < 200; ++round) {
        QByteArray data = SAMPLE;
        const int edits = 1 + int(random.bounded(8));
        // Makes one to eight edits, but stops once the data is empty, as there is no position left
        // to choose.
        for (int e = 0; e < edits && !data.isEmpty(); ++e) {
            const int at = int(random.bounded(data.size()));
            // One edit replaces a byte, removes up to 16, inserts a copy of up to 31 bytes taken
            // from the data itself, or cuts off everything from the position on.
            switch (random.bounded(4)) {
            case 0:
                data[at] = alphabet.at(int(random.bounded(alphabet.size())));
                break;
            case 1:
                data.remove(at, 1 + int(random.bounded(16)));
                break;
            case 2:
                data.insert(at, data.mid(int(random.bounded(data.size())), int(random.bounded(32))));
                break;
            default:
                data.truncate(at);
                break;
            }
        }
        const QString path = myTree.write(QStringLiteral("fuzz.xml"), data);
        RVMessageCapture capture;
        const QDomElement root = RVXMLLoader::loadDocumentElement(QFileInfo(path));
        // A damaged copy may still load, with or without a warning. Only a refusal without any
        // message is an error.
        if (root.isNull()) {
            EXPECT_GE(capture.messages().size(), 1) << "round " << round;
        }
    }
}

} // namespace
