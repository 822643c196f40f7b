/*
 * Checks which days an event falls on, how events sort, how they travel through XML and how they
 * take and show a picture. Events are built directly or from markup by fromXml, then questioned
 * through their public getters. The picture tests put files into the directory that
 * RVCalendarEvent::imageDirectory() names, because the event resolves its picture names there.
 * Refusals and load failures show up as log messages, so a message capture has to exist before the
 * call that logs.
 */
#include "calendar/events/RVCalendarEvent.h"

#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVPictureHeaders.h"
#include "testsupport/RVTestEnvironment.h"

#include <QDomDocument>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QDateTime midnight(int theYear, int theMonth, int theDay)
{
    return QDateTime(QDate(theYear, theMonth, theDay), QTime(0, 0));
}

// theChildren is inserted as markup, not as text, so a caller must pass well-formed elements and
// escape special characters itself.
RVCalendarEvent fromXml(const QString &theChildren)
{
    QDomDocument document;
    document.setContent(QStringLiteral("<CalendarEvent>%1</CalendarEvent>").arg(theChildren));
    return RVCalendarEvent(document.documentElement());
}

} // namespace

// A recurrent event matches on month and day in later years, a single one only on its exact date.
// An event on 29 February is not moved in a common year: for 2017 both 28 February and 1 March are
// expected to be false. An invalid date on either side matches nothing.
TEST(RVCalendarEventTest, IsAtDay)
{
    const struct
    {
        QDateTime event;
        bool recurrent;
        QDate day;
        bool at;
    } rows[] = {
        {midnight(2015, 10, 3), true, QDate(2015, 10, 3), true},
        {midnight(2015, 10, 3), true, QDate(2031, 10, 3), true},
        {midnight(2015, 10, 3), true, QDate(2031, 10, 4), false},
        {midnight(2015, 10, 3), false, QDate(2015, 10, 3), true},
        {midnight(2015, 10, 3), false, QDate(2016, 10, 3), false},
        {midnight(2016, 2, 29), true, QDate(2020, 2, 29), true},
        {midnight(2016, 2, 29), true, QDate(2017, 2, 28), false},
        {midnight(2016, 2, 29), true, QDate(2017, 3, 1), false},
        {QDateTime(), true, QDate(2017, 3, 1), false},
        {midnight(2015, 10, 3), true, QDate(), false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.event.toString(Qt::ISODate).toStdString() + " " + row.day.toString(Qt::ISODate).toStdString());
        const RVCalendarEvent event(QStringLiteral("Fest"), row.event, row.recurrent, RVFoto());
        EXPECT_EQ(event.isAtDay(row.day), row.at);
    }
    // 2017 has 365 days, so offsets 0 to 364 run from 1 January to 31 December and no day of that
    // year may stand in for 29 February.
    for (int day = 0; day < 365; ++day)
        EXPECT_FALSE(RVCalendarEvent(QStringLiteral("x"), midnight(2016, 2, 29), true, RVFoto())
                         .isAtDay(QDate(2017, 1, 1).addDays(day)));
}

// An event needs both a name and a valid date to be valid. The comparators depend on this, since
// they place invalid events behind the valid ones in both directions; a "greater" order is
// therefore not simply the reversed "less" order.
TEST(RVCalendarEventTest, ValidityAndSortOrders)
{
    const RVCalendarEvent a(QStringLiteral("Anna"), midnight(2015, 5, 1), false, RVFoto());
    const RVCalendarEvent b(QStringLiteral("Bert"), midnight(2014, 5, 1), true, RVFoto());
    const RVCalendarEvent noDate(QStringLiteral("Carl"), QDateTime(), true, RVFoto());
    const RVCalendarEvent noName(QString(), midnight(2014, 5, 1), true, RVFoto());
    EXPECT_TRUE(a.isValid());
    EXPECT_FALSE(noDate.isValid());
    EXPECT_FALSE(noName.isValid());
    EXPECT_FALSE(RVCalendarEvent().isValid());
    EXPECT_TRUE(RVCalendarEvent().isRecurrent());
    const struct
    {
        bool (*less)(const RVCalendarEvent &, const RVCalendarEvent &);
        // Only the two valid events are named here. Anna is 2015 and not recurrent, Bert 2014 and
        // recurrent, so lessThanDate gives Bert first while lessThanRecurrent gives Anna first.
        QStringList order;
    } rows[] = {
        {RVCalendarEvent::lessThanName, {QStringLiteral("Anna"), QStringLiteral("Bert")}},
        {RVCalendarEvent::greaterThanName, {QStringLiteral("Bert"), QStringLiteral("Anna")}},
        {RVCalendarEvent::lessThanDate, {QStringLiteral("Bert"), QStringLiteral("Anna")}},
        {RVCalendarEvent::greaterThanDate, {QStringLiteral("Anna"), QStringLiteral("Bert")}},
        {RVCalendarEvent::lessThanRecurrent, {QStringLiteral("Anna"), QStringLiteral("Bert")}},
        {RVCalendarEvent::greaterThanRecurrent, {QStringLiteral("Bert"), QStringLiteral("Anna")}},
    };
    for (const auto &row : rows) {
        // The list is rebuilt for each row with an invalid event in front and another between the
        // valid ones, so a comparator that leaves invalid events where they are fails the checks
        // below.
        QList<RVCalendarEvent> events {noDate, b, noName, a};
        std::stable_sort(events.begin(), events.end(), row.less);
        EXPECT_EQ(events.at(0).description(), row.order.at(0));
        EXPECT_EQ(events.at(1).description(), row.order.at(1));
        EXPECT_FALSE(events.at(2).isValid()) << "invalid events go last";
        EXPECT_FALSE(events.at(3).isValid());
    }
    EXPECT_EQ(a, RVCalendarEvent(a));
    // The recurrent flag alone is enough to make two events unequal.
    EXPECT_NE(a, RVCalendarEvent(QStringLiteral("Anna"), midnight(2015, 5, 1), true, RVFoto()));
    // The hash is that of the name with the fixed seed 0; neither the date nor the flag shows in
    // the expected value.
    EXPECT_EQ(a.hash(), qHash(QStringLiteral("Anna"), 0));
}

TEST(RVCalendarEventTest, ElementForms)
{
    const RVCalendarEvent plain =
        fromXml(QStringLiteral("<Name>Hochzeitstag</Name><DateTime>2015-10-03T00:00:00</DateTime>"));
    EXPECT_TRUE(plain.isValid());
    EXPECT_TRUE(plain.isRecurrent()) << "Recurrent is yes when missing";
    EXPECT_EQ(plain.dateTime(), midnight(2015, 10, 3));
    EXPECT_TRUE(plain.imagePath().filePath().isEmpty());
    // Only the date is asked here: a day.month.year text is not understood and leaves it invalid
    // instead of being guessed at.
    EXPECT_FALSE(fromXml(QStringLiteral("<Name>x</Name><DateTime>3.10.2015</DateTime>")).dateTime().isValid());
    EXPECT_FALSE(fromXml(QStringLiteral("<Recurrent>no</Recurrent>")).isRecurrent());
    // An unknown word counts as yes, like a missing element; "no" is what switches recurrence off.
    EXPECT_TRUE(fromXml(QStringLiteral("<Recurrent>vielleicht</Recurrent>")).isRecurrent());
    // A bare file name is resolved against the image directory, not the working directory.
    EXPECT_EQ(fromXml(QStringLiteral("<Image>a.jpg</Image>")).imagePath().absoluteFilePath(),
              RVCalendarEvent::imageDirectory().absoluteFilePath(QStringLiteral("a.jpg")));
    RVMessageCapture capture;
    // An absolute path outside the image directory is dropped while the element is read, which
    // leaves an empty path and exactly one message naming the refused file.
    EXPECT_TRUE(fromXml(QStringLiteral("<Image>/elsewhere/b.jpg</Image>")).imagePath().filePath().isEmpty());
    EXPECT_EQ(capture.count(QStringLiteral("abgelehnt: \"/elsewhere/b.jpg\"")), 1);

    // Written and read back, an event is the same.
    RVCalendarEvent event(QStringLiteral("Grüße <&>"), midnight(2016, 2, 29), false, RVFoto());
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("CalendarEvents"));
    event.createXML(root);
    // The invalid event still appends an element of its own, so the first child below is the
    // written event and the last child the empty one.
    RVCalendarEvent().createXML(root);
    const QDomElement written = root.firstChildElement();
    EXPECT_EQ(written.firstChildElement(QStringLiteral("DateTime")).text(), QStringLiteral("2016-02-29T00:00:00"));
    EXPECT_EQ(written.firstChildElement(QStringLiteral("Recurrent")).text(), QStringLiteral("no"));
    // The event is read straight from the DOM element, without turning it into text in between;
    // the comparison covers the name with its markup characters, the leap day and the "no" flag.
    EXPECT_EQ(RVCalendarEvent(written), event);
    EXPECT_FALSE(root.lastChildElement().hasChildNodes()) << "an invalid event's element stays empty";
}

// The event file may name any path, and the picture is loaded at full resolution: only
// regular picture files of the image folder within the pixel budget are shown.
TEST(RVCalendarEventTest, PicturesComeOnlyFromTheImageFolder)
{
    const QDir folder = RVCalendarEvent::imageDirectory();
    RVTestTree outside;
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString inside = folder.absoluteFilePath(QStringLiteral("inside.png"));
    ASSERT_TRUE(red.save(inside));
    const QString elsewhere = outside.path(QStringLiteral("private.png"));
    ASSERT_TRUE(red.save(elsewhere));
    // Each pair is link target, then link name. The first link leads out of the folder; the second
    // has a relative target, which the system resolves from the link's own directory, so it stays
    // inside.
    const QString links[][2] = {{elsewhere, QStringLiteral("out.png")},
                                {QStringLiteral("inside.png"), QStringLiteral("alias.png")}};
    for (const auto &link : links)
        ASSERT_TRUE(QFile::link(link[0], folder.absoluteFilePath(link[1])));
    // Opening a FIFO for reading normally blocks until a writer comes, so the test would hang here
    // if the event opened the file before checking that it is a regular one.
    ASSERT_EQ(mkfifo(QFile::encodeName(folder.absoluteFilePath(QStringLiteral("pipe.png"))).constData(), 0600), 0);
    // The header claims 20000 x 20000 = 400 million pixels, about 1.6 GB at four bytes each, so
    // the size has to be judged before decoding.
    RVTestEnvironment::writeFile(folder.absolutePath(), QStringLiteral("huge.bmp"),
                                 RVPictureHeaders::bmpClaiming(20000, 20000));
    const struct
    {
        QString image;
        // The path survived reading. This depends on where it leads, with links followed: out.png
        // lies in the folder but is refused for its target, while missing.png is kept although
        // there is no such file.
        bool kept;
        // The picture is usable when asked for. A kept path can still fail here, because the file
        // is missing, not regular or too large.
        bool shown;
    } rows[] = {
        {QStringLiteral("inside.png"), true, true},
        {inside, true, true},
        {QStringLiteral("alias.png"), true, true},
        {elsewhere, false, false},
        {QStringLiteral("../../../../../..") + elsewhere, false, false},
        {QStringLiteral("out.png"), false, false},
        {QStringLiteral("pipe.png"), true, false},
        {QStringLiteral("huge.bmp"), true, false},
        {QStringLiteral("missing.png"), true, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.image.toStdString());
        // A new capture for each row keeps the refusal count to this row's event.
        RVMessageCapture capture;
        const RVCalendarEvent event = fromXml(QStringLiteral("<Image>%1</Image>").arg(row.image));
        EXPECT_EQ(!event.imagePath().filePath().isEmpty(), row.kept);
        EXPECT_EQ(capture.count(QStringLiteral("abgelehnt")), row.kept ? 0 : 1);
        EXPECT_EQ(!event.usableImageFile().filePath().isEmpty(), row.shown);
        EXPECT_EQ(!event.image().isNull(), row.shown);
    }
}

TEST(RVCalendarEventTest, TakingAPictureMakesAReducedUprightCopy)
{
    RVTestTree tree;
    // A portrait photo stored sideways, with its orientation tag.
    const QString chosen = tree.copyPhoto(QStringLiteral("orientation/portrait_6.jpg"));
    ASSERT_FALSE(chosen.isEmpty());
    const QByteArray before = RVTestEnvironment::readFile(chosen);
    const QSize stored = QImageReader(chosen).size();
    // The sideways storage is a precondition: with a photo already stored upright, the height
    // check further down would prove nothing about turning it.
    ASSERT_GT(stored.width(), stored.height());

    RVCalendarEvent event(QStringLiteral("Fest"), midnight(2020, 1, 1), true, RVFoto());
    event.setFoto(QFileInfo(chosen));
    const QFileInfo first = event.imagePath();
    ASSERT_TRUE(first.isFile());
    EXPECT_EQ(first.absolutePath(), RVCalendarEvent::imageDirectory().absolutePath());
    EXPECT_TRUE(first.fileName().endsWith(QStringLiteral(".jpg")));
    // QImage does not apply an orientation tag on loading, so a copy higher than wide means that
    // its pixels themselves were turned.
    const QImage copy(first.absoluteFilePath());
    EXPECT_LE(copy.width(), 300);
    EXPECT_EQ(copy.height(), 300) << "upright and fitted";
    EXPECT_LT(copy.width(), copy.height());
    EXPECT_EQ(event.image().size(), copy.size());
    EXPECT_EQ(RVTestEnvironment::readFile(chosen), before) << "the chosen file stays untouched";

    // Taking the same picture again writes a new file under another name; the earlier copy is
    // neither overwritten nor removed.
    event.setFoto(QFileInfo(chosen));
    EXPECT_NE(event.imagePath().absoluteFilePath(), first.absoluteFilePath()) << "a second copy";
    EXPECT_TRUE(first.exists());

    // A picture Qt wrote, wider than high.
    QImage wide(1000, 500, QImage::Format_RGB32);
    wide.fill(Qt::darkCyan);
    ASSERT_TRUE(wide.save(tree.path(QStringLiteral("wide.png"))));
    event.setFoto(QFileInfo(tree.path(QStringLiteral("wide.png"))));
    // The longer side is brought to 300 and the ratio kept: 1000 x 500 times 0.3 gives 300 x 150.
    EXPECT_EQ(QImage(event.imagePath().absoluteFilePath()).size(), QSize(300, 150));

    // A missing source clears the picture set before instead of leaving the old one in place.
    event.setFoto(QFileInfo(tree.path(QStringLiteral("missing.jpg"))));
    EXPECT_TRUE(event.imagePath().filePath().isEmpty());
    EXPECT_TRUE(event.image().isNull());
}

// When decoding fails, the event still holds the path its copy would have had, but no file is
// there. A non-empty imagePath() is thus no proof of a picture; image() being null tells.
TEST(RVCalendarEventTest, AnUndecodablePictureRefersToNoWrittenFile)
{
    RVTestTree tree;
    const QString broken = tree.write(QStringLiteral("kaputt.jpg"), QByteArray("not a picture"));
    RVCalendarEvent event(QStringLiteral("Fest"), midnight(2020, 1, 1), true, RVFoto());
    RVMessageCapture messages;
    event.setFoto(QFileInfo(broken));
    EXPECT_EQ(messages.count(QStringLiteral("RVCalendarEvent::loadImageAsThumbnail Unable to open image :")), 1);
    EXPECT_FALSE(event.imagePath().filePath().isEmpty());
    EXPECT_FALSE(event.imagePath().exists());
    EXPECT_TRUE(event.image().isNull());
}
