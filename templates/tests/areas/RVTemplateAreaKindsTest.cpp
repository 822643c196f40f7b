/*
 * Runs areas of many kinds through reading, canonical writing, mirroring, list copying and
 * destruction. A table pairs input elements with their expected output, and most tests draw on it:
 * the round trip directly, the mirroring and lifetime tests through a list built in table order,
 * and the last test as raw material for mangling. SVG images are shared between areas and kept by
 * a registry, so the lifetime test deletes their users in different orders and then looks the
 * image up again. The final test is about surviving odd input within a time limit and checks
 * hardly any values.
 */
#include "core/config/RVXMLLoader.h"
#include "templates/areas/RVTemplateAreaDefinitionList.h"
#include "templates/model/RVTemplate.h"
#include "templates/tests/areas/RVAreaKindsFixture.h"
#include "testsupport/RVCpuTimer.h"
#include "testsupport/RVFuzzMutation.h"
#include "testsupport/RVMessageCapture.h"
#include "xml/svg/RVSVGImage.h"
#include "xml/svg/RVSVGImageRegistry.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {
// Has to match the width and height of the layout that readOne() wraps around an element, or the
// written edges would differ from those read.
const QSizeF PAGE(1000, 500);
// The lines an area writes for an untouched border and shadow. The leading blank marks the depth
// below the area element. It must be defined before the table, whose strings are put together from
// it during initialization, in order of definition.
const QString DECORATION = QStringLiteral(
    " <border color=\"#000000\" enabled=\"0\" width=\"-1\">\n"
    " <shadow angle=\"135\" blur=\"5\" distance=\"50\" enabled=\"0\" intensity=\"128\" shadowWidthInMM=\"4\">\n");
// Leading attributes of a written text area. The canonical form sorts by character code, so
// capitals come first, and "backgroundColor" here is a different attribute from the
// "backgroundcolor" that follows it in one of the fixtures.
const char FORMAT[] = R"(Alignment="1" IndentMargin="50" VerticalIndentMargin="50" alpha="1" backgroundColor="0")";

// One element of each kind in the template formats' vocabulary, on a page of 1000 × 500, and the
// canonical form it is written back in ("$PHOTO" stands for the URL of a real photo).
const struct
{
    // Spelled as loosely as files may be: decimal commas as in "1,5", enum words in lower case,
    // blanks around names, tags such as freetextarea or calendararea. The golden text shows the
    // one spelling written for them, here "1.5", "TRI_TRUE", "maske", textarea and
    // calendariumarea.
    const char *myElement;
    // Attributes are in sorted order and defaults are spelled out. Image positions are rounded
    // half up, so -10.5 becomes -10 and 20.4 becomes 20.
    QString myGolden;
} GOLDENS[] = {
    {R"(<imagearea left="100" top="50" right="600" bottom="300" creationRule="2"><image fileName="$PHOTO" )"
     R"(zoomFactor="1,5" left="-10.5" top="20.4" useABK="tri_true" fading=" maske "/></imagearea>)",
     R"(<imagearea alpha="1" bottom="300" creationRule="2" left="100" resizable="1" right="600" rotation="0" top="50">
)" + DECORATION +
         R"( <image fading="maske" fileName="$PHOTO" left="-10" top="20" useABK="TRI_TRUE" zoomFactor="1.5">
)"},
    {R"(<imagebackgroundarea left="0" top="0" right="1000" bottom="500"/>)",
     R"(<imagebackgroundarea alpha="1" backgroundPosition="1" bottom="500" left="0" resizable="1" right="1000" rotation="0" top="0">
)" + DECORATION},
    // Without a recorded scale the 20 points of an older template become 22.
    {R"(<textarea left="10" top="10" right="210" bottom="60" font="Arial,20,-1,5,50,0,0,0,0,0" )"
     R"(defaulttext="&lt;p style=&quot;font-size:20pt&quot;&gt;Hallo&lt;/p&gt;"/>)",
     QStringLiteral(R"(<textarea %1 bottom="60" defaulttext="<p style="font-size:22pt">Hallo</p>" )"
                    R"(font="Arial,20,-1,5,50,0,0,0,0,0" foregroundColor="0" left="10" resizable="1" right="210" )"
                    R"(rotation="0" textFormatChanges="" top="10" vkh34fontsize="2.36">
)")
             .arg(QLatin1String(FORMAT)) +
         DECORATION},
    {R"(<freetextarea left="10" top="10" right="210" bottom="60" vkh34fontsize="2.36" backgroundcolor="#FF0000" )"
     R"(font="Arial,20,-1,5,50,0,0,0,0,0" defaulttext="&lt;p style=&quot;font-size: 20pt&quot;&gt;Hallo&lt;/p&gt;" )"
     R"(textFormatChanges="text_format_change_bold, TEXT_FORMAT_CHANGE_ITALIC"/>)",
     QStringLiteral(
         R"(<textarea %1 backgroundcolor="#ff0000" bottom="60" defaulttext="<p style="font-size: 20pt">Hallo</p>" )"
         R"(font="Arial,20,-1,5,50,0,0,0,0,0" foregroundColor="0" left="10" resizable="1" right="210" )"
         R"(rotation="0" textFormatChanges="TEXT_FORMAT_CHANGE_BOLD,TEXT_FORMAT_CHANGE_ITALIC" top="10" vkh34fontsize="2.36">
)")
             .arg(QLatin1String(FORMAT)) +
         DECORATION},
    // The decoration stands before the image, as every area writes it.
    {R"(<svgarea left="0" top="0" right="500" bottom="500" cssSheet="rot"><border width="2" enabled="1"/>)"
     R"(<svg_image fileName="categories/motive/stern.svg"><cssSheetTitleIdMap DefaultCssSheetTitle="Rot">)"
     R"(<entry key="Rot" value="rot"/></cssSheetTitleIdMap></svg_image></svgarea>)",
     R"(<svgarea alpha="1" bottom="500" cssSheet="rot" customCssSheet="" left="0" resizable="1" right="500" rotation="0" top="0">
 <border color="#000000" enabled="1" width="2">
 <shadow angle="135" blur="5" distance="50" enabled="0" intensity="128" shadowWidthInMM="4">
 <svg_image fileName="categories/motive/stern.svg">
  <cssSheetTitleIdMap CustomCssSheet="" DefaultCssSheetTitle="Rot" StandardSheet="">
   <entry key="Rot" value="rot">
)"},
    {R"(<svgarea left="0" top="0" right="500" bottom="500"><SVG_IMAGE_CALENDAR><svgDocument>)"
     R"(&lt;svg xmlns="http://www.w3.org/2000/svg"&gt;&lt;g/&gt;&lt;/svg&gt;</svgDocument></SVG_IMAGE_CALENDAR></svgarea>)",
     R"(<svgarea alpha="1" bottom="500" cssSheet="" customCssSheet="" left="0" resizable="1" right="500" rotation="0" top="0">
)" + DECORATION +
         R"( <svg_image_calendar>
  <cssSheetTitleIdMap CustomCssSheet="" DefaultCssSheetTitle="" StandardSheet="">
  <svgDocument> = <svg xmlns="http://www.w3.org/2000/svg">
 <g/>
</svg>

)"},
    {R"(<calendararea left="0" top="250" right="1000" bottom="500" font="Serif" fontsize_percentage="120" )"
     R"(colorschema="Rot" layoutschema="Monat" offsetmonth="2"/>)",
     R"(<calendariumarea alpha="1" bottom="500" colorschema="Rot" font="Serif" fontsize_percentage="120" layoutschema="Monat" left="0" offsetmonth="2" resizable="1" right="1000" rotation="0" show_holiday="1" top="250">
)" + DECORATION},
    {R"(<clipartarea left="1" top="2" right="3" bottom="4" uniqueName=" stern "/>)",
     R"(<clipartarea alpha="1" bottom="4" left="1" resizable="1" right="3" rotation="0" top="2" uniqueName="stern">
)" + DECORATION},
    {R"(<clipartarea left="1" top="2" right="3" bottom="4"/>)",
     R"(<clipartarea alpha="1" bottom="4" left="1" resizable="1" right="3" rotation="0" top="2" uniqueName="">
)" + DECORATION},
    {R"(<dummyarea left="1" top="2" right="3" bottom="4" align="left"/>)",
     R"(<dummyarea alpha="1" bottom="4" left="1" resizable="1" right="3" rotation="0" top="2">
)" + DECORATION},
    // A map read from a template is an empty map: no settings, no tracks.
    {R"(<locrmaparea left="1" top="2" right="3" bottom="4" latitude="52.5" longitude="13.4" zoom="9"><gpxtrack/></locrmaparea>)",
     R"(<locrmaparea alpha="1" bottom="4" left="1" resizable="1" right="3" rotation="0" top="2">
)" + DECORATION},
    {R"(<locrmapbackgroundarea left="0" top="0" right="1000" bottom="500" backgroundPosition="4" latitude="52.5" )"
     R"(longitude="13.25" style="7" zoom="9"/>)",
     R"(<locrmapbackgroundarea alpha="1" backgroundPosition="4" bottom="500" latitude="52.5" left="0" longitude="13.25" preview-map-url="" print-map-url="" resizable="1" right="1000" rotation="0" style="7" top="0" zoom="9">
)" + DECORATION +
         R"( <gpxtrack>
)"},
    // No video: no "video" attribute.
    {R"(<qrcodearea left="1" top="2" right="3" bottom="4"><image fileName="$PHOTO"/></qrcodearea>)",
     R"(<qrcodearea alpha="1" bottom="4" left="1" resizable="1" right="3" rotation="0" top="2">
)" + DECORATION +
         R"( <image fileName="$PHOTO" left="0" top="0" useABK="TRI_UNDEFINED" zoomFactor="1">
)"},
};

class RVTemplateAreaKindsTest : public RVAreaKindsFixture
{
protected:
    // Gives null when nothing was read, so a caller has to test the result before using it. The
    // count is checked with EXPECT because ASSERT cannot be used in a function that returns a
    // value.
    std::unique_ptr<RVTemplateAreaDefinition> readOne(const QString &theElement)
    {
        auto areas =
            readAll(withPhoto(QStringLiteral("<layout width=\"1000\" height=\"500\">%1</layout>").arg(theElement)));
        EXPECT_EQ(areas.size(), 1u);
        // Moves the area out of the vector; the caller becomes its owner.
        return areas.empty() ? nullptr : std::move(areas[0]);
    }

    QString canonicalWritten(const RVTemplateAreaDefinition &theArea) const
    {
        // The photo's real URL is put back to its placeholder, so the golden texts need not know
        // where the photo lies.
        return RVAreaElements::canonical(RVAreaElements::written(theArea, PAGE))
            .replace(photoUrl(), QStringLiteral("$PHOTO"));
    }

    static QString documentText(const RVTemplateAreaDefinition &theArea)
    {
        // The raw text without added whitespace or sorting, for comparing two written areas
        // directly.
        return RVAreaElements::written(theArea, PAGE).ownerDocument().toString(-1);
    }

    /// One area of each kind, read from the golden fixtures.
    RVTemplateAreaDefinitionList allKinds()
    {
        RVTemplateAreaDefinitionList list;
        // The list has the order of the table, and tests address areas by index, so a new fixture
        // placed before the SVG file moves the position used further down.
        for (const auto &golden : GOLDENS)
            list.append(readOne(QString::fromUtf8(golden.myElement)).release());
        return list;
    }
};
} // namespace

TEST_F(RVTemplateAreaKindsTest, GoldenRoundTrips)
{
    for (const auto &golden : GOLDENS) {
        // Names the element in failure messages, which otherwise would not tell the fixtures
        // apart.
        SCOPED_TRACE(golden.myElement);
        const auto area = readOne(QString::fromUtf8(golden.myElement));
        // Stops here on a failed read, since the next line dereferences the pointer.
        ASSERT_TRUE(area);
        EXPECT_EQ(canonicalWritten(*area), golden.myGolden);

        // What was written reads back to an area that writes the same bytes again.
        const QDomElement first = RVAreaElements::written(*area, PAGE);
        // The second generation is read from the element just written. It is compared twice: as
        // raw text with the first area, and in canonical form with the golden text, so that a
        // shared deviation of both would show as well.
        const auto back = RVAreaElements::read(first, PAGE);
        ASSERT_TRUE(back);
        EXPECT_EQ(documentText(*back), documentText(*area));
        EXPECT_EQ(canonicalWritten(*back), golden.myGolden);
    }
}

// Only the rectangle is mirrored; every kind keeps its own fields, the photo its position inside
// the area. A background area is never mirrored.
TEST_F(RVTemplateAreaKindsTest, MirroredClonesKeepTheirOwnFields)
{
    RVTemplateAreaDefinitionList areas = allKinds();
    // A turned area as well, so that the rules that negate the rotation show.
    auto turned = readOne(QStringLiteral(
        R"(<imagearea left="100" top="50" right="300" bottom="150" rotation="30"><image fileName="$PHOTO" left="3.25"/></imagearea>)"));
    areas.append(turned.release());
    // The table has background areas for images and maps but no plain one, and the plain one is
    // the exception tested below.
    areas.append(readOne(QStringLiteral(R"(<backgroundarea left="1" top="2" right="30" bottom="40"/>)")).release());
    for (const RVTemplateMirrorRule rule : {MIRROR_X_AXIS, MIRROR_BOTH, MIRROR_BOTH_NO_ROTATE}) {
        // Mirrors through the list's copying constructor, which keeps the order; the index pairs
        // source and clone.
        const RVTemplateAreaDefinitionList mirrored(areas, rule);
        ASSERT_EQ(mirrored.size(), areas.size());
        for (int i = 0; i < areas.size(); ++i) {
            const RVTemplateAreaDefinition &source = *areas.at(i);
            const RVTemplateAreaDefinition &clone = *mirrored.at(i);
            SCOPED_TRACE(QStringLiteral("%1 rule %2").arg(source.type().encode()).arg(rule).toStdString());
            EXPECT_EQ(clone.type(), source.type());
            // Compares the written fields apart from the rectangle, so a field forgotten by a
            // kind's copying code turns up here, provided that it is written.
            EXPECT_EQ(RVAreaElements::withoutRectangle(clone, PAGE), RVAreaElements::withoutRectangle(source, PAGE));
            // For the plain background area the rectangle stays put and the whole object equals
            // its source.
            if (source.type() == RVAreaType(BACKGROUNDAREA)) {
                EXPECT_EQ(clone.rotatedRect(), source.rotatedRect());
                EXPECT_TRUE(static_cast<const RVTemplateAreaDefinitionBackground &>(clone) ==
                            static_cast<const RVTemplateAreaDefinitionBackground &>(source));
            } else {
                EXPECT_EQ(clone.rotatedRect(), RVRotatedRect(source.rotatedRect(), rule));
            }
            // A QR code area is not of the abstract image type, yet it is handled through the same
            // photo base class, so it has to be named separately.
            if (source.isType(RVAreaType(ABSTRACTIMAGEAREA)) || source.type() == RVAreaType(QRCODEAREA)) {
                // The position is compared in memory because the written form is rounded: the
                // turned area's 3.25 would show as 3 and hide a small shift.
                EXPECT_EQ(static_cast<const RVTemplateAreaDefinitionFotoAbstract &>(clone).imageTopLeft(),
                          static_cast<const RVTemplateAreaDefinitionFotoAbstract &>(source).imageTopLeft());
            }
        }
    }
}

// Lists of every kind are copied, mirrored, assigned and destroyed; templates whose clones share
// one SVG image die in every order, and the image stays with its registry.
TEST_F(RVTemplateAreaKindsTest, MixedListsAndSharedImagesDieCleanly)
{
    RVTemplateAreaDefinitionList list = allKinds();
    {
        RVTemplateAreaDefinitionList copy(list);
        // The third argument is the creation rule given to the copies; the first fixture has 2,
        // and its copy reports 7 below.
        RVTemplateAreaDefinitionList mirrored(list, MIRROR_BOTH, 7);
        copy = mirrored;
        // Self-assignment must not free the areas before they are copied.
        copy = copy;
        // Emptying the source of the assignment shows that the copy has areas of its own; reading
        // them afterwards would otherwise touch deleted objects.
        mirrored.clear();
        EXPECT_EQ(copy.size(), list.size());
        EXPECT_EQ(copy.at(0)->creationRule(), 7);
    }
    // The fifth fixture is the SVG file.
    ASSERT_EQ(list.at(4)->type(), RVAreaType(SVGAREA));
    // Only a plain pointer is held here. It stays usable below because the registry keeps the
    // image, not the areas.
    RVSVGImageAbstract *image = static_cast<RVTemplateAreaDefinitionSVG *>(list.at(4))->svg();
    ASSERT_NE(image, nullptr);

    // Every order of deleting a template, its mirrored copy and the copy of that.
    int order[3] = {0, 1, 2};
    do {
        RVTemplate *original = new RVTemplate;
        // The same list is given to a new template in each round and is still used after the
        // templates are gone, so deleting a template must not take the list's areas with it.
        original->setAreaDefinitions(list);
        // The third entry starts as null because it is copied from the second, which does not
        // exist until this array is initialized.
        RVTemplate *templates[3] = {original, new RVTemplate(original, MIRROR_Y_AXIS), nullptr};
        templates[2] = new RVTemplate(templates[1], MIRROR_NONE);
        for (RVTemplate *each : templates)
            EXPECT_EQ(static_cast<RVTemplateAreaDefinitionSVG *>(each->areaDefinitions().at(4))->svg(), image);
        // Each index occurs once in a permutation, so each template is deleted exactly once.
        for (const int index : order)
            delete templates[index];
    } while (std::next_permutation(order, order + 3));
    // Removes the last areas of this test that used the image; the next line then reads it through
    // the pointer kept above.
    list.clear();
    EXPECT_TRUE(image->isValid());
    // Built from the same file and sheets as the kept image, so that the registry finds it equal.
    // The test hands the object over and does not touch it again.
    RVSVGImage *equal =
        new RVSVGImage(QFileInfo(contentPath(QString::fromLatin1(ourMotif))), image->cssSheets(), false);
    // Getting the old pointer back shows that the entry outlived its areas and was not replaced by
    // the new object.
    EXPECT_EQ(RVSVGImageRegistry::instance()->findOrInsert(equal), image);
}

namespace {
/// Reads every area of theLayout, writes, mirrors and compares it; what must never crash.
void exercise(const QDomElement &theLayout)
{
    // A missing or unreadable size becomes 0, so areas are also read against an empty page.
    const QSizeF size(theLayout.attribute(QStringLiteral("width")).toDouble(),
                      theLayout.attribute(QStringLiteral("height")).toDouble());
    RVTemplateAreaDefinitionList list;
    for (QDomElement e = theLayout.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        if (auto area = RVAreaElements::read(e, size))
            list.append(area.release());
    const RVTemplateAreaDefinitionList mirrored(list, MIRROR_BOTH);
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("template"));
    // Written at an ordinary page size first and then at the layout's own, which may be huge or
    // zero; both go below the same root, as the text is not compared.
    mirrored.buildXML(root, QSize(1000, 500));
    list.buildXML(root, size.toSize());
    // The mirrored list may be empty, and value() then yields a default where at() would need a
    // valid index.
    list.findIndex(mirrored.value(0));
    list.isCrazy();
}
} // namespace

// Outside numbers of any size, NaN-like reals, huge values, unknown children and deep nesting read
// to some area in bounded time, and the half-up rounding stays defined.
TEST_F(RVTemplateAreaKindsTest, OutsideValuesReadToSomeArea)
{
    // Collects the messages that the odd values cause and lives until the end of the test.
    RVMessageCapture quiet;
    RVCpuTimer timer;
    timer.start();
    // Chosen around the limits of the number types: 2147483648 is one above the largest 32-bit int
    // and -2147483649 one below the smallest. "1,5e308" is close to the largest double and has a
    // decimal comma; the rest are not finite, not decimal, empty or far too long.
    const char *const numbers[] = {
        "1e300", "-1e300", "nan", "-inf", "2147483648", "-2147483649", "99999999999999999999", "0x10", "", "1,5e308"};
    for (const char *number : numbers) {
        const QString n = QString::fromLatin1(number);
        // The rectangle runs from 0 to 2^31 - 1 on a page of 1, so that writing scales it beyond any int.
        const QString layout = withPhoto(
            QStringLiteral(
                R"(<layout width="1" height="1"><imagearea left="0" top="0" right="2147483647" bottom="%1" rotation="%1">)"
                R"(<image fileName="$PHOTO" zoomFactor="%1" left="%1" top="%1" useABK="%1"/></imagearea>)"
                R"(<textarea right="%1" vkh34fontsize="%1" defaulttext="font-size:999pt" textFormatChanges="%1"/>)"
                R"(<imagebackgroundarea backgroundPosition="%1"/><calendararea fontsize_percentage="%1" offsetmonth="%1"/>)"
                R"(<locrmapbackgroundarea latitude="%1" zoom="%1"/><backgroundarea left="%1"><templateref type="%1">x</templateref></backgroundarea>)"
                R"(</layout>)")
                .arg(n));
        QDomDocument document;
        // The document itself is well-formed and only its values are odd, so a parse failure here
        // is an error and not a case to skip.
        ASSERT_TRUE(RVXMLLoader::parse(layout, QStringLiteral("numbers"), &document)) << number;
        exercise(document.documentElement());
    }

    // A megabyte in every text the areas keep, unknown children and nesting as deep as files may go.
    const QString huge(1 << 20, QLatin1Char('x'));
    QString nested;
    // Four levels fewer than the loader's limit leave room for the layout and the area around the
    // nested elements, so the document is still accepted.
    for (int depth = 0; depth < RVXMLLoader::ourMaximumDepth - 4; ++depth)
        nested += QStringLiteral("<deep>");
    for (int depth = 0; depth < RVXMLLoader::ourMaximumDepth - 4; ++depth)
        nested += QStringLiteral("</deep>");
    // Both texts are inserted by one arg() call, so neither is searched for markers after
    // insertion.
    const QString large =
        QStringLiteral(
            R"(<layout width="1000" height="500"><imagearea fading="%1"><unknown/>%2<image fileName="%1" fading="%1"/></imagearea>)"
            R"(<textarea defaulttext="%1" backgroundcolor="%1" font="%1"/><clipartarea uniqueName="%1">%2</clipartarea>)"
            R"(<svgarea cssSheet="%1">%2</svgarea><svgarea><svg_image fileName="%1"/></svgarea><qrcodearea video="%1"/></layout>)")
            .arg(huge, nested);
    QDomDocument document;
    ASSERT_TRUE(RVXMLLoader::parse(large, QStringLiteral("large"), &document));
    exercise(document.documentElement());

    // Mangled forms of every golden fixture.
    QString all;
    // Joins the fixtures into one layout, so that a single mangled text can damage neighbouring
    // areas of different kinds.
    for (const auto &golden : GOLDENS)
        all += QString::fromUtf8(golden.myElement);
    const QByteArray source =
        withPhoto(QStringLiteral("<layout width=\"1000\" height=\"500\">%1</layout>").arg(all)).toUtf8();
    for (quint32 seed = 1; seed <= 300; ++seed) {
        QDomDocument mangled;
        // Mangled text that the loader refuses is skipped; what it accepts has to go through the
        // full exercise.
        if (RVXMLLoader::parse(rvMangled(source, seed), QStringLiteral("mangled"), &mangled))
            exercise(mangled.documentElement());
    }
    // The timer has run since the start of the test, so the limit covers the odd numbers, the
    // large texts and the mangled forms together.
    EXPECT_LT(timer.elapsed(), 30000);
}
