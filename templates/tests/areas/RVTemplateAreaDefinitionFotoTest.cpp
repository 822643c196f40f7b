/*
 * Photo areas and the kinds built on them (photo background, QR code, map) are checked for what
 * they keep when read, written, mirrored and compared. Most tests either parse an element with
 * readFoto() or construct an area from DESCRIPTION, write it for PAGE and construct a second area
 * from the result. Reading and writing must use the same page size, or the rectangles would no
 * longer match. The film strip test also needs an entry in the process-wide relationship registry,
 * which it removes itself.
 */
#include "foto/model/RVFotoKeyFileInfo.h"
#include "foto/relationships/RVFotoParentChildRelationshipRegistry.h"
#include "foto/video/RVVideo.h"
#include "templates/tests/areas/RVAreaKindsFixture.h"
#include "testsupport/RVVideoClips.h"

#include <gtest/gtest.h>

namespace {
const QSizeF PAGE(1000, 500);
// The rectangle is given in fractions of the page: on PAGE it starts at (100, 100) and measures
// 300 by 200.
const RVAreaDescription DESCRIPTION(RVRotatedRect(QRectF(0.1, 0.2, 0.3, 0.4), 0), true, RVAreaDecoration(),
                                    IMAGE_FX_NONE);

// Builds a handle from the path alone, with a default frame descriptor. Tests also pass paths
// where they have put no file, such as /a/b.jpg.
RVFoto fotoAt(const QString &thePath)
{
    return RVFoto(RVFotoKeyFileInfo(thePath, RVVideoFrameDescriptor()));
}

class RVTemplateAreaDefinitionFotoTest : public RVAreaKindsFixture
{
protected:
    // The surrounding layout has the size of PAGE, so what is read here can be written with PAGE.
    // The cast is unchecked: theElement must be one area of a photo kind. The result is null if
    // nothing was read, which a caller has to check before using it.
    std::unique_ptr<RVTemplateAreaDefinitionFotoAbstract> readFoto(const QString &theElement)
    {
        auto areas =
            readAll(withPhoto(QStringLiteral("<layout width=\"1000\" height=\"500\">%1</layout>").arg(theElement)));
        EXPECT_EQ(areas.size(), 1u);
        return std::unique_ptr<RVTemplateAreaDefinitionFotoAbstract>(
            static_cast<RVTemplateAreaDefinitionFotoAbstract *>(areas.empty() ? nullptr : areas[0].release()));
    }

    // The defaults describe one reference area, so a comparison can change a single argument and
    // show whether that property counts. The passe-partout "m", the free position, the non-empty
    // state and the creation rule 0 are fixed.
    RVTemplateAreaDefinitionFoto built(const RVFoto &theFoto, bool theUseABK = true, double theZoom = 1.5,
                                       const QPointF &theTopLeft = QPointF(-10.5, 20.4),
                                       const RVVideoStripConfig &theStrip = RVVideoStripConfig()) const
    {
        return RVTemplateAreaDefinitionFoto(DESCRIPTION, theTopLeft, theZoom, theUseABK, theFoto, QStringLiteral("m"),
                                            AREA_POSITION_ANYWHERE, false, 0, theStrip);
    }
};
} // namespace

TEST_F(RVTemplateAreaDefinitionFotoTest, PassepartoutFromTheAreaOrItsImage)
{
    // The rows show who decides the passe-partout: an image child replaces the name from the area
    // even if it has none itself, so the second row ends up empty and the third with "m2". Without
    // an image child the area's own name is used, with the blanks around it cut off.
    const struct
    {
        const char *myElement;
        const char *myPassepartout;
        const char *myImageWritten; // the "image" child written, "" for none
    } CASES[] = {
        {R"(<imagearea fading=" m1 "/>)", "m1", "<image fading=\"m1\">\n"},
        {R"(<imagearea fading="m1"><image/></imagearea>)", "", ""},
        {R"(<imagearea fading="m1"><image fading="m2" zoomFactor="3" useABK="TRI_TRUE"/></imagearea>)", "m2",
         "<image fading=\"m2\">\n"},
        {R"(<imagearea/>)", "", ""},
    };
    for (const auto &c : CASES) {
        SCOPED_TRACE(c.myElement);
        const auto area = readFoto(QString::fromLatin1(c.myElement));
        ASSERT_TRUE(area);
        // A name read from a file counts as set, even an empty one.
        EXPECT_TRUE(area->hasPassepartout());
        EXPECT_EQ(area->passepartout(), QString::fromLatin1(c.myPassepartout));
        EXPECT_EQ(area->passepartoutAsObject(), nullptr);
        // Without a file name the image keeps only its passe-partout.
        EXPECT_FALSE(area->foto().isValid());
        // The third row gives zoom 3 and TRI_TRUE in its XML, yet both values stay at their
        // defaults, because that image names no file.
        EXPECT_EQ(area->useABK(), TRI_UNDEFINED);
        EXPECT_EQ(area->imageZoomFactor(), 1);
        // An empty passe-partout leads to no image child at all. The null string used for that
        // case compares equal to the "" in the table, since QString's comparison does not tell
        // null from empty.
        const QDomElement image = RVAreaElements::written(*area, PAGE).firstChildElement(QStringLiteral("image"));
        EXPECT_EQ(image.isNull() ? QString() : RVAreaElements::canonical(image), QString::fromLatin1(c.myImageWritten));
    }
    // Null and empty strings differ here: an area built with null strings has no passe-partout,
    // while setting "" afterwards counts as having one.
    RVTemplateAreaDefinitionFoto none(RVRotatedRect(), true, RVAreaDecoration(), AREA_POSITION_ANYWHERE, IMAGE_FX_NONE,
                                      QString(), QSizeF(-1, -1), QString(), QPointF(), 1, 0);
    EXPECT_FALSE(none.hasPassepartout());
    EXPECT_EQ(none.passepartoutAsObject(), nullptr);
    none.setPassepartout(QStringLiteral(""));
    EXPECT_TRUE(none.hasPassepartout());
}

TEST_F(RVTemplateAreaDefinitionFotoTest, ReferenceIsReadOnlyThroughThePhotoModel)
{
    // Neither the case of the URL scheme nor blanks around the file name may lead to a different
    // photo, otherwise one picture would have two handles.
    const auto lower = readFoto(QStringLiteral(R"(<imagearea><image fileName="file:///a/b.jpg"/></imagearea>)"));
    const auto upper = readFoto(QStringLiteral(R"(<imagearea><image fileName=" FILE:///a/b.jpg "/></imagearea>)"));
    EXPECT_EQ(lower->foto(), fotoAt(QStringLiteral("/a/b.jpg")));
    EXPECT_EQ(upper->foto(), lower->foto());
    EXPECT_EQ(lower->foto().url().toLocalFile(), QStringLiteral("/a/b.jpg"));

    // A real photo becomes its URL and comes back as the same photo handle.
    const RVFoto photo = fotoAt(myPhoto);
    // The area holds the handle, the XML holds a file URL, and reading that URL has to give an
    // equal handle again.
    const RVTemplateAreaDefinitionFoto area = built(photo);
    EXPECT_EQ(area.foto(), photo);
    const QDomElement written = RVAreaElements::written(area, PAGE);
    EXPECT_EQ(written.firstChildElement(QStringLiteral("image")).attribute(QStringLiteral("fileName")), photoUrl());
    EXPECT_EQ(RVTemplateAreaDefinitionFoto(written, PAGE).foto(), photo);

    // The photo is dropped for an empty area or an invalid photo.
    EXPECT_FALSE(RVTemplateAreaDefinitionFoto(DESCRIPTION, QPointF(), 1, false, photo, QString(),
                                              AREA_POSITION_ANYWHERE, true, 0, RVVideoStripConfig())
                     .foto()
                     .isValid());
    EXPECT_FALSE(built(RVFoto()).foto().isValid());
}

TEST_F(RVTemplateAreaDefinitionFotoTest, AbkAndCreationRuleAreWrittenAsKeys)
{
    // The constructor takes a bool, but the area stores three states: false becomes TRI_FALSE,
    // while TRI_UNDEFINED remains for elements that say nothing.
    const RVTemplateAreaDefinitionFoto off = built(fotoAt(myPhoto), false);
    EXPECT_EQ(off.useABK(), TRI_FALSE);
    const QDomElement written = RVAreaElements::written(off, PAGE);
    EXPECT_EQ(written.firstChildElement(QStringLiteral("image")).attribute(QStringLiteral("useABK")),
              QStringLiteral("TRI_FALSE"));
    // The creation rule is written even when it is 0.
    EXPECT_EQ(written.attribute(QStringLiteral("creationRule")), QStringLiteral("0"));
    EXPECT_EQ(RVTemplateAreaDefinitionFoto(written, PAGE).useABK(), TRI_FALSE);
    // The key is read without regard to case. The file name is needed here, because an image
    // without one loses its ABK setting.
    EXPECT_EQ(
        readFoto(QStringLiteral(R"(<imagearea><image fileName="$PHOTO" useABK="tri_true"/></imagearea>)"))->useABK(),
        TRI_TRUE);
}

TEST_F(RVTemplateAreaDefinitionFotoTest, FilmStripComesThroughTheParentVideo)
{
    // Twelve frames are enough for the frame numbers 2 and 5 requested below.
    RVClipSettings settings;
    settings.frames = 12;
    settings.width = 64;
    settings.height = 48;
    ASSERT_TRUE(RVVideoClips::write(myTree.path(QStringLiteral("clip.mp4")), settings));
    const RVFoto video = fotoAt(myTree.path(QStringLiteral("clip.mp4")));
    const RVFoto still = fotoAt(myTree.copyPhoto(QStringLiteral("Canon_40D.jpg"), QStringLiteral("still.jpg")));
    const QString element =
        QStringLiteral(R"(<imagearea><image fileName="%1"><frames frameNumbers="2,5" frameRotation="90"/>)"
                       R"(</image></imagearea>)")
            .arg(still.url().toString());

    // Without a parent video the frames have nothing to come from.
    EXPECT_FALSE(readFoto(element)->videoStripConfig().isValid());

    // The still has to be known as a child of the video before the element is read, because the
    // strip is looked up during reading.
    RVFotoParentChildRelationshipRegistry *relationships = RVFotoParentChildRelationshipRegistry::instance();
    ASSERT_TRUE(relationships->addRelationship(video, still, RELATIONSHIP_ONE_TO_ONE_COPY));
    const auto area = readFoto(element);
    // The registry outlives this test, so the entry is taken out as soon as the area is read. The
    // area still has its strip afterwards, as the checks below show.
    relationships->removeRelationship(RVFotoParentChildRelationship(video, still, RELATIONSHIP_ONE_TO_ONE_COPY));
    const RVVideoStripConfig strip = area->videoStripConfig();
    // The frames belong to the parent video and not to the still that the element names.
    EXPECT_EQ(strip.frames(), RVVideo(video).frames({2, 5}));
    EXPECT_EQ(strip.rotation(), 90);
    const QDomElement frames = RVAreaElements::written(*area, PAGE)
                                   .firstChildElement(QStringLiteral("image"))
                                   .firstChildElement(QStringLiteral("frames"));
    EXPECT_EQ(frames.attribute(QStringLiteral("frameNumbers")), QStringLiteral("2,5"));

    // The film strip, like the ABK setting, takes no part in equality.
    const auto plain = readFoto(element);
    // The relationship is gone by now, so the same element yields no strip, and the two areas
    // differ in nothing but that.
    EXPECT_FALSE(plain->videoStripConfig().isValid());
    EXPECT_TRUE(*plain == *area);
}

TEST_F(RVTemplateAreaDefinitionFotoTest, EqualityComparesPlacementNotAbk)
{
    const RVFoto photo = fotoAt(myPhoto);
    const RVTemplateAreaDefinitionFoto area = built(photo);
    EXPECT_TRUE(area == built(photo, false));
    // The top left corner is compared with a tolerance: a shift of 1e-13 at -10.5 is lost in it,
    // one of 1e-9 is not.
    EXPECT_TRUE(area == built(photo, true, 1.5, QPointF(-10.5 + 1e-13, 20.4)));
    EXPECT_FALSE(area == built(photo, true, 1.5, QPointF(-10.5 + 1e-9, 20.4)));
    // The zoom factor gets no such tolerance. Doubles near 1.5 lie about 2.2e-16 apart, so 1.5 +
    // 1e-15 is a different value and must be noticed.
    EXPECT_FALSE(area == built(photo, true, 1.5 + 1e-15));
    EXPECT_FALSE(area == built(fotoAt(QStringLiteral("/a/b.jpg"))));
    // Differs from the reference area just in its passe-partout, "n" instead of "m", which is
    // enough to make the two unequal.
    RVTemplateAreaDefinitionFoto masked = built(photo);
    masked.setPassepartout(QStringLiteral("n"));
    EXPECT_FALSE(area == masked);
}

TEST_F(RVTemplateAreaDefinitionFotoTest, BackgroundPositionSurvivesMirroring)
{
    // RIGHT_OR_BOTTOM is a side, so a mirrored clone could be expected to swap it; the clone must
    // keep it as it is.
    const RVTemplateAreaDefinitionFotoBackground background(DESCRIPTION, QPointF(1, 2), 2, false, fotoAt(myPhoto),
                                                            BACKGROUND_POSITION_RIGHT_OR_BOTTOM,
                                                            AREA_POSITION_ANYWHERE);
    EXPECT_FALSE(background.hasPassepartout());
    std::unique_ptr<RVTemplateAreaDefinition> mirrored(background.clone(MIRROR_Y_AXIS));
    EXPECT_EQ(static_cast<RVTemplateAreaDefinitionFotoBackground &>(*mirrored).backgroundPosition(),
              BACKGROUND_POSITION_RIGHT_OR_BOTTOM);
    const RVTemplateAreaDefinitionFotoBackground back(RVAreaElements::written(background, PAGE), PAGE);
    EXPECT_TRUE(back == background);
    // Nothing but the background position is changed here, which shows that equality takes it into
    // account.
    EXPECT_FALSE(back ==
                 RVTemplateAreaDefinitionFotoBackground(DESCRIPTION, QPointF(1, 2), 2, false, fotoAt(myPhoto),
                                                        BACKGROUND_POSITION_BUNDLE, AREA_POSITION_ANYWHERE));
}

TEST_F(RVTemplateAreaDefinitionFotoTest, QRCodeKeepsItsVideoByPath)
{
    // No clip is written at this path in this test; the handle is made, stored and compared
    // without one.
    const RVFoto video = fotoAt(myTree.path(QStringLiteral("clip.mp4")));
    const RVTemplateAreaDefinitionQRCode code(DESCRIPTION, QPointF(), 1, false, fotoAt(myPhoto), video,
                                              AREA_POSITION_ANYWHERE);
    const QDomElement written = RVAreaElements::written(code, PAGE);
    // The video is written as a plain local path, whereas the photo of an image child is written
    // as a URL.
    EXPECT_EQ(written.attribute(QStringLiteral("video")), myTree.path(QStringLiteral("clip.mp4")));
    const RVTemplateAreaDefinitionQRCode back(written, PAGE);
    EXPECT_EQ(back.video(), video);
    EXPECT_TRUE(back == code);
    EXPECT_FALSE(back ==
                 RVTemplateAreaDefinitionQRCode(DESCRIPTION, QPointF(), 1, false, fotoAt(myPhoto), RVFoto(),
                                                AREA_POSITION_ANYWHERE));
}

TEST_F(RVTemplateAreaDefinitionFotoTest, OnlyAMapWithContentWritesItsSettings)
{
    QDomDocument document;
    ASSERT_TRUE(document.setContent(QStringLiteral(R"(<m latitude="52.5" longitude="13.25" zoom="9"/>)")));
    const RVLocrMapConfig berlin(document.documentElement());
    // Braces are needed: with parentheses the line would declare a function instead of an object.
    const RVLocrMapConfig standard {QDomElement()};
    // Later checks tell a kept configuration from a reset one by comparing with these two, so they
    // must differ or those checks would prove nothing.
    ASSERT_FALSE(berlin == standard);
    const RVGPXTrackSelection noTracks;

    const RVTemplateAreaDefinitionLocrMap map(DESCRIPTION, QPointF(), 1, false, fotoAt(myPhoto), berlin, noTracks,
                                              QString(), AREA_POSITION_ANYWHERE, false);
    const QDomElement written = RVAreaElements::written(map, PAGE);
    EXPECT_EQ(written.attribute(QStringLiteral("latitude")), QStringLiteral("52.5"));
    // The track element is written for a map with content even though no tracks are selected.
    EXPECT_FALSE(written.firstChildElement(QStringLiteral("gpxtrack")).isNull());
    // Read back it is an empty map again, which differs from the map it was written from.
    const RVTemplateAreaDefinitionLocrMap back(written, PAGE);
    EXPECT_TRUE(back.configuration() == berlin);
    EXPECT_FALSE(back == map);
    // The configuration read from the XML can still be queried, but an empty map does not write
    // it, so a second round of writing loses the latitude.
    EXPECT_FALSE(RVAreaElements::written(back, PAGE).hasAttribute(QStringLiteral("latitude")));

    // Constructing a map as empty discards the given configuration, tracks and photo. That differs
    // from the map read back above, which is empty too but still reports its configuration.
    const RVTemplateAreaDefinitionLocrMap empty(DESCRIPTION, QPointF(), 1, false, fotoAt(myPhoto), berlin, noTracks,
                                                QString(), AREA_POSITION_ANYWHERE, true);
    EXPECT_TRUE(empty.configuration() == standard);
    EXPECT_FALSE(empty.gpxTrack().isValid());
    EXPECT_FALSE(empty.foto().isValid());
    EXPECT_FALSE(empty == map);
}
