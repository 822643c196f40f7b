/*
 * Exercises the thumbnail cache through one template per test, using keys that differ mainly in
 * box width. Pictures get in either directly through updateCacheData or by asking for a thumbnail,
 * which draws at once for the immediate and uncached priorities and otherwise returns an hour
 * glass while a job draws. Each accepted result is announced by two signals, one with the key and
 * one with the template, and the tests count these to tell a new drawing from a hit. Tests that
 * start jobs wait for them before they look at the outcome.
 */
#include "templates/tests/thumbnails/RVThumbnailFixture.h"
#include "testsupport/RVGuiTestHelpers.h"
#include "testsupport/RVTestWatchdog.h"

#include <QSignalSpy>

namespace {

// RGB32 takes four bytes per pixel, which the cost figures in the tests rest on.
QImage filled(const QSize &theSize, const QColor &theColor)
{
    QImage image(theSize, QImage::Format_RGB32);
    image.fill(theColor);
    return image;
}

} // namespace

class RVTemplateThumbnailCacheTest : public RVThumbnailFixture
{
protected:
    void SetUp() override
    {
        RVThumbnailFixture::SetUp();
        // the default kind: a miss draws the white not-found picture of a missing file, until
        // a test writes it
        myTemplate = created(QStringLiteral("<template name=\"t\" autoThumb=\"frame\" filename=\"thumb.png\"/>"));
    }

    /// A key of myTemplate whose box is theWidth wide.
    RVTemplateThumbnailContext key(int theWidth) const { return keyOf(myTemplate, QSize(theWidth, 100)); }

    // Counts from this call on, so signals of earlier steps are not included. The cast picks the
    // overload that carries the key; the other one carries the template.
    QSignalSpy *changedKeys()
    {
        mySpyKeys = std::make_unique<QSignalSpy>(
            cache(), qOverload<const RVTemplateThumbnailContext &>(&RVTemplateThumbnailCache::thumbnailChanged));
        return mySpyKeys.get();
    }
    QSignalSpy *changedTemplates()
    {
        mySpyTemplates =
            std::make_unique<QSignalSpy>(cache(), qOverload<RVTemplate *>(&RVTemplateThumbnailCache::thumbnailChanged));
        return mySpyTemplates.get();
    }

    RVTemplate *myTemplate = nullptr;
    // The spies are owned here, so a pointer handed out by changedKeys or changedTemplates is
    // valid until the same helper is called again or the fixture ends.
    std::unique_ptr<QSignalSpy> mySpyKeys;
    std::unique_ptr<QSignalSpy> mySpyTemplates;
};

TEST_F(RVTemplateThumbnailCacheTest, KeysAndTheirHash)
{
    const RVTemplateThumbnailContext plain = keyOf(myTemplate, QSize(50, 40));
    const RVTemplateThumbnailContext blue = keyOf(myTemplate, QSize(50, 40), Qt::blue);
    const RVTemplateThumbnailContext cover(myTemplate, QSize(50, 40), RVProductType(RVProductTypeEnum(17)),
                                           RVPageType(PAGE_TYPE_FOIL_COVER), RVCalendariumParameters(), Qt::white);
    EXPECT_EQ(plain, keyOf(myTemplate, QSize(50, 40)));
    for (const RVTemplateThumbnailContext &other : {blue, cover}) {
        EXPECT_NE(plain, other);
        // Equal hashes are allowed for unequal keys, so a lookup has to compare the keys as well.
        // All three give 50 + 100 x 40 = 4050 plus the revision.
        EXPECT_EQ(plain.hashValue(), other.hashValue()) << "page type and colour stay out of the hash";
    }
    // width + revision + 100 x height
    EXPECT_EQ(keyOf(myTemplate, QSize(100, 0)).hashValue(), keyOf(myTemplate, QSize(0, 1)).hashValue());
    // Both sizes add 100 to the revision, 100 + 0 and 0 + 100 x 1, so only the comparison tells
    // them apart.
    EXPECT_NE(keyOf(myTemplate, QSize(100, 0)), keyOf(myTemplate, QSize(0, 1)));

    const RVTemplateThumbnailContext example = RVTemplateThumbnailContext::createQuadraticExample(myTemplate, 200);
    EXPECT_EQ(example.maxRenderingSize(), QSize(200, 200));
    EXPECT_EQ(example.productType().type(), RVProductTypeEnum(17));
    EXPECT_EQ(example.pageType(), RVPageType(PAGE_TYPE_NORMAL));
    EXPECT_EQ(example.backgroundColor(), QColor(Qt::white));
    EXPECT_TRUE(example.isOfCurrentRevision());

    // two keys alike in hash hold two pictures
    cache()->updateCacheData(plain, filled(QSize(50, 40), Qt::red));
    cache()->updateCacheData(blue, filled(QSize(50, 40), Qt::blue));
    // Had the second picture replaced the first under their common hash, this would read blue.
    EXPECT_EQ(cache()->thumbnail(plain, RVBackgroundJobPriorityNormal).pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(cache()->thumbnail(blue, RVBackgroundJobPriorityNormal).pixel(0, 0), qRgb(0, 0, 255));
}

TEST_F(RVTemplateThumbnailCacheTest, LeastRecentlyUsedLeaveByCost)
{
    // 4 MiB each: 4097 cost units, four fit into 20480
    const QSize big(1024, 1024);
    // One colour per key, so a single pixel shows whose picture came back.
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::cyan, Qt::magenta};
    for (int i = 0; i < 4; ++i)
        cache()->updateCacheData(key(i + 1), filled(big, colours[i]));
    // 1024 x 1024 x 4 bytes are 4096 KiB, and one more unit makes 4097. Four cost 16388; a fifth
    // would make 20485, just 5 over the limit.
    EXPECT_EQ(cache()->currentCacheSize(), 4 * 4097);
    EXPECT_EQ(cache()->maximumCacheSize(), 20480);
    // a hit makes the first the most recently used, so the second leaves
    EXPECT_EQ(cache()->thumbnail(key(1), RVBackgroundJobPriorityNormal).pixel(0, 0), QColor(Qt::red).rgb());
    // Needs room, so key(2), now the longest unused, is dropped and the total stays at 16388.
    cache()->updateCacheData(key(5), filled(big, colours[4]));
    EXPECT_EQ(cache()->currentCacheSize(), 4 * 4097);
    EXPECT_EQ(cache()->thumbnail(key(1), RVBackgroundJobPriorityNormal).pixel(0, 0), QColor(Qt::red).rgb());
    EXPECT_EQ(cache()->thumbnail(key(5), RVBackgroundJobPriorityNormal).pixel(0, 0), QColor(Qt::magenta).rgb());
    // A miss at normal priority returns at once with a placeholder of the full box, here 2 x 100,
    // and leaves the drawing to a job.
    const QImage gone = cache()->thumbnail(key(2), RVBackgroundJobPriorityNormal);
    EXPECT_EQ(gone.size(), QSize(2, 100)) << "the hour glass at the box";
    EXPECT_NE(gone.pixel(0, 0), QColor(Qt::green).rgb());
    // The miss on key(2) started a job; it is over before the cache is emptied, so it cannot add
    // to the size checked next.
    waitForJobs();
    cache()->clearCache();
    EXPECT_EQ(cache()->currentCacheSize(), 0);
}

TEST_F(RVTemplateThumbnailCacheTest, PictureDearerThanTheCacheIsSizedAndSignalledNotKept)
{
    QSignalSpy *keys = changedKeys();
    QSignalSpy *templates = changedTemplates();
    // 3000 x 2000 x 4 bytes are about 23438 KiB, more than the whole limit of 20480, so the
    // picture cannot be kept even in an empty cache.
    cache()->updateCacheData(key(7), filled(QSize(3000, 2000), Qt::red));
    EXPECT_EQ(cache()->currentCacheSize(), 0);
    // The size is remembered apart from the picture, so callers can still lay out by it.
    EXPECT_EQ(cache()->thumbnailSize(key(7)), QSize(3000, 2000));
    ASSERT_EQ(keys->count(), 1);
    EXPECT_EQ(keys->at(0).at(0).value<RVTemplateThumbnailContext>(), key(7));
    EXPECT_EQ(templates->count(), 1);
}

TEST_F(RVTemplateThumbnailCacheTest, UncachedPriorityNeitherKeepsNorSignals)
{
    writePicture(myTemplate, rvPng(QSize(200, 100), Qt::darkBlue));
    QSignalSpy *keys = changedKeys();
    QSignalSpy *templates = changedTemplates();
    const QImage uncached = cache()->thumbnail(key(100), RVTemplateThumbnailCache::ourUncachedPriority);
    // The 200 x 100 picture is fitted into the 100 x 100 box with its proportions kept, so the
    // width limits it and the height becomes 50.
    EXPECT_EQ(uncached.size(), QSize(100, 50));
    EXPECT_EQ(cache()->currentCacheSize(), 0);
    EXPECT_EQ(keys->count() + templates->count(), 0);

    // The uncached call left nothing behind, so this one draws again, and this time stores and
    // signals before it returns.
    const QImage immediate = cache()->thumbnail(key(100), RVBackgroundJobPriorityImmediate);
    EXPECT_EQ(immediate, uncached);
    EXPECT_GT(cache()->currentCacheSize(), 0);
    EXPECT_EQ(keys->count(), 1);
    EXPECT_EQ(templates->count(), 1);
    EXPECT_EQ(cache()->thumbnail(key(100), RVBackgroundJobPriorityNormal), immediate) << "now a hit";
    EXPECT_EQ(keys->count(), 1) << "a hit draws nothing";
}

TEST_F(RVTemplateThumbnailCacheTest, RevisionsOutdatedAndInvalidated)
{
    // A key carries the revision the template had when the key was made, so it has to be taken
    // before the change below.
    const RVTemplateThumbnailContext old = key(10);
    cache()->updateCacheData(old, filled(QSize(10, 10), Qt::red));
    myTemplate->setCssSheetByTitle(QStringLiteral("any")); // a change of the template's data
    ASSERT_NE(myTemplate->revision(), old.templateRevision());
    ASSERT_FALSE(old.isOfCurrentRevision());

    QSignalSpy *keys = changedKeys();
    // Same template and box as the old key, but with the new revision, so it is a separate entry.
    const RVTemplateThumbnailContext current = key(10);
    cache()->updateCacheData(current, filled(QSize(10, 10), Qt::green));
    EXPECT_EQ(keys->count(), 1);
    const qint64 both = cache()->currentCacheSize();
    // a job of the old revision finishing now
    cache()->updateCacheData(old, filled(QSize(10, 10), Qt::blue));
    // Had the late picture been accepted, the count would be 2 and the red entry below would have
    // turned blue.
    EXPECT_EQ(keys->count(), 1) << "an old revision's picture is dropped silently";
    EXPECT_EQ(cache()->currentCacheSize(), both);

    EXPECT_EQ(cache()->thumbnail(old, RVBackgroundJobPriorityNormal).pixel(0, 0), qRgb(255, 0, 0))
        << "the old picture stays until invalidated";
    // Removes the entries of outdated revisions only: the red one goes, the green one stays.
    cache()->invalidate(myTemplate);
    EXPECT_LT(cache()->currentCacheSize(), both);
    EXPECT_EQ(cache()->thumbnail(current, RVBackgroundJobPriorityNormal).pixel(0, 0), qRgb(0, 255, 0))
        << "the current revision stays";
    EXPECT_NE(cache()->thumbnail(old, RVBackgroundJobPriorityNormal).pixel(0, 0), qRgb(255, 0, 0));
}

// A failed drawing has to be remembered. Otherwise each repaint would miss, start a job, be told
// of a change by its signal and repaint again without end.
TEST_F(RVTemplateThumbnailCacheTest, BackgroundThatDoesNotLoadMakesOneJob)
{
    RVTemplate *background = created(QStringLiteral("<template name=\"b\" autoThumb=\"background\" "
                                                    "designElementType=\"background\"/>"));
    // no image file: its picture is null
    const RVTemplateThumbnailContext broken = keyOf(background, QSize(200, 200));
    QSignalSpy *keys = changedKeys();
    for (int paint = 0; paint < 5; ++paint) {
        // The first pass starts the job; the later four must find the recorded failure and still
        // get a placeholder to show.
        const QImage shown = cache()->thumbnail(broken, RVBackgroundJobPriorityNormal);
        EXPECT_EQ(shown.size(), QSize(200, 200)) << "the hour glass";
        waitForJobs();
        QCoreApplication::processEvents();
    }
    // The one signal also shows that a failed drawing is announced like a successful one.
    EXPECT_EQ(keys->count(), 1) << "one job, not one per repaint";
    EXPECT_FALSE(cache()->thumbnail(broken, RVBackgroundJobPriorityImmediate).isNull());
    EXPECT_EQ(keys->count(), 1) << "not even immediately";

    // The key is still of the current revision, so invalidate has to forget failures even where it
    // would keep a picture.
    cache()->invalidate(background);
    cache()->thumbnail(broken, RVBackgroundJobPriorityNormal);
    waitForJobs();
    EXPECT_EQ(keys->count(), 2) << "tried again after invalidate";
    cache()->clearCache();
    cache()->thumbnail(broken, RVBackgroundJobPriorityNormal);
    waitForJobs();
    EXPECT_EQ(keys->count(), 3) << "and after clearCache";
}

// A slot connected directly runs inside the emission, on the emitting thread. If the cache held a
// plain lock while emitting, the calls back into it would never return.
TEST_F(RVTemplateThumbnailCacheTest, DirectReceiverMayAskAgain)
{
    RVTestWatchdog watchdog(60);
    int answered = 0;
    const QMetaObject::Connection connection = QObject::connect(
        cache(), qOverload<const RVTemplateThumbnailContext &>(&RVTemplateThumbnailCache::thumbnailChanged), cache(),
        [&answered](const RVTemplateThumbnailContext &theKey) {
            if (!cache()->thumbnail(theKey, RVBackgroundJobPriorityNormal).isNull() &&
                cache()->thumbnailSize(theKey).isValid())
                ++answered;
        },
        Qt::DirectConnection);
    // The first answer comes from within this call, the second from the job for key(70), which
    // makes two.
    EXPECT_EQ(cache()->thumbnail(key(60), RVBackgroundJobPriorityImmediate).size(), QSize(60, 60));
    cache()->thumbnail(key(70), RVBackgroundJobPriorityNormal);
    waitForJobs();
    // The connection is tied to the cache, not to a local object, so it must be cut before the
    // counter it refers to goes out of scope.
    QObject::disconnect(connection);
    EXPECT_EQ(answered, 2);
}

TEST_F(RVTemplateThumbnailCacheTest, BothSignalsArriveQueuedFromTheWorker)
{
    // Lives on the test's thread, so queued calls wait there until processEvents runs them.
    QObject receiver;
    QList<RVTemplateThumbnailContext> keys;
    QList<RVTemplate *> templates;
    // A queued call stores copies of its arguments, so Qt's meta type system has to know the key
    // type and the template pointer; otherwise the lists would stay empty.
    QObject::connect(
        cache(), qOverload<const RVTemplateThumbnailContext &>(&RVTemplateThumbnailCache::thumbnailChanged), &receiver,
        [&keys](const RVTemplateThumbnailContext &theKey) { keys.append(theKey); }, Qt::QueuedConnection);
    QObject::connect(
        cache(), qOverload<RVTemplate *>(&RVTemplateThumbnailCache::thumbnailChanged), &receiver,
        [&templates](RVTemplate *theTemplate) { templates.append(theTemplate); }, Qt::QueuedConnection);
    cache()->thumbnail(key(80), RVBackgroundJobPriorityNormal);
    waitForJobs();
    QCoreApplication::processEvents();
    EXPECT_EQ(keys, QList<RVTemplateThumbnailContext>({key(80)}));
    EXPECT_EQ(templates, QList<RVTemplate *>({myTemplate}));
    // Tells the finished picture from the placeholder: the square drawing fits the 80 x 100 box as
    // 80 x 80, while an hour glass would fill it.
    EXPECT_EQ(cache()->thumbnail(key(80), RVBackgroundJobPriorityNormal).size(), QSize(80, 80));
}
