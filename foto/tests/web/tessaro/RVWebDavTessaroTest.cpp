/*
 * Pins down how the WebDAV answer parser reads a listing. A document goes in through setContent(),
 * readNextResponseElement() moves to the next response and returns false at the end, and the
 * accessors then describe the current response. The tests cover entity tags, names, paths, sizes,
 * types and dates, followed by broken, hostile and randomly damaged documents.
 */
#include "foto/web/tessaro/RVWebDavTessaro.h"

#include "foto/tests/web/tessaro/RVTessaroFixture.h"
#include "testsupport/RVCpuTimer.h"
#include "testsupport/RVFuzzMutation.h"

#include <gtest/gtest.h>

using namespace RVTessaroTest;

namespace {

// The parser after its first step through theResponse (the only one).
struct Parsed
{
    // Wraps the response without the root entry that multistatus() would add, so the first step
    // lands on theResponse itself.
    explicit Parsed(const QByteArray &theResponse)
    {
        parser.setContent("<D:multistatus xmlns:D=\"DAV:\" xmlns:ns1=\"urn:tessaro\">" + theResponse +
                          "</D:multistatus>");
        stepped = parser.readNextResponseElement();
    }
    RVWebDavTessaro parser;
    bool stepped = false;
};

} // namespace

TEST(RVWebDavTessaroTest, IdsFromTheEntityTag)
{
    // The quotes are dropped and the rest is split at the dashes: the first part is the parent id,
    // the second the own id, and further parts are ignored. So "5-6-7" gives 5 and 6, "17" gives a
    // parent only, and "-9" gives an empty parent with own id 9.
    const struct
    {
        const char *etag;
        const char *parent;
        const char *own;
    } rows[] = {{"\"123-456\"", "123", "456"},
                {"5-6-7", "5", "6"},
                {"17", "17", ""},
                {"", "", ""},
                {"\"\"", "", ""},
                {"-9", "", "9"}};
    for (const auto &row : rows) {
        const Parsed parsed(response("/a", QByteArray("<D:getetag>") + row.etag + "</D:getetag>"));
        // Even an empty entity tag does not stop the step; only the ids stay empty.
        EXPECT_TRUE(parsed.stepped) << row.etag;
        EXPECT_EQ(parsed.parser.currentParentId(), QString::fromLatin1(row.parent)) << row.etag;
        EXPECT_EQ(parsed.parser.currentId(), QString::fromLatin1(row.own)) << row.etag;
    }
    // Without any entity tag both ids are empty.
    const Parsed none(response("/a", "<D:name>a</D:name>"));
    EXPECT_TRUE(none.parser.currentParentId().isEmpty());
    EXPECT_TRUE(none.parser.currentId().isEmpty());
}

TEST(RVWebDavTessaroTest, NamesAreComparedWithTheirPrefixAndOnlyTheFirstPropstatCounts)
{
    // Here the inner element is d:prop, not D:prop. Names are matched as written, including the
    // case of the prefix, so the name inside is not found.
    const Parsed other("<D:response><D:href>/a</D:href><D:propstat><d:prop><D:name>x.jpg</D:name></d:prop></D:propstat>"
                       "</D:response>");
    EXPECT_TRUE(other.parser.currentName().isEmpty());
    // The type and the collection flag stand in the second propstat, so the entry counts as
    // neither image nor folder although both values would match.
    const Parsed second("<D:response><D:href>/a</D:href><D:propstat><D:prop><D:name>a.jpg</D:name></D:prop>"
                        "</D:propstat><D:propstat><D:prop><D:getcontenttype>image/jpeg</D:getcontenttype>"
                        "<D:iscollection>TRUE</D:iscollection></D:prop></D:propstat></D:response>");
    EXPECT_EQ(second.parser.currentName(), QStringLiteral("a.jpg"));
    EXPECT_FALSE(second.parser.isImage());
    EXPECT_FALSE(second.parser.isCollection());
    // The flag is compared exactly: "TRUE" marks a folder, "true" does not.
    const Parsed lower(response("/a", "<D:iscollection>true</D:iscollection>"));
    EXPECT_FALSE(lower.parser.isCollection());
}

TEST(RVWebDavTessaroTest, PathsSizesThumbnailsAndContentTypes)
{
    const Parsed parsed(response("/Ordner/Gr%C3%BC%C3%9Fe+1%20x.jpg",
                                 "<ns1:imagewidth>640</ns1:imagewidth><ns1:imageheight>480</ns1:imageheight>"
                                 "<ns1:thumbnailuri>https://t.example.test/a b.jpg</ns1:thumbnailuri>"
                                 "<D:displayname>Anzeige</D:displayname>"));
    // Percent sequences are decoded as UTF-8, so %C3%BC%C3%9F becomes "üß" and %20 a space, while
    // the plus sign stays a plus as it should in a path.
    EXPECT_EQ(parsed.parser.currentPath(), QStringLiteral("/Ordner/Grüße+1 x.jpg"));
    EXPECT_EQ(parsed.parser.currentImageSize(), QSize(640, 480));
    // The address in the answer contains a bare space; it is still accepted and equals the encoded
    // form.
    EXPECT_EQ(parsed.parser.currentThumbnailUrl(), QUrl(QStringLiteral("https://t.example.test/a%20b.jpg")));
    EXPECT_EQ(parsed.parser.currentDisplayName(), QStringLiteral("Anzeige"));
    const Parsed bad(response("/a", "<ns1:imagewidth>breit</ns1:imagewidth>"));
    // The width is not a number and the height is missing. Both become 0, which differs from the
    // (-1, -1) of a default QSize.
    EXPECT_EQ(bad.parser.currentImageSize(), QSize(0, 0));
    EXPECT_TRUE(bad.parser.currentThumbnailUrl().isEmpty());

    const struct
    {
        const char *type;
        bool image;
    } types[] = {{"image", true}, {"image/png", true},  {"Image/jpeg", false}, {"application/pdf", false},
                 {"", false},     {"imagex/png", false}};
    for (const auto &row : types) {
        const Parsed typed(response("/a", QByteArray("<D:getcontenttype>") + row.type + "</D:getcontenttype>"));
        EXPECT_EQ(typed.parser.isImage(), row.image) << row.type;
    }
}

// HTTP dates are GMT: the capture time must not move by the local offset.
TEST(RVWebDavTessaroTest, DatesAreHttpDatesInUtc)
{
    const QDateTime date = RVWebDavTessaro::dateTimeFromWebDavString(QStringLiteral("Tue, 07 Apr 2015 14:03:22 GMT"));
    // Checked separately because comparing two QDateTime values compares the moment, which a local
    // time could match as well.
    EXPECT_EQ(date.timeSpec(), Qt::UTC);
    EXPECT_EQ(date, QDateTime(QDate(2015, 4, 7), QTime(14, 3, 22), Qt::UTC));
    EXPECT_EQ(date.toMSecsSinceEpoch(), qint64(1428415402000));
    // Each of these must give an invalid date: ISO format, a month in capitals, a missing time, a
    // day that does not exist, hour 25 and an empty text.
    for (const char *text : {"2015-04-07T14:03:22Z", "Tue, 07 APR 2015 14:03:22 GMT", "Tue, 07 Apr 2015",
                             "Tue, 31 Feb 2015 14:03:22 GMT", "Tue, 07 Apr 2015 25:03:22 GMT", ""})
        EXPECT_FALSE(RVWebDavTessaro::dateTimeFromWebDavString(QString::fromLatin1(text)).isValid()) << text;
    const Parsed parsed(response("/a", "<D:creationdate>Wed, 01 Jan 2020 00:00:00 GMT</D:creationdate>"));
    EXPECT_EQ(parsed.parser.currentCreationDate(), QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC));
}

TEST(RVWebDavTessaroTest, TheWalkEndsAtTheEndAndAtAnEmptyResponse)
{
    RVWebDavTessaro parser;
    // The document holds the root, a.jpg, an empty response and b.jpg. The empty response ends the
    // walk like the end of the document does, so b.jpg is never reached.
    parser.setContent(multistatus(file("/a.jpg", "0-2", "a.jpg", "image/jpeg") + "<D:response/>" +
                                  file("/b.jpg", "0-3", "b.jpg", "image/jpeg")));
    QStringList paths;
    while (parser.readNextResponseElement())
        paths << parser.currentPath();
    EXPECT_EQ(paths, QStringList({QStringLiteral("/"), QStringLiteral("/a.jpg")}));

    RVWebDavTessaro garbage;
    // The elements are never closed, so parsing fails. After that the accessors must still be
    // callable and return empty or invalid values.
    EXPECT_FALSE(garbage.setContent("<D:multistatus><D:response>"));
    EXPECT_FALSE(garbage.readNextResponseElement());
    EXPECT_TRUE(garbage.currentPath().isEmpty());
    EXPECT_TRUE(garbage.currentId().isEmpty());
    EXPECT_FALSE(garbage.currentCreationDate().isValid());
    EXPECT_FALSE(garbage.load(nullptr));
}

// Entity expansion and huge documents are refused by the guarded parse before any DOM.
TEST(RVWebDavTessaroTest, AnEntityBombParsesToNothing)
{
    QByteArray bomb = "<?xml version=\"1.0\"?><!DOCTYPE m [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">";
    QByteArray previous = "a";
    // Each entity from b to j consists of ten references to the one before. These nine levels
    // would expand &j; to 10^9 copies of the text of a.
    for (char name = 'b'; name <= 'j'; ++name) {
        bomb += QByteArray("<!ENTITY ") + name + " \"" + QByteArray("&" + previous + ";").repeated(10) + "\">";
        previous = QByteArray(1, name);
    }
    bomb += "]><D:multistatus><D:response><D:href>&j;</D:href></D:response></D:multistatus>";
    RVCpuTimer clock;
    clock.start();
    RVWebDavTessaro parser;
    EXPECT_FALSE(parser.setContent(bomb));
    EXPECT_FALSE(parser.readNextResponseElement());
    // Refusal alone is not enough: a parser that expanded the entities first and failed afterwards
    // would exceed this time limit.
    EXPECT_LT(clock.elapsed(), 5000);
}

TEST(RVWebDavTessaroTest, MangledAnswersWalkEveryAccessorWithoutHarm)
{
    const QByteArray seeds[] = {accountTree(),
                                multistatus(file("/x.jpg", "\"3-4\"", "x.jpg", "image/jpeg",
                                                 "<D:creationdate>Tue, 07 Apr 2015 14:03:22 GMT</D:creationdate>"
                                                 "<ns1:imagewidth>1</ns1:imagewidth>"))};
    // There are no expectations in these loops: the test passes if no damaged document causes a
    // crash or a hang. Each round damages the intact seed with a new round number and uses a fresh
    // parser, so nothing carries over.
    for (const QByteArray &seed : seeds) {
        for (quint32 round = 0; round < 1000; ++round) {
            RVWebDavTessaro parser;
            // The result is ignored on purpose, since a document that fails to parse simply ends
            // the walk at its first step.
            parser.setContent(rvMangled(seed, round));
            // Each step consumes a response; the walk is bounded by the document.
            for (int steps = 0; parser.readNextResponseElement() && steps < 1000; ++steps) {
                parser.currentPath();
                parser.currentName();
                parser.currentDisplayName();
                parser.currentThumbnailUrl();
                parser.currentImageSize();
                parser.isCollection();
                parser.isImage();
                parser.currentCreationDate();
                parser.currentId();
                parser.currentParentId();
            }
        }
    }
}
