/*
 * Checks the list of configured tracks without any window: filling it from GPX files, writing it
 * to XML and reading it back, and the box around its points. roundTrip() carries much of this,
 * because a selection written and read again should equal the first one, apart from pen fractions
 * and transparency, which the XML does not keep. The last test feeds random XML through the same
 * path.
 */
#include "geolocation/gpx/RVGPXTrackSelection.h"

#include "testsupport/RVTestEnvironment.h"

#include <QDomDocument>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

// Together the tracks span 46 to 47.5 and 10 to 11.5. The minima come from Down and the maxima
// from Up, so the bounds test needs both.
const QByteArray TWO_TRACKS = "<gpx><trk><name>Up</name><trkseg><trkpt lat=\"47\" lon=\"11\"/><trkpt lat=\"47.5\" "
                              "lon=\"11.5\"/></trkseg></trk><trk><name>Down</name><trkseg><trkpt lat=\"46\" "
                              "lon=\"10\"/></trkseg></trk></gpx>";

// The selection written into an owner element and read back from it.
RVGPXTrackSelection roundTrip(const RVGPXTrackSelection &theSelection, QDomDocument *theDocument = nullptr)
{
    // toXml() adds its own gpxtrack element below the owner, and the constructor looks for it
    // there, so the owner's name does not matter.
    QDomDocument document;
    QDomElement owner = document.createElement(QStringLiteral("maparea"));
    document.appendChild(owner);
    theSelection.toXml(owner);
    // QDomDocument shares its tree on assignment, so the caller sees the very nodes written here
    // after this function ends.
    if (theDocument)
        *theDocument = document;
    return RVGPXTrackSelection(owner);
}

// The document belongs to the caller, so that the tree of the returned element outlives this call.
// Parsing into the same document again replaces its content.
QDomElement parse(const QString &theText, QDomDocument *theDocument)
{
    theDocument->setContent(theText);
    return theDocument->documentElement();
}

TEST(RVGPXTrackSelectionTest, TrackFilesComeBlueAndSurviveTheirXml)
{
    RVTestTree tree;
    const QFileInfo file(tree.write(QStringLiteral("two.gpx"), TWO_TRACKS));
    RVGPXTrackSelection selection;
    selection.addTrackFile(file);
    ASSERT_EQ(selection.count(), 2);
    EXPECT_TRUE(selection.isValid());
    EXPECT_EQ(selection.at(0).name(), QStringLiteral("Up"));
    EXPECT_EQ(selection.color(1), QColor(Qt::blue));
    EXPECT_DOUBLE_EQ(selection.penSize(1), 10.0);

    QDomDocument document;
    // Holds because 10 is a whole pen size and blue is opaque; the values set below do not survive
    // the same way.
    EXPECT_EQ(roundTrip(selection, &document), selection);
    const QDomElement configured = document.documentElement()
                                       .firstChildElement(QStringLiteral("gpxtrack"))
                                       .firstChildElement(QStringLiteral("configuredTrack"));
    QStringList children;
    for (QDomElement child = configured.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        children << child.tagName();
    // The order of the children is part of the check, not just their presence.
    EXPECT_EQ(children, QStringList({"color", "pensize", "trk"}));
    EXPECT_EQ(configured.firstChildElement(QStringLiteral("color")).text(), QStringLiteral("#0000ff"));

    // Whole pen sizes and opaque colours only.
    RVGPXTrackSelection changed = selection;
    // 7.8 is written as 7, and the alpha of 128 is lost because colours are written as #rrggbb.
    changed.setPenSize(0, 7.8);
    changed.setColor(1, QColor(255, 0, 0, 128));
    const RVGPXTrackSelection reread = roundTrip(changed);
    EXPECT_DOUBLE_EQ(reread.penSize(0), 7.0);
    EXPECT_EQ(reread.color(1), QColor(255, 0, 0));
    EXPECT_NE(reread, changed);

    // Order counts, and adding a selection appends it.
    RVGPXTrackSelection reversed;
    reversed.addSelection(roundTrip(selection));
    EXPECT_EQ(reversed, selection);
    // Leaves Down; adding Up and Down makes three tracks, and removing index 2 leaves Down, Up.
    // The same tracks in another order must compare unequal.
    reversed.removeAt(0);
    reversed.addSelection(selection);
    reversed.removeAt(2);
    EXPECT_EQ(reversed.count(), 2);
    EXPECT_NE(reversed, selection);
}

TEST(RVGPXTrackSelectionTest, MissingPartsAndIndexesOutOfRange)
{
    QDomDocument document;
    const RVGPXTrackSelection selection(
        parse(QStringLiteral("<maparea><gpxtrack><configuredTrack><pensize>4</pensize></configuredTrack>"
                             "<configuredTrack><color>red</color></configuredTrack>"
                             "<configuredTrack><color>no colour</color><pensize>wide</pensize></configuredTrack>"
                             "</gpxtrack><gpxtrack><configuredTrack/></gpxtrack></maparea>"),
              &document));
    // Three and not four, because only the first gpxtrack element is read.
    ASSERT_EQ(selection.count(), 3);
    // A missing colour is left invalid and does not become the default blue, while a missing pen
    // size does become 10.
    EXPECT_FALSE(selection.color(0).isValid());
    EXPECT_DOUBLE_EQ(selection.penSize(0), 4.0);
    EXPECT_EQ(selection.color(1), QColor(Qt::red));
    EXPECT_DOUBLE_EQ(selection.penSize(1), 10.0);
    EXPECT_FALSE(selection.color(2).isValid());
    // A size that is present but no number gives 0, unlike one that is missing.
    EXPECT_DOUBLE_EQ(selection.penSize(2), 0.0);
    EXPECT_FALSE(selection.at(0).track().isValid());

    RVGPXTrackSelection copy = selection;
    // Indexes just outside both ends are ignored; the last valid one is count() - 1.
    copy.removeAt(-1);
    copy.removeAt(copy.count());
    EXPECT_EQ(copy, selection);

    EXPECT_FALSE(RVGPXTrackSelection(parse(QStringLiteral("<maparea/>"), &document)).isValid());
    const RVGPXConfiguredTrack standard;
    EXPECT_EQ(standard.color(), QColor(Qt::blue));
    EXPECT_DOUBLE_EQ(standard.penSize(), 10.0);
}

// Tracks without points do not drag the box to 0°/0°; without any track the box is 0.
TEST(RVGPXTrackSelectionTest, BoundsSkipTracksWithoutPoints)
{
    RVGPXTrackSelection empty;
    QDomDocument document;
    const RVGPXTrackSelection emptyRead = roundTrip(empty, &document);
    EXPECT_EQ(emptyRead.count(), 0);
    const QDomElement written = document.documentElement().firstChildElement(QStringLiteral("gpxtrack"));
    // An empty selection still writes its gpxtrack element, without children.
    EXPECT_FALSE(written.isNull());
    EXPECT_FALSE(written.hasChildNodes());
    for (const RVGPXTrackSelection &selection : {empty, emptyRead}) {
        EXPECT_DOUBLE_EQ(selection.minLatitude(), 0.0);
        EXPECT_DOUBLE_EQ(selection.maxLatitude(), 0.0);
        EXPECT_DOUBLE_EQ(selection.minLongitude(), 0.0);
        EXPECT_DOUBLE_EQ(selection.maxLongitude(), 0.0);
    }

    RVTestTree tree;
    // The first track has no points. If it counted as 0°/0°, both minima would be 0 instead of 46
    // and 10.
    RVGPXTrackSelection selection(parse(QStringLiteral("<a><gpxtrack><configuredTrack/></gpxtrack></a>"), &document));
    selection.addTrackFile(QFileInfo(tree.write(QStringLiteral("two.gpx"), TWO_TRACKS)));
    EXPECT_DOUBLE_EQ(selection.minLatitude(), 46.0);
    EXPECT_DOUBLE_EQ(selection.maxLatitude(), 47.5);
    EXPECT_DOUBLE_EQ(selection.minLongitude(), 10.0);
    EXPECT_DOUBLE_EQ(selection.maxLongitude(), 11.5);
}

// Mangled selection elements never crash, and write back without nan or inf.
TEST(RVGPXTrackSelectionTest, FuzzedElementsReadAndWriteBack)
{
    // The fixed seed gives the same texts in each run, so a failure can be repeated.
    QRandomGenerator random(2029);
    // Opening and closing tags are separate pieces, so the texts are often badly nested. The
    // values include numbers a pen size cannot use and a decimal comma.
    const QStringList pieces = {
        "<configuredTrack>",
        "</configuredTrack>",
        "<color>",
        "</color>",
        "#12345678",
        "transparent",
        "<pensize>",
        "</pensize>",
        "nan",
        "inf",
        "-1e308",
        "7,5",
        "<trk>",
        "</trk>",
        "<trkseg>",
        "</trkseg>",
        "<trkpt lat=\"1\" lon=\"2\"/>",
        "<trkpt lat=\"nan\"/>",
        "<name>x</name>",
        "<gpxtrack>",
        "</gpxtrack>",
    };
    for (int round = 0; round < 2000; ++round) {
        QString body;
        // From 0 to 39 pieces, so an empty element is tried as well.
        const int count = random.bounded(40);
        for (int i = 0; i < count; ++i)
            body += pieces.at(random.bounded(pieces.size()));
        QDomDocument document;
        const QDomElement owner = parse(QStringLiteral("<a><gpxtrack>%1</gpxtrack></a>").arg(body), &document);
        const RVGPXTrackSelection selection(owner);
        // From here on the document holds what was written and no longer the random text, so the
        // search below looks at the output alone.
        const RVGPXTrackSelection reread = roundTrip(selection, &document);
        // How many tracks a random text holds is not known in advance, so the two counts are
        // compared with each other.
        EXPECT_EQ(reread.count(), selection.count());
        const QString text = document.toString();
        // The whole text is searched, tag names included, so an element whose name contains one of
        // these words would fail too.
        EXPECT_FALSE(text.contains(QStringLiteral("nan")) || text.contains(QStringLiteral("inf")))
            << body.toStdString();
        // The value is not looked at; the call just has to return, even for tracks without usable
        // points.
        selection.minLatitude();
    }
}

} // namespace
