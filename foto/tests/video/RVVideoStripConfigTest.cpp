/*
 * Checks how a video strip's frames, rotation and parameters are written to XML and read back. A
 * short clip is written first, because the reader needs a video from which to take the numbered
 * frames. The round trip compares objects, raw bytes and a stored file, the last one in a form
 * with sorted attributes. The other tests feed the reader damaged, empty, overlong and random
 * frame lists.
 */
#include "foto/video/RVVideoStripConfig.h"

#include "core/config/RVXMLLoader.h"
#include "foto/model/RVFotoKeyFileInfo.h"
#include "foto/video/RVVideo.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestEnvironment.h"
#include "testsupport/RVVideoClips.h"

#include <QDomDocument>

#include <gtest/gtest.h>
#include <random>

namespace {

RVFoto fotoAt(const QString &thePath)
{
    return RVFoto(RVFotoKeyFileInfo(thePath, RVVideoFrameDescriptor()));
}

// toXML() adds children to an element it is given, so the root has to be created and put into the
// document first.
QByteArray written(const RVVideoStripConfig &theConfig)
{
    QDomDocument document;
    QDomElement root = document.createElement("videoStrip");
    document.appendChild(root);
    theConfig.toXML(root);
    return document.toByteArray(1);
}

// Qt's DOM writes attributes in the order of its per-process hash: the stored form is
// compared with them sorted by name.
QString canonical(const QDomElement &theElement, int theDepth)
{
    QString text = QString(theDepth, QLatin1Char(' ')) + QLatin1Char('<') + theElement.tagName();
    QStringList names;
    const QDomNamedNodeMap attributes = theElement.attributes();
    for (int i = 0; i < attributes.count(); ++i)
        names.append(attributes.item(i).nodeName());
    // Sorting happens at each level of the recursion, so two trees that differ only in attribute
    // order give the same text.
    names.sort();
    for (const QString &name : names)
        text += QStringLiteral(" %1=\"%2\"").arg(name, theElement.attribute(name).toHtmlEscaped());
    // Only child elements count. An element holding nothing but text is written as an empty one,
    // so text content does not take part in the comparison.
    if (theElement.firstChildElement().isNull())
        return text + QStringLiteral("/>\n");
    text += QStringLiteral(">\n");
    // The depth is also the number of leading spaces: the root has none, its children one, their
    // children two.
    for (QDomElement child = theElement.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        text += canonical(child, theDepth + 1);
    return text + QString(theDepth, QLatin1Char(' ')) + QStringLiteral("</%1>\n").arg(theElement.tagName());
}

class RVVideoStripConfigTest : public ::testing::Test
{
protected:
    // With 50 frames the valid numbers are 0 to 49, which covers 3, 17 and 42 as well as the
    // wrapped numbers of the long lists.
    void SetUp() override
    {
        RVClipSettings settings;
        settings.frames = 50;
        ASSERT_TRUE(RVVideoClips::write(myTree.path("strip.mp4"), settings));
        myVideo = fotoAt(myTree.path("strip.mp4"));
    }

    RVVideoStripConfig read(const QByteArray &theXml) const
    {
        QDomDocument document;
        // EXPECT is needed here: a failing ASSERT returns without a value, which does not compile
        // in a function that returns a strip.
        EXPECT_TRUE(RVXMLLoader::parse(theXml, "strip", &document));
        return RVVideoStripConfig(document.documentElement(), myVideo);
    }

    RVTestTree myTree;
    RVFoto myVideo;
};

TEST_F(RVVideoStripConfigTest, RoundTripIsStableAndMatchesTheStoredForm)
{
    RVVideoStripConfig strip(RVVideo(myVideo).frames({3, 17, 42}), 90, RVVideoStripConfig::ourDefaultParameters);
    ASSERT_TRUE(strip.isValid());
    const QByteArray first = written(strip);
    QDomDocument document;
    ASSERT_TRUE(RVXMLLoader::parse(first, "strip", &document));
    const QDomElement frames = document.documentElement().firstChildElement("frames");
    EXPECT_EQ(frames.attribute("frameNumbers"), "3,17,42");
    EXPECT_EQ(frames.attribute("frameRotation"), "90");
    // Then the parameters' own element, last.
    EXPECT_FALSE(frames.nextSiblingElement().isNull());
    // Exactly two child elements are allowed, so a further one would fail here before the stored
    // form is compared.
    EXPECT_TRUE(frames.nextSiblingElement().nextSiblingElement().isNull());

    const RVVideoStripConfig back = read(first);
    EXPECT_EQ(back, strip);
    EXPECT_EQ(back.frames().frameNumbers(), QList<int>({3, 17, 42}));
    EXPECT_EQ(back.rotation(), 90);
    // Raw bytes can be compared here because both texts come from the same process and so share
    // one attribute order. The stored file comes from another process and needs canonical().
    EXPECT_EQ(written(back), first);
    EXPECT_EQ(canonical(document.documentElement(), 0).toUtf8(),
              RVTestEnvironment::readFile(QStringLiteral(RV_TEST_SOURCE_DIR "/video/videostrip.xml")));
}

TEST_F(RVVideoStripConfigTest, ReadingDropsEmptyPartsAndNeedsAVideo)
{
    // Split at the commas, "3,,17," gives "3", "", "17" and "". The empty parts are dropped rather
    // than read as frame 0, and the rotation "x" is no number and becomes 0.
    const QByteArray xml = "<videoStrip><frames frameNumbers=\"3,,17,\" frameRotation=\"x\"/></videoStrip>";
    const RVVideoStripConfig strip = read(xml);
    EXPECT_EQ(strip.frames().frameNumbers(), QList<int>({3, 17}));
    EXPECT_EQ(strip.rotation(), 0);

    QDomDocument document;
    ASSERT_TRUE(RVXMLLoader::parse(xml, "strip", &document));
    // The same XML with a still photo in place of the video gives no frames, although the numbers
    // themselves are readable.
    EXPECT_TRUE(
        RVVideoStripConfig(document.documentElement(), fotoAt(myTree.copyPhoto("Canon_40D.jpg"))).frames().isEmpty());
    EXPECT_TRUE(read("<videoStrip/>").frames().isEmpty());
}

TEST_F(RVVideoStripConfigTest, AStripWithoutFramesWritesNothing)
{
    const RVVideoStripConfig empty;
    EXPECT_FALSE(empty.isValid());
    EXPECT_EQ(empty.rotation(), 0);
    EXPECT_EQ(empty.parameters(), RVVideoStripConfig::ourDefaultParameters);
    QDomDocument document;
    QDomElement root = document.createElement("videoStrip");
    empty.toXML(root);
    // An empty strip leaves the element untouched, so not even an element for the parameters
    // appears.
    EXPECT_FALSE(root.hasChildNodes());
    // Rotation and parameters equal those of the empty strip, so the single frame alone makes the
    // two unequal.
    EXPECT_NE(RVVideoStripConfig(RVVideo(myVideo).frames({1}), 0, RVVideoStripConfig::ourDefaultParameters), empty);
}

// A frame list of up to ourMaximumFrames frames is read; a longer one is refused whole, with
// one message, and leaves the strip without frames.
TEST_F(RVVideoStripConfigTest, LongFrameListsAreRefusedWhole)
{
    const int bound = RVVideoStripConfig::ourMaximumFrames;
    const struct
    {
        int numbers;
        const char *separator;
        // The ",," row has as many empty parts between its numbers as there are gaps, nearly twice
        // the bound in all, and is still accepted: the limit applies to numbers, not to
        // separators. One number too many already gives 0 frames instead of a shortened list.
        int frames;
    } rows[] = {{bound, ",", bound}, {bound, ",,", bound}, {bound + 1, ",", 0}, {400000, ",", 0}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.numbers);
        QStringList numbers;
        // The numbers wrap after 49, so each one names a frame of the clip and the length alone
        // decides.
        for (int i = 0; i < row.numbers; ++i)
            numbers.append(QString::number(i % 50));
        // The capture has to exist before the strip is read, because the message is raised while
        // the constructor runs.
        RVMessageCapture capture;
        const RVVideoStripConfig strip =
            read("<videoStrip><frames frameNumbers=\"" + numbers.join(QLatin1String(row.separator)).toLatin1() +
                 "\"/></videoStrip>");
        EXPECT_EQ(strip.frames().size(), row.frames);
        EXPECT_EQ(capture.count(QStringLiteral("more frames than")), row.frames == 0 ? 1 : 0);
    }
}

// Frame lists from project files: random text never crashes the reader, and the frames it
// yields are the numbers it could read.
TEST_F(RVVideoStripConfigTest, RandomFrameNumbersAreReadSafely)
{
    // The fixed seed repeats the same lists on each run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 random(79);
    const QString alphabet = QStringLiteral("0123456789,,-+ x");
    // Both ends of the distribution are included, hence the size minus one.
    std::uniform_int_distribution<int> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 40);
    for (int round = 0; round < 300; ++round) {
        QString numbers;
        for (int i = length(random); i > 0; --i)
            numbers.append(alphabet.at(pick(random)));
        QDomDocument document;
        // The elements are built directly, so the random text reaches the reader without passing
        // through the XML parser.
        QDomElement root = document.createElement("videoStrip");
        QDomElement frames = document.createElement("frames");
        frames.setAttribute("frameNumbers", numbers);
        root.appendChild(frames);
        const RVVideoStripConfig strip(root, myVideo);
        // A list with n commas has at most n + 1 parts. "3,,17," has three commas, so up to four
        // frames would pass, and two are read. Unreadable parts only lower the count.
        EXPECT_LE(strip.frames().size(), numbers.count(',') + 1) << numbers.toStdString();
    }
}

} // namespace
