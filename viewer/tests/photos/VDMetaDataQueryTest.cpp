/*
 * Checks which photos a metadata query lets through by date, text, star rating, file name and
 * folder. Each test sets criteria on a query, fills a Photo and asks metaDataMatchesDescription().
 * The Photo's metadata is marked as loaded, so the values a test sets are the ones compared and no
 * load from a file replaces them.
 */
#include "viewer/photos/VDMetaDataQuery.h"

#include "testsupport/RVTestEnvironment.h"
#include "viewer/photos/VDPixelMap.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// A photo's metadata with the given values, loaded already, whose file is thePath.
class Photo
{
public:
    explicit Photo(const QString &thePath = QStringLiteral("/fotos/a.jpg"))
    {
        myMap.setPath(thePath);
        myMetaData.setVDPixelmapSource(&myMap);
        myMetaData.setHasBeenInitialized(true);
        // A new VDMetaData holds bare key names as values, such as Title for the title; emptying
        // them keeps a search text from matching those.
        myMetaData.setDataToEmptyData();
    }
    VDMetaData &operator*() { return myMetaData; }
    VDMetaData *operator->() { return &myMetaData; }

private:
    // Declared before myMetaData, which points to it, so that it is destroyed after it.
    VDPixelMap myMap;
    VDMetaData myMetaData;
};

QDateTime local(int theYear, int theMonth, int theDay, int theHour = 0)
{
    return QDateTime(QDate(theYear, theMonth, theDay), QTime(theHour, 0), Qt::LocalTime);
}

TEST(VDMetaDataQueryTest, DefaultIsEmpty)
{
    VDMetaDataQuery query;
    EXPECT_TRUE(query.queryIsEmpty());
    EXPECT_TRUE(query.exifQueryIsEmpty());
    EXPECT_EQ(VDMetaDataQuery::firstValidDate, local(1900, 1, 1));
    EXPECT_EQ(VDMetaDataQuery::lastValidDate, QDateTime(QDate(2050, 12, 31), QTime(23, 59, 59), Qt::LocalTime));
    Photo photo;
    EXPECT_TRUE(query.metaDataMatchesDescription(*photo));

    // A limit of 7 shuts nothing out, so the query still counts as empty.
    query.setMaxStarRating(7);
    EXPECT_TRUE(query.queryIsEmpty());
    // The description holds criteria, not a file's values, so it stays marked as loaded even when
    // told otherwise.
    query.setMetaDataHasBeenIntialized(false);
    EXPECT_TRUE(query.searchDescription()->hasBeenInitialized());
}

TEST(VDMetaDataQueryTest, DatesAreInclusiveAndInvalidDatesPass)
{
    VDMetaDataQuery query;
    query.setPhotoStartDateTime(local(2012, 6, 1));
    query.setPhotoEndDateTime(local(2012, 6, 30, 12));
    EXPECT_FALSE(query.queryIsEmpty());
    // Dates count for queryIsEmpty() but not for exifQueryIsEmpty().
    EXPECT_TRUE(query.exifQueryIsEmpty());
    struct Case
    {
        QDateTime taken;
        bool passes;
    };
    // The range runs from 1 June 0:00 to 30 June 12:00. Both ends pass, an hour outside either end
    // fails, and a photo without a valid capture time is not filtered out by dates.
    const Case cases[] = {
        {local(2012, 6, 1), true},
        {local(2012, 6, 30, 12), true},
        {local(2012, 5, 31, 23), false},
        {local(2012, 6, 30, 13), false},
        {QDateTime(), true},
    };
    for (const Case &c : cases) {
        Photo photo;
        photo->setDateTimeOriginal(c.taken);
        EXPECT_EQ(query.metaDataMatchesDescription(*photo), c.passes) << qPrintable(c.taken.toString(Qt::ISODate));
    }
}

TEST(VDMetaDataQueryTest, SearchTextsAndRatings)
{
    struct Case
    {
        const char *name;
        std::function<void(VDMetaDataQuery &)> query;
        std::function<void(VDMetaData &)> photo;
        bool passes;
    };
    // One search word found inside a keyword is enough: of see and berg only see occurs, in
    // Seehund, regardless of case. Blank keywords reject the photo and so are not the same as no
    // criterion. Extra spaces in make and model are evened out before comparing, but the case of
    // the make counts. The minimum rating is inclusive, and a rating of -1 fails even where only a
    // maximum was set.
    const Case cases[] = {
        {"keyword words match parts",
         [](VDMetaDataQuery &q) { q.searchDescription()->setKeywords(QStringLiteral("see berg")); },
         [](VDMetaData &p) { p.setKeywords(QStringLiteral("Urlaub;Seehund;")); }, true},
        {"no keywords", [](VDMetaDataQuery &q) { q.searchDescription()->setKeywords(QStringLiteral("see berg")); },
         [](VDMetaData &) {}, false},
        {"blank keywords", [](VDMetaDataQuery &q) { q.searchDescription()->setKeywords(QStringLiteral("  ")); },
         [](VDMetaData &p) { p.setKeywords(QStringLiteral("Seehund;")); }, false},
        {"make is case-sensitive", [](VDMetaDataQuery &q) { q.searchDescription()->setMake(QStringLiteral("Canon")); },
         [](VDMetaData &p) { p.setMake(QStringLiteral("CANON")); }, false},
        {"make is simplified", [](VDMetaDataQuery &q) { q.searchDescription()->setMake(QStringLiteral("  Canon ")); },
         [](VDMetaData &p) { p.setMake(QStringLiteral("Canon")); }, true},
        {"model", [](VDMetaDataQuery &q) { q.searchDescription()->setCameraModel(QStringLiteral("EOS  40D")); },
         [](VDMetaData &p) { p.setCameraModel(QStringLiteral("EOS 40D ")); }, true},
        {"title part", [](VDMetaDataQuery &q) { q.searchDescription()->setTitle(QStringLiteral("urlaub")); },
         [](VDMetaData &p) { p.setTitle(QStringLiteral("Sommerurlaub 2012")); }, true},
        {"title missing", [](VDMetaDataQuery &q) { q.searchDescription()->setTitle(QStringLiteral("urlaub")); },
         [](VDMetaData &p) { p.setTitle(QStringLiteral("Winter")); }, false},
        {"rating 3 at least 3", [](VDMetaDataQuery &q) { q.setMinStarRating(3); },
         [](VDMetaData &p) { p.setAdobePhotoRating(3); }, true},
        {"rating 5 at least 3", [](VDMetaDataQuery &q) { q.setMinStarRating(3); },
         [](VDMetaData &p) { p.setAdobePhotoRating(5); }, true},
        {"rating 2 at least 3", [](VDMetaDataQuery &q) { q.setMinStarRating(3); },
         [](VDMetaData &p) { p.setAdobePhotoRating(2); }, false},
        {"negative rating", [](VDMetaDataQuery &q) { q.setMaxStarRating(4); },
         [](VDMetaData &p) { p.setAdobePhotoRating(-1); }, false},
    };
    for (const Case &c : cases) {
        // New objects for every case, so no criterion or value carries over into the next.
        VDMetaDataQuery query;
        c.query(query);
        Photo photo;
        c.photo(*photo);
        EXPECT_EQ(query.metaDataMatchesDescription(*photo), c.passes) << c.name;
        // A copy filters alike.
        const VDMetaDataQuery copy(query);
        EXPECT_EQ(copy.metaDataMatchesDescription(*photo), c.passes) << c.name;
    }
}

TEST(VDMetaDataQueryTest, FileNameAndDirectories)
{
    RVTestTree tree;
    const QString inner = tree.write(QStringLiteral("2012/sommer/a.jpg"), "x");
    VDMetaDataQuery byName;
    // The text is looked for in the whole path: 2012 is a folder above a.jpg, not part of its
    // name.
    byName.setFileName(QStringLiteral("2012"));
    Photo photo(inner);
    EXPECT_TRUE(byName.metaDataMatchesDescription(*photo));
    byName.setFileName(QStringLiteral("2013"));
    EXPECT_FALSE(byName.metaDataMatchesDescription(*photo));

    VDMetaDataQuery byFolder;
    // A folder covers only the photos directly in it, so the parent of sommer does not match.
    byFolder.setDirectories({QDir(tree.path(QStringLiteral("2012")))});
    EXPECT_FALSE(byFolder.metaDataMatchesDescription(*photo));
    byFolder.setDirectories({QDir(tree.path(QStringLiteral("2012/sommer/")))});
    EXPECT_TRUE(byFolder.metaDataMatchesDescription(*photo));
    // Paths are compared in normalised form: 2012/../2012/sommer comes down to 2012/sommer.
    byFolder.setDirectories({QDir(tree.path(QStringLiteral("2012/../2012/sommer")))});
    EXPECT_TRUE(byFolder.metaDataMatchesDescription(*photo));
}

} // namespace
