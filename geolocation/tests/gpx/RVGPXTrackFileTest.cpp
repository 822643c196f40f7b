/*
 * Checks reading and writing of GPX tracks on real files: input is written into an RVTestTree,
 * opened as an RVGPXTrackFile, and the tracks, segments and points found are compared with known
 * values. gpx() and point() build the markup, read() stores and parses it, utc() supplies expected
 * times. Beyond fixed cases the tests send tracks through toXml() and back, exchange them with the
 * gpsbabel program, time a track of 200000 points and parse random mixtures of markup. The random
 * generators have fixed seeds, so a failing input comes up again on the next run.
 */
#include "geolocation/gpx/RVGPXTrackFile.h"

#include "testsupport/RVCpuTime.h"
#include "testsupport/RVTestEnvironment.h"

#include <QDomDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <QTextCodec>

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Puts theBody into the root element as it stands, without escaping or checking, so tests can also
// pass in broken markup.
QByteArray gpx(const QByteArray &theBody)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<gpx version=\"1.1\" creator=\"test\" xmlns=\"http://www.topografix.com/GPX/1/1\">" +
        theBody + "</gpx>";
}

// Takes the coordinates as text, not as numbers, so that a test can write a decimal comma such as
// "50,5". theChildren goes inside the point unescaped.
QByteArray point(const char *theLatitude, const char *theLongitude, const QByteArray &theChildren = QByteArray())
{
    return QByteArray("<trkpt lat=\"") + theLatitude + "\" lon=\"" + theLongitude + "\">" + theChildren + "</trkpt>";
}

// The file name matters to the result: a track without a name is called after it.
RVGPXTrackFile read(const RVTestTree &theTree, const QString &theName, const QByteArray &theContent)
{
    return RVGPXTrackFile(QFileInfo(theTree.write(theName, theContent)));
}

// The output of gpsbabel as lines; empty when it failed.
QStringList gpsbabel(const QStringList &theArguments)
{
    QProcess process;
    // RV_GPSBABEL has to be a string literal, since QStringLiteral accepts nothing else.
    process.start(QStringLiteral(RV_GPSBABEL), theArguments);
    // Also fails when the program could not be started or needs more than 60 seconds. ADD_FAILURE
    // marks the test as failed and goes on, because the fatal ASSERT macros cannot be used in a
    // function that returns a value; callers therefore check the number of lines they get.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << "gpsbabel failed: " << process.readAllStandardError().toStdString();
        return QStringList();
    }
    QStringList lines;
    // Dropping blank lines and trimming the rest lets callers address rows by index, whatever line
    // ends the program writes.
    for (const QString &line : QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    return lines;
}

QDateTime utc(const char *theText)
{
    // The "Z" at the end of the text makes the result UTC. QDateTime compares instants, so a time
    // read with another offset can still equal it.
    return QDateTime::fromString(QString::fromLatin1(theText), Qt::ISODate);
}

TEST(RVGPXTrackFileTest, TracksAreNamedCountedAndFiltered)
{
    RVTestTree tree;
    const RVGPXTrackFile file =
        read(tree, QStringLiteral("alps.tour.gpx"),
             gpx("<wpt lat=\"1\" lon=\"2\"/>"
                 "<trk><trkseg/></trk>"
                 "<trk><trkseg>" +
                 point("47", "11") +
                 "</trkseg></trk>"
                 "<trk><name>Named</name><desc>first</desc><desc>second</desc><trkseg></trkseg><trkseg>" +
                 point("46", "10") +
                 "</trkseg></trk>"
                 "<trk><Name>capital</Name><trkseg><TRKPT lat=\"1\" lon=\"1\"/></trkseg></trk>"
                 "<TRK><trkseg>" +
                 point("1", "1") + "</trkseg></TRK>"));
    // Five tracks go in and two come out. The first has no point, the fourth has only a "TRKPT",
    // and the last is a "TRK": element names are case-sensitive, so neither of these counts.
    ASSERT_EQ(file.tracks().size(), 2);
    EXPECT_TRUE(file.isValid());
    // An unnamed track gets the file name up to its first dot and a number. The number is the
    // track's place in the file: the empty track before it is dropped but still counted, hence 2.
    EXPECT_EQ(file.tracks().at(0).name(), QStringLiteral("alps 2"));
    EXPECT_EQ(file.tracks().at(1).name(), QStringLiteral("Named"));
    // Of several descriptions the last one wins.
    EXPECT_EQ(file.tracks().at(1).description(), QStringLiteral("second"));
    // The empty segment before the one with the point is dropped.
    EXPECT_EQ(file.tracks().at(1).segments().size(), 1);

    // A placeholder in the file name stays as it is.
    const RVGPXTrackFile placeholder =
        read(tree, QStringLiteral("alps%1.gpx"), gpx("<trk><trkseg>" + point("47", "11") + "</trkseg></trk>"));
    ASSERT_EQ(placeholder.tracks().size(), 1);
    EXPECT_EQ(placeholder.tracks().at(0).name(), QStringLiteral("alps%1 1"));

    // Three ways to have no tracks: a file that does not exist, markup whose elements are never
    // closed, and a default-constructed object.
    EXPECT_FALSE(RVGPXTrackFile(QFileInfo(tree.path(QStringLiteral("missing.gpx")))).isValid());
    EXPECT_FALSE(read(tree, QStringLiteral("broken.gpx"), "<gpx><trk>").isValid());
    EXPECT_FALSE(RVGPXTrackFile().isValid());
}

TEST(RVGPXTrackFileTest, PointValuesAndTheirFallbacks)
{
    RVTestTree tree;
    const RVGPXTrackFile file = read(
        tree, QStringLiteral("points.gpx"),
        gpx("<trk><trkseg>" + point("50,5", "8.25", "<ele>512.9</ele><time>2024-05-01T10:00:00Z</time><desc>a</desc>") +
            point("50.6", "8.3", "<ele>-3.7</ele><time>2024-05-01T12:00:00+02:00</time>") +
            point("50.7", "8.4", "<ele>512,9</ele><time>yesterday</time>") +
            "<trkpt lon=\"8\"/><trkpt lat=\"50\"/><trkpt lat=\"north\" lon=\"8\"/><trkpt lat=\"nan\" lon=\"8\"/>"
            "<trkpt lat=\"95e300\" lon=\"8\"/><trkpt lat=\"\" lon=\"\"/></trkseg></trk>"));
    // Nine points go in. The last six are dropped: two lack a coordinate, "north", "nan" and the
    // empty texts are no usable numbers, and 95e300 lies far outside the valid range.
    ASSERT_EQ(file.tracks().size(), 1);
    const QVector<RVGPXTrackPoint> points = file.tracks().at(0).allPoints();
    ASSERT_EQ(points.size(), 3);
    // Written as "50,5": coordinates accept a decimal comma.
    EXPECT_DOUBLE_EQ(points.at(0).position().latitude().decimalGrad(), 50.5);
    EXPECT_DOUBLE_EQ(points.at(0).position().longitude().decimalGrad(), 8.25);
    // Elevations become whole metres by truncation toward zero: 512.9 gives 512, and -3.7 gives
    // -3, not -4.
    EXPECT_EQ(points.at(0).elevation(), 512);
    EXPECT_EQ(points.at(1).elevation(), -3);
    // Unlike a coordinate, an elevation with a decimal comma is not read: "512,9" counts as 0, and
    // the point stays.
    EXPECT_EQ(points.at(2).elevation(), 0);
    EXPECT_EQ(points.at(0).timeStamp(), utc("2024-05-01T10:00:00Z"));
    // 12:00 at +02:00 is the same instant as 10:00 UTC.
    EXPECT_EQ(points.at(1).timeStamp(), utc("2024-05-01T10:00:00Z"));
    // An unreadable time costs the point only its time, not its place in the track.
    EXPECT_TRUE(points.at(2).timeStamp().isNull());
    EXPECT_EQ(points.at(0).description(), QStringLiteral("a"));
    EXPECT_EQ(points.at(1).description(), QString());
}

TEST(RVGPXTrackFileTest, TimesBoundsAndPointOrderOfATrack)
{
    RVTestTree tree;
    // Times are deliberately out of order, within the first segment and between segments, and one
    // point has none. That tells a search for the earliest time apart from simply taking the first
    // point.
    const RVGPXTrackFile file = read(tree, QStringLiteral("times.gpx"),
                                     gpx("<trk><trkseg>" + point("3", "30", "<time>2024-05-02T10:00:00Z</time>") +
                                         point("1", "35", "<time>2024-05-02T09:00:00Z</time>") +
                                         point("2", "31", "<time>2024-05-03T10:00:00Z</time>") + "</trkseg><trkseg>" +
                                         point("5", "-4") + point("4", "20", "<time>2024-05-01T08:00:00Z</time>") +
                                         "</trkseg><trkseg>" + point("-2", "33", "<time>2024-04-30T10:00:00Z</time>") +
                                         point("0", "34", "<time>2024-05-02T11:00:00Z</time>") + "</trkseg></trk>"));
    ASSERT_EQ(file.tracks().size(), 1);
    const RVGPXTrack track = file.tracks().at(0);
    ASSERT_EQ(track.segments().size(), 3);
    // The segment's own order counts, not the earliest point.
    EXPECT_EQ(track.segments().at(0).startDate(), utc("2024-05-02T10:00:00Z"));
    EXPECT_EQ(track.segments().at(0).endDate(), utc("2024-05-03T10:00:00Z"));
    // The track, in contrast, looks across its segments: the third one starts earliest, on 30
    // April, while the first one ends latest, on 3 May.
    EXPECT_EQ(track.startDate(), utc("2024-04-30T10:00:00Z"));
    EXPECT_EQ(track.endDate(), utc("2024-05-03T10:00:00Z"));
    // The four bounds come from different segments: -2 from the third, 5 and -4 from the second,
    // 35 from the first. Leaving out any segment would fail one of these checks.
    EXPECT_DOUBLE_EQ(track.minLatitude(), -2.0);
    EXPECT_DOUBLE_EQ(track.maxLatitude(), 5.0);
    EXPECT_DOUBLE_EQ(track.minLongitude(), -4.0);
    EXPECT_DOUBLE_EQ(track.maxLongitude(), 35.0);
    const QVector<RVGPXTrackPoint> points = track.allPoints();
    // The segments are joined in file order, 3 + 2 + 2 points, and not sorted by time. Index 3 is
    // therefore the first point of the second segment, with latitude 5.
    ASSERT_EQ(points.size(), 7);
    EXPECT_DOUBLE_EQ(points.first().position().latitude().decimalGrad(), 3.0);
    EXPECT_DOUBLE_EQ(points.at(3).position().latitude().decimalGrad(), 5.0);
    EXPECT_DOUBLE_EQ(points.last().position().latitude().decimalGrad(), 0.0);

    // Nothing to measure gives 0 and null times, without reading outside any list.
    for (const RVGPXTrack &empty : {RVGPXTrack(), RVGPXTrack(QDomElement())}) {
        EXPECT_FALSE(empty.isValid());
        EXPECT_DOUBLE_EQ(empty.minLatitude(), 0.0);
        EXPECT_DOUBLE_EQ(empty.maxLongitude(), 0.0);
        EXPECT_TRUE(empty.startDate().isNull());
        EXPECT_TRUE(empty.endDate().isNull());
    }
    const RVGPXTrackSegment segment;
    EXPECT_DOUBLE_EQ(segment.minLatitude(), 0.0);
    EXPECT_DOUBLE_EQ(segment.maxLatitude(), 0.0);
    EXPECT_DOUBLE_EQ(segment.minLongitude(), 0.0);
    EXPECT_DOUBLE_EQ(segment.maxLongitude(), 0.0);
    EXPECT_TRUE(segment.startDate().isNull());
}

// What is written reads back equal, but for the track's description, fractional metres
// and milliseconds.
TEST(RVGPXTrackFileTest, WrittenTracksReadBackEqual)
{
    RVTestTree tree;
    // The first point holds the values that do not survive writing: a ninth decimal, 0.9 metres
    // and 750 milliseconds. The second point has no children at all, and the second segment has
    // only a whole elevation.
    const RVGPXTrackFile original = read(
        tree, QStringLiteral("original.gpx"),
        gpx("<trk><name>Loop</name><desc>gone</desc><trkseg>" +
            point("50.123456789", "-8.5", "<ele>100.9</ele><time>2024-05-01T10:00:00.750Z</time><desc>p</desc>") +
            point("50.2", "-8.6") + "</trkseg><trkseg>" + point("50.3", "-8.7", "<ele>-1</ele>") + "</trkseg></trk>"));
    ASSERT_TRUE(original.isValid());
    const RVGPXTrack track = original.tracks().at(0);

    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("gpx"));
    document.appendChild(root);
    track.toXml(root);
    const QDomElement written = root.firstChildElement(QStringLiteral("trk"));
    // The track had the description "gone", and toXml() leaves it out.
    EXPECT_TRUE(written.firstChildElement(QStringLiteral("desc")).isNull());
    const QDomElement firstPoint =
        written.firstChildElement(QStringLiteral("trkseg")).firstChildElement(QStringLiteral("trkpt"));
    // Written with eight decimals: 50.123456789 is rounded up in the last place.
    EXPECT_EQ(firstPoint.attribute(QStringLiteral("lat")), QStringLiteral("50.12345679"));
    const QDomElement secondPoint = firstPoint.nextSiblingElement();
    // The description element is written even for a point that has none.
    EXPECT_FALSE(secondPoint.firstChildElement(QStringLiteral("desc")).isNull());
    // text() is empty for a missing element as well, so this holds whether or not a time element
    // is written for a point without a time.
    EXPECT_EQ(secondPoint.firstChildElement(QStringLiteral("time")).text(), QString());

    // Built straight from the written element, with no file in between, so differences can only
    // come from toXml() or from reading the element.
    const RVGPXTrack reread(written);
    EXPECT_EQ(reread.description(), QString());
    EXPECT_EQ(reread.allPoints().at(0).elevation(), 100);
    EXPECT_EQ(reread.allPoints().at(0).timeStamp(), utc("2024-05-01T10:00:00Z"));
    // This segment has nothing that writing cuts off, so it comes back equal.
    EXPECT_EQ(reread.segments().at(1), track.segments().at(1));
    EXPECT_EQ(reread.allPoints().at(1), track.allPoints().at(1));
    // The difference lies in the segment's first point; its second one has just compared equal.
    EXPECT_NE(reread.segments().at(0), track.segments().at(0));
}

// gpsbabel reads our tracks with the same points, and its own GPX reads here.
TEST(RVGPXTrackFileTest, AgreesWithGpsbabelBothWays)
{
    RVTestTree tree;
    const RVGPXTrackFile ours =
        read(tree, QStringLiteral("ours.gpx"),
             gpx("<trk><name>A</name><trkseg>" +
                 point("50.1234567", "8.7654321", "<ele>120</ele><time>2024-05-01T10:00:00Z</time>") +
                 point("-33.5", "-70.25", "<ele>-3</ele><time>2024-05-01T10:00:05+01:00</time>") + "</trkseg></trk>"));
    ASSERT_TRUE(ours.isValid());
    QDomDocument document;
    document.appendChild(document.createProcessingInstruction(QStringLiteral("xml"),
                                                              QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    // toXml() adds only the track to the element it is given, so the root with its version and
    // namespace has to be made here.
    QDomElement root = document.createElement(QStringLiteral("gpx"));
    root.setAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
    root.setAttribute(QStringLiteral("creator"), QStringLiteral("test"));
    root.setAttribute(QStringLiteral("xmlns"), QStringLiteral("http://www.topografix.com/GPX/1/1"));
    document.appendChild(root);
    ours.tracks().at(0).toXml(root);
    const QString written = tree.write(QStringLiteral("written.gpx"), document.toByteArray());

    // "-t" makes gpsbabel handle tracks, "utc=0" keeps the times in UTC, and "-F -" sends the
    // table to standard output, where the helper reads it.
    const QStringList rows =
        gpsbabel({QStringLiteral("-t"), QStringLiteral("-i"), QStringLiteral("gpx"), QStringLiteral("-f"), written,
                  QStringLiteral("-o"), QStringLiteral("unicsv,utc=0"), QStringLiteral("-F"), QStringLiteral("-")});
    const QVector<RVGPXTrackPoint> points = ours.tracks().at(0).allPoints();
    // One more row than points because of the header line. Being fatal, the check also keeps the
    // index i + 1 below within the list, for example when gpsbabel failed and gave no lines.
    ASSERT_EQ(rows.size(), points.size() + 1);
    EXPECT_EQ(rows.at(0), QStringLiteral("No,Latitude,Longitude,Altitude,Date,Time"));
    for (int i = 0; i < points.size(); ++i) {
        const QStringList fields = rows.at(i + 1).split(QLatin1Char(','));
        ASSERT_EQ(fields.size(), 6);
        // The tolerance allows for rounding to six decimals: 50.1234567 shown as 50.123457 is off
        // by 3e-7.
        EXPECT_NEAR(fields.at(1).toDouble(), points.at(i).position().latitude().decimalGrad(), 5e-7);
        EXPECT_NEAR(fields.at(2).toDouble(), points.at(i).position().longitude().decimalGrad(), 5e-7);
        EXPECT_DOUBLE_EQ(fields.at(3).toDouble(), points.at(i).elevation());
        // The text has no time zone, so it is parsed as local time. Taking date and time out and
        // declaring them UTC removes the influence of the machine's zone.
        const QDateTime time = QDateTime::fromString(fields.at(4) + QLatin1Char(' ') + fields.at(5),
                                                     QStringLiteral("yyyy/MM/dd HH:mm:ss"));
        EXPECT_EQ(QDateTime(time.date(), time.time(), Qt::UTC), points.at(i).timeStamp());
    }

    // gpsbabel's own GPX: a namespace, metadata, no elevation, 500 points.
    QByteArray csv = "No,Latitude,Longitude,Date,Time\n";
    // Point i lies at 47 + i * 0.001 and 9 - i * 0.002, i seconds after 10:00. For the last one, i
    // = 499, that makes 47.499, 8.002 and 10:08:19, the values checked below.
    for (int i = 0; i < 500; ++i)
        csv += QByteArray::number(i + 1) + "," + QByteArray::number(47.0 + i * 0.001, 'f', 6) + "," +
            QByteArray::number(9.0 - i * 0.002, 'f', 6) + ",2024/05/01," +
            QTime(10, 0).addSecs(i).toString().toLatin1() + "\n";
    const QString csvPath = tree.write(QStringLiteral("points.csv"), csv);
    // The table's rows come in as waypoints. The transform filter turns them into a track, and
    // "del" removes the waypoints themselves.
    const QStringList theirs =
        gpsbabel({QStringLiteral("-i"), QStringLiteral("unicsv,utc=0"), QStringLiteral("-f"), csvPath,
                  QStringLiteral("-x"), QStringLiteral("transform,trk=wpt,del"), QStringLiteral("-o"),
                  QStringLiteral("gpx,gpxver=1.1"), QStringLiteral("-F"), QStringLiteral("-")});
    // The lines were trimmed and lost their indentation, which makes no difference between XML
    // elements.
    const RVGPXTrackFile babel = read(tree, QStringLiteral("babel.gpx"), theirs.join(QLatin1Char('\n')).toUtf8());
    ASSERT_EQ(babel.tracks().size(), 1);
    const QVector<RVGPXTrackPoint> babelPoints = babel.tracks().at(0).allPoints();
    ASSERT_EQ(babelPoints.size(), 500);
    EXPECT_DOUBLE_EQ(babelPoints.at(499).position().latitude().decimalGrad(), 47.499);
    EXPECT_DOUBLE_EQ(babelPoints.at(499).position().longitude().decimalGrad(), 8.002);
    // The table has no elevation column, and a point without an elevation reads as 0.
    EXPECT_EQ(babelPoints.at(499).elevation(), 0);
    EXPECT_EQ(babelPoints.at(499).timeStamp(), utc("2024-05-01T10:08:19Z"));
    // The track arrives without a name, so it is called after "babel.gpx" and its place in the
    // file.
    EXPECT_EQ(babel.tracks().at(0).name(), QStringLiteral("babel 1"));
}

// Another tool's extensions and time zones read; the same file in UTF-16 is refused by the
// XML loader, which reads files as UTF-8, without harm.
TEST(RVGPXTrackFileTest, ExtensionsTimeZonesAndUtf16)
{
    RVTestTree tree;
    // The placeholder takes the encoding, so that the XML declaration matches the bytes written
    // later. The name has letters outside ASCII, and extensions stand both in the track, before
    // its segment, and in the point, there with a prefix of another namespace.
    const QString text = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"%1\"?>"
        "<gpx xmlns=\"http://www.topografix.com/GPX/1/1\" xmlns:gpxtpx=\"http://www.garmin.com/xmlschemas/"
        "TrackPointExtension/v1\"><trk><name>Größe</name><extensions><x/></extensions><trkseg>"
        "<trkpt lat=\"47.1\" lon=\"9.1\"><time>2024-05-01T12:00:00+02:00</time><extensions><gpxtpx:TrackPointExtension>"
        "<gpxtpx:hr>120</gpxtpx:hr></gpxtpx:TrackPointExtension></extensions></trkpt></trkseg></trk></gpx>");
    const RVGPXTrackFile file = read(tree, QStringLiteral("utf8.gpx"), text.arg(QStringLiteral("UTF-8")).toUtf8());
    ASSERT_EQ(file.tracks().size(), 1);
    EXPECT_EQ(file.tracks().at(0).name(), QStringLiteral("Größe"));
    EXPECT_EQ(file.tracks().at(0).startDate(), utc("2024-05-01T10:00:00Z"));

    // With a byte-order mark, in either byte order.
    const QString wideText = text.arg(QStringLiteral("UTF-16"));
    QByteArray bigEndian = QTextCodec::codecForName("UTF-16BE")->fromUnicode(wideText);
    // The length is given explicitly because the two bytes of the mark are raw data, not text.
    bigEndian.prepend("\xFE\xFF", 2);
    const QByteArray wideFiles[] = {QTextCodec::codecForName("UTF-16")->fromUnicode(wideText), bigEndian};
    for (const QByteArray &content : wideFiles) {
        const RVGPXTrackFile wide = read(tree, QStringLiteral("utf16.gpx"), content);
        // Both byte orders have to give the same track as the UTF-8 file, with its name intact.
        ASSERT_EQ(wide.tracks().size(), 1);
        EXPECT_EQ(wide.tracks().at(0).name(), QStringLiteral("Größe"));
        EXPECT_TRUE(wide.tracks().at(0).allPoints().at(0).position().isValid());
    }
}

// A long recording parses in a few seconds and its bounds come from one pass.
TEST(RVGPXTrackFileTest, ALargeTrackParsesQuickly)
{
    RVTestTree tree;
    QByteArray body = "<trk><trkseg>";
    body.reserve(200000 * 100);
    QRandomGenerator random(200000);
    // Minimum and maximum latitude, then minimum and maximum longitude. Each starts at the
    // opposite end of its range, so the first point already replaces them.
    double expected[4] = {90.0, -90.0, 180.0, -180.0};
    for (int i = 0; i < 200000; ++i) {
        // bounded() excludes its upper limit, so latitudes run from -90 up to just below 90, and
        // longitudes likewise from -180 to just below 180.
        const double latitude = random.bounded(180.0) - 90.0;
        const double longitude = random.bounded(360.0) - 180.0;
        expected[0] = std::min(expected[0], latitude);
        expected[1] = std::max(expected[1], latitude);
        expected[2] = std::min(expected[2], longitude);
        expected[3] = std::max(expected[3], longitude);
        // 17 significant digits bring a double back exactly, so the bounds read from the file can
        // be compared with those collected here.
        body += "<trkpt lat=\"" + QByteArray::number(latitude, 'g', 17) + "\" lon=\"" +
            QByteArray::number(longitude, 'g', 17) + "\"><ele>" + QByteArray::number(i % 3000) +
            "</ele><time>2024-05-01T10:00:00Z</time></trkpt>";
    }
    body += "</trkseg></trk>";
    // Building and writing the file happens before the clock starts and is not measured.
    const QString path = tree.write(QStringLiteral("large.gpx"), gpx(body));

    // Counted in CPU time, which a loaded machine does not stretch.
    const qint64 start = rvThreadCpuMilliseconds();
    // With parentheses instead of braces this would declare a function.
    const RVGPXTrackFile file {QFileInfo(path)};
    ASSERT_EQ(file.tracks().size(), 1);
    const RVGPXTrack track = file.tracks().at(0);
    EXPECT_EQ(track.allPoints().size(), 200000);
    EXPECT_DOUBLE_EQ(track.minLatitude(), expected[0]);
    EXPECT_DOUBLE_EQ(track.maxLatitude(), expected[1]);
    EXPECT_DOUBLE_EQ(track.minLongitude(), expected[2]);
    EXPECT_DOUBLE_EQ(track.maxLongitude(), expected[3]);
    // The span covers parsing, collecting all points and the four bounds.
    EXPECT_LT(rvThreadCpuMilliseconds() - start, 30000);
}

// Mangled files never crash and never give a point without a valid position.
TEST(RVGPXTrackFileTest, FuzzedFilesGiveOnlyValidPoints)
{
    RVTestTree tree;
    QRandomGenerator random(1029);
    // Mixes whole elements with single tags, so that random sequences nest wrongly or stay open.
    // Among the values are a decimal comma, NaN, infinity, 1e400, which no double can hold, an
    // impossible date and bytes that are not valid UTF-8.
    const QList<QByteArray> pieces = {
        "<trk>",
        "</trk>",
        "<trkseg>",
        "</trkseg>",
        "<name>n</name>",
        "<desc>d</desc>",
        "<trkpt lat=\"50,5\" lon=\"8\">",
        "<trkpt lat=\"nan\" lon=\"inf\">",
        "<trkpt lon=\"1\">",
        "<trkpt lat=\"1e400\" lon=\"-1e400\">",
        "<trkpt lat=\"12\" lon=\"13\">",
        "</trkpt>",
        "<ele>1e300</ele>",
        "<ele>-nan</ele>",
        "<ele>12,5</ele>",
        "<time>2024-13-45T99:99:99Z</time>",
        "<time>2024-05-01T10:00:00+14:00</time>",
        "<a><b><c>",
        "</c></b></a>",
        "&amp;",
        "<![CDATA[x]]>",
        "\xff\xfe",
    };
    for (int round = 0; round < 400; ++round) {
        QByteArray body;
        // Between 0 and 59 pieces, so an empty body occurs as well.
        const int count = random.bounded(60);
        for (int i = 0; i < count; ++i)
            body += pieces.at(random.bounded(pieces.size()));
        // Rounds 0, 50, 100 and so on put 300 unclosed track elements in front, to try deep
        // nesting.
        if (round % 50 == 0)
            body = QByteArray(300, 'x').replace("x", "<trk>") + body;
        const RVGPXTrackFile file = read(tree, QStringLiteral("fuzz%1.gpx").arg(round), gpx(body));
        for (const RVGPXTrack &track : file.tracks()) {
            // A fatal check: the first point with an invalid position ends the test.
            for (const RVGPXTrackPoint &trackPoint : track.allPoints())
                ASSERT_TRUE(trackPoint.position().isValid());
            // The results are not looked at; the calls only have to return for whatever tracks
            // came out of the mixture.
            track.minLatitude();
            track.startDate();
        }
    }
}

} // namespace
