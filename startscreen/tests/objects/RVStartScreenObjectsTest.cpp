/*
 * Checks how start-screen objects are read from objects.xml and found by id, theme and frame, and
 * how the attributes of an element become a position, a size and a set of flags. The registry
 * tests write the file into a temporary resource folder and have the shared registry read it again
 * before each lookup. The other tests need no file: they build keys, button names and object infos
 * directly, two of them from tables of values. The flag tests also pin single bit numbers, so
 * renumbering the enum makes them fail.
 */
#include "startscreen/objects/RVStartScreenObjectInfo.h"
#include "startscreen/objects/RVStartScreenObjectRegistry.h"
#include "startscreen/tests/widgets/RVStartScreenPictures.h"
#include "startscreen/tiles/RVStartScreenTiledTabWidget.h"
#include "startscreen/widgets/RVStartScreenFotoPuncher.h"
#include "testsupport/RVFuzzMutation.h"

#include <QDomDocument>
#include <QFile>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// The document is static because the returned element is a handle into its tree. Each call
// replaces the content, so use an element before asking for the next one.
QDomElement element(const QString &theXml)
{
    static QDomDocument document;
    document.setContent(theXml);
    return document.documentElement();
}

// Covers the special cases of the reader: a repeated headline, an empty picture name, an object
// without an id, the same ids with another frame, and an element of another name that has to be
// ignored.
const QByteArray OBJECTS =
    "<objects>"
    "<object id=\"a,b\" theme=\"normal\" frame=\"\">"
    "<element name=\"headline\" value=\"first\"/>"
    "<element name=\"headline\" value=\"Fotobuch &amp; mehr\"/>"
    "<element name=\"productimage\" value=\"p1\"/>"
    "<element name=\"productimage\" value=\"\"/>"
    "<element name=\"productimage\" value=\"p2\"/>"
    "<element name=\"buttonimg1\" value=\"img/start_b\"/>"
    "</object>"
    "<object theme=\"normal\"><element name=\"headline\" value=\"no id\"/></object>"
    "<object id=\"a,b\" theme=\"normal\" frame=\"wood\"><element name=\"x\" value=\"1\"/></object>"
    "<other id=\"c\" theme=\"normal\"><element name=\"x\" value=\"2\"/></other>"
    "</objects>";

/// The objects file of a temporary resource folder, read again for each test.
class ObjectsFile : public ::testing::Test
{
protected:
    // The file must be written before update(), which reads it. The result is the same shared
    // instance on each call.
    RVStartScreenObjectRegistry *registry(const QByteArray &theContent)
    {
        myPictures.write(QStringLiteral("objects.xml"), theContent);
        RVStartScreenObjectRegistry::instance()->update();
        return RVStartScreenObjectRegistry::instance();
    }
    // Removing the file before update() empties the shared registry, so no objects leak into the
    // next test. myPictures still exists at this point, as members are destroyed after the body.
    ~ObjectsFile() override
    {
        QFile::remove(myPictures.resources() + QStringLiteral("/startscreen/objects.xml"));
        RVStartScreenObjectRegistry::instance()->update();
    }

    RVStartScreenPictures myPictures;
};

TEST_F(ObjectsFile, FindsObjectsByEveryIdAndTheCommaFallback)
{
    const RVStartScreenObjectRegistry *objects = registry(OBJECTS);
    const RVStartScreenObject *ab = objects->findObject(QStringLiteral("a,b"), QStringLiteral("normal"), QString());
    ASSERT_NE(ab, nullptr);
    // Either id of the list "a,b" leads to the very same object, not to a copy.
    EXPECT_EQ(objects->findObject(QStringLiteral("a"), QStringLiteral("normal"), QString()), ab);
    EXPECT_EQ(objects->findObject(QStringLiteral("b"), QStringLiteral("normal"), QString()), ab);
    // No object has the list "c,b", so its ids are tried singly: "c" is unknown and "b" matches.
    EXPECT_EQ(objects->findObject(QStringLiteral("c,b"), QStringLiteral("normal"), QString()), ab);
    EXPECT_EQ(objects->findObject(QStringLiteral("a"), QStringLiteral("kids"), QString()), nullptr);
    // An empty theme is no wildcard; it matches only objects without a theme.
    EXPECT_EQ(objects->findObject(QStringLiteral("a"), QString(), QString()), nullptr);
    EXPECT_EQ(objects->findObject(QStringLiteral("c"), QStringLiteral("normal"), QString()), nullptr)
        << "only \"object\" elements count";
    // The frame belongs to the key, so the same ids with "wood" give the second object and do not
    // replace the first.
    const RVStartScreenObject *wood =
        objects->findObject(QStringLiteral("b"), QStringLiteral("normal"), QStringLiteral("wood"));
    ASSERT_NE(wood, nullptr);
    EXPECT_EQ(wood->value(QStringLiteral("x")), QStringLiteral("1"));
    const RVStartScreenObject *noId =
        objects->findObject(RVStartScreenObjectKey(QString(), QStringLiteral("normal"), QString()));
    ASSERT_NE(noId, nullptr);
    EXPECT_EQ(noId->value(QStringLiteral("headline")), QStringLiteral("no id"));

    EXPECT_EQ(ab->value(QStringLiteral("headline")), QStringLiteral("Fotobuch & mehr")) << "the later element wins";
    // The empty entry between p1 and p2 is dropped.
    EXPECT_EQ(ab->productImages(), QStringList({QStringLiteral("p1"), QStringLiteral("p2")}));
    // For the repeated picture value() gives the first entry, whereas for the repeated headline
    // the last one wins.
    EXPECT_EQ(ab->value(QStringLiteral("productimage")), QStringLiteral("p1"));
    EXPECT_EQ(ab->value(QStringLiteral("buttonimg1")), QStringLiteral("img/start.png"));
    // Six elements with three different names: headline, productimage and buttonimg1.
    EXPECT_EQ(ab->keys().size(), 3);
    EXPECT_FALSE(ab->isNull());
    EXPECT_TRUE(RVStartScreenObject().isNull());
}

TEST_F(ObjectsFile, LaterObjectsOfAKeyWinAndUpdateForgets)
{
    const RVStartScreenObjectRegistry *objects =
        registry("<o><object id=\"a\"><element name=\"v\" value=\"1\"/></object>"
                 "<object id=\"a\"><element name=\"v\" value=\"2\"/></object></o>");
    // Neither object has a theme or a frame, so empty strings find them.
    ASSERT_NE(objects->findObject(QStringLiteral("a"), QString(), QString()), nullptr);
    EXPECT_EQ(objects->findObject(QStringLiteral("a"), QString(), QString())->value(QStringLiteral("v")),
              QStringLiteral("2"));
    // The pointer held in objects stays usable, as it is the shared instance, but the objects read
    // before are gone and have to be looked up again.
    registry("<o/>");
    EXPECT_EQ(objects->findObject(QStringLiteral("a"), QString(), QString()), nullptr);
}

TEST_F(ObjectsFile, MissingBrokenAndMangledFilesGiveNoCrash)
{
    QFile::remove(myPictures.resources() + QStringLiteral("/startscreen/objects.xml"));
    RVStartScreenObjectRegistry::instance()->update();
    EXPECT_EQ(
        RVStartScreenObjectRegistry::instance()->findObject(QStringLiteral("a"), QStringLiteral("normal"), QString()),
        nullptr);
    // The id "x" occurs nowhere in the content, so the result is null whatever survives of the cut
    // file.
    EXPECT_EQ(registry(OBJECTS.left(OBJECTS.size() / 2))->findObject(QStringLiteral("x"), QString(), QString()),
              nullptr);
    for (quint32 seed = 1; seed <= 200; ++seed) {
        const RVStartScreenObjectRegistry *objects = registry(rvMangled(OBJECTS, seed));
        const RVStartScreenObject *found =
            objects->findObject(QStringLiteral("a,b"), QStringLiteral("normal"), QString());
        if (found) {
            // The intact object gives two pictures. Its third picture element is empty, and damage
            // may fill it, hence the limit of three.
            EXPECT_LE(found->productImages().size(), 3) << "seed " << seed;
        }
    }
}

TEST(RVStartScreenObjectKey, EqualityOrderHashAndText)
{
    const RVStartScreenObjectKey key(QStringLiteral("a"), QStringLiteral("t"), QStringLiteral("f"));
    EXPECT_EQ(key.toString(), QStringLiteral("a@t@f"));
    EXPECT_EQ(key, RVStartScreenObjectKey(QStringLiteral("a"), QStringLiteral("t"), QStringLiteral("f")));
    // Ids are compared with their case.
    EXPECT_FALSE(key == RVStartScreenObjectKey(QStringLiteral("A"), QStringLiteral("t"), QStringLiteral("f")));
    // The theme decides before the frame: "t" sorts before "u" although the frame "f" sorts after
    // the empty one. The next check lets the frame decide, as id and theme are equal.
    EXPECT_TRUE(key < RVStartScreenObjectKey(QStringLiteral("a"), QStringLiteral("u"), QString()));
    EXPECT_TRUE(RVStartScreenObjectKey(QStringLiteral("a"), QStringLiteral("t"), QString()) < key);
    // XOR ignores the order, so keys with swapped parts share a hash and are told apart by the
    // equality check alone.
    EXPECT_EQ(key.hashProtoValue(),
              qHash(QStringLiteral("a"), 0) ^ qHash(QStringLiteral("t"), 0) ^ qHash(QStringLiteral("f"), 0));
    EXPECT_EQ(qHash(key, 7u), key.hashProtoValue() ^ 7u);
}

// The button image as written in the XML, and the file name of the whole set expected for it.
struct ButtonRow
{
    const char *value;
    const char *set;
};

class ButtonSetNames : public ::testing::TestWithParam<ButtonRow>
{
};

TEST_P(ButtonSetNames, CutAtTheLastStateSuffix)
{
    EXPECT_EQ(RVStartScreenObject::buttonSetName(QString::fromLatin1(GetParam().value)),
              QString::fromLatin1(GetParam().set));
}

// Only the last suffix is cut, so "x_a_b" keeps its "_a". In "my_bg" the rest behind the suffix
// goes too, and a bar counts as a suffix letter. A name without a suffix gets ".png" unless it has
// it already, and an empty name stays empty.
INSTANTIATE_TEST_SUITE_P(RVStartScreenObject, ButtonSetNames,
                         ::testing::Values(ButtonRow {"img/start_b", "img/start.png"}, ButtonRow {"x_a_b", "x_a.png"},
                                           ButtonRow {"my_bg", "my.png"}, ButtonRow {"x_|", "x.png"},
                                           ButtonRow {"home.png", "home.png"}, ButtonRow {"home", "home.png"},
                                           ButtonRow {"", ""}));

// The attribute text, the number expected from its start and the letters expected to remain.
struct NumberRow
{
    const char *text;
    double number;
    const char *letters;
};

class ParseFloat : public ::testing::TestWithParam<NumberRow>
{
};

TEST_P(ParseFloat, SplitsNumberAndLetters)
{
    // Starting at -1 shows that the number is written even when the text has none: "abc" must give
    // 0.
    double number = -1;
    EXPECT_EQ(RVStartScreenObjectInfo().parseFloat(QString::fromLatin1(GetParam().text), &number),
              QString::fromLatin1(GetParam().letters));
    EXPECT_DOUBLE_EQ(number, GetParam().number);
}

// A minus before the digits is a sign, one behind them is a letter. "1/2" is not worked out as a
// fraction: it gives 0 and no letters.
INSTANTIATE_TEST_SUITE_P(RVStartScreenObjectInfo, ParseFloat,
                         ::testing::Values(NumberRow {"50%C", 50, "%C"}, NumberRow {"20-", 20, "-"},
                                           NumberRow {"-20", -20, ""}, NumberRow {"1/2", 0, ""},
                                           NumberRow {"abc", 0, "abc"}, NumberRow {"", 0, ""},
                                           NumberRow {"2.5fp", 2.5, "fp"}));

TEST(RVStartScreenObjectInfo, ReadsLettersRatioAndScale)
{
    QLabel widget(QStringLiteral("Text"));
    using Info = RVStartScreenObjectInfo;
    const Info info(element(QStringLiteral("<label xpos=\"50%C\" ypos=\"10b\" width=\"20-\" height=\"1/2\" "
                                           "KeepAspectRatio=\"false\" Scale=\"FillIn\"/>")),
                    &widget);
    // The letters are cut off before the numbers are used, and the height "1/2" reads as 0.
    EXPECT_EQ(info.rect(), QRectF(50, 10, 20, 0));
    EXPECT_EQ(info.alignment(), Info::Alignment(Info::XPercent | Info::XCenter | Info::YFromBottom | Info::WidthMinus));
    EXPECT_EQ(quint32(Info::XPercent), 1u << 10);
    EXPECT_EQ(quint32(Info::WidthMinus), 1u << 20);
    // The word "false" does not switch the aspect ratio off; the "0" further down does.
    EXPECT_TRUE(info.keepAspectRatio());
    EXPECT_EQ(info.scaleType(), Info::ScaleFillIn);
    // A label without a picture takes its size hint as the image size.
    EXPECT_EQ(info.imageSize(), widget.sizeHint());

    // A small "c" is not the capital "C" above: it sets no XCenter.
    const Info letters(element(QStringLiteral("<label xpos=\"abc\" KeepAspectRatio=\"0\" Scale=\"Fix\"/>")), &widget);
    EXPECT_EQ(letters.alignment(), Info::Alignment(Info::XSequenceRight | Info::XFromCenter));
    EXPECT_EQ(quint32(letters.alignment()), (1u << 26) | (1u << 18));
    EXPECT_FALSE(letters.keepAspectRatio());
    EXPECT_EQ(letters.scaleType(), Info::ScaleFix);
    EXPECT_EQ(Info(element(QStringLiteral("<label/>")), &widget).alignment(), Info::Alignment());
    EXPECT_EQ(Info(element(QStringLiteral("<label/>")), &widget).scaleType(), Info::ScaleFit);
    // Several letters behind one number add up, here to five flags from two attributes.
    EXPECT_EQ(Info(element(QStringLiteral("<label width=\"3fm\" height=\"4X%p\"/>")), &widget).alignment(),
              Info::Alignment(Info::Scaled | Info::WidthTimesImage | Info::HeightOfWidth | Info::HeightPercent |
                              Info::HeightProportional));

    // The info takes a non-const widget, hence the cast. For this widget the image size is 0 by 0.
    const RVStartScreenFotoPuncher puncher(nullptr, QDomElement(), 0);
    EXPECT_EQ(Info(element(QStringLiteral("<frame width=\"10\"/>")), const_cast<RVStartScreenFotoPuncher *>(&puncher))
                  .imageSize(),
              QSize(0, 0));

    Info set;
    set.addAlignment(Info::SetByCode);
    // One matching flag is enough: only SetByCode was added, yet asking for it together with XLeft
    // is true.
    EXPECT_TRUE(set.hasAlignment(Info::SetByCode | Info::XLeft));
    // This is the top bit of 32, so the comparison has to be unsigned.
    EXPECT_EQ(quint32(set.alignment()), 1u << 31);
}

TEST(RVStartScreenObjectInfo, ATabWidgetWithoutWidthFillsTheLayout)
{
    // A document of its own, because element() below replaces the content of the shared one while
    // the tab widget still exists.
    QDomDocument document;
    document.setContent(QStringLiteral("<tabs/>"));
    const QDomElement empty = document.documentElement();
    RVStartScreenTiledTabWidget tabs(nullptr, &empty, 0, 1);
    using Info = RVStartScreenObjectInfo;
    const Info info(element(QStringLiteral("<tabs xpos=\"5r\" ypos=\"7B\" height=\"30\"/>")), &tabs);
    // Without a width the given 5, 7 and 30 are all ignored and the widget gets the full 100 by
    // 100.
    EXPECT_EQ(info.rect(), QRectF(0, 0, 100, 100));
    // Bit 10 is XPercent, as checked above. Exactly bits 10 to 13 are set, whatever letters the
    // attributes carry.
    EXPECT_EQ(quint32(info.alignment()), (1u << 10) | (1u << 11) | (1u << 12) | (1u << 13));
    EXPECT_EQ(info.imageSize(), tabs.sizeHint());
}

} // namespace
