/*
 * Exercises clip-art decorations and the decoration list with real files written into the
 * fixture's decorations folder. The tests build their clip arts from a small XML element, mostly
 * through one helper that writes the SVG first, and the test class owns them until teardown.
 * Statuses and loaded compositions go through shared instances, so a test changes them there and
 * then reads the effect back from the decoration. Lists hold plain pointers to the same objects,
 * which lets results be compared by identity. Drag data is checked both with hand-built streams
 * and with fuzzed bytes under a time limit.
 */
#include "core/files/RVFileEncoder.h"
#include "modelbase/decorations/RVAbstractDecorationList.h"
#include "modelbase/decorations/RVDecorationClipart.h"
#include "modelbase/jigs/RVJigStatusRepository.h"
#include "modelbase/tests/decorations/RVDecorationFixture.h"
#include "testsupport/RVCpuTimer.h"
#include "testsupport/RVMessageCapture.h"
#include "xml/svg/RVSVGImageRendererCache.h"

#include <QMimeData>
#include <QPainter>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <memory>

namespace {

using Decorations = QList<RVAbstractDecoration *>;

// Counts its renders and shows its composition.
class RVCountingClipart : public RVDecorationClipart
{
public:
    RVCountingClipart(const RVThematicCategorySet &theCategories, const QDomElement &theElement, const QDir &theDir)
        : RVDecorationClipart(theCategories, theElement, theDir)
    {
    }
    using RVAbstractDecoration::composition;
    // Mutable because the counted override is const.
    mutable int renders = 0;

protected:
    // The cache tests rely on thumbnail() coming here only when it has no fitting image stored, so
    // the counter tells a cache hit from a new rendering.
    QImage thumbnailInternal(const QSize &theSize) const override
    {
        ++renders;
        return RVDecorationClipart::thumbnailInternal(theSize);
    }
};

// Wraps raw bytes under the list's own MIME type. The caller owns the result; a temporary passed
// on with get() lives until the end of the full expression, long enough for one find() call.
std::unique_ptr<QMimeData> mime(const QByteArray &theBytes)
{
    auto data = std::make_unique<QMimeData>();
    data->setData(RVAbstractDecorationList::MIME_TYPE, theBytes);
    return data;
}

// Owns the clip arts of one test in creation order. Tests and lists keep plain pointers, which
// stay valid while the vector grows because only the unique_ptrs move, not the objects.
class RVDecorationTest : public RVDecorationFixture
{
protected:
    /// A clip art of a file in the decorations folder, written first.
    RVCountingClipart *clipart(const QString &theFile, const QString &theAttributes = QString(),
                               const QStringList &theCategories = {})
    {
        writeDecorations(theFile, RVDecorationSvgs::FRAME);
        // The two-argument form of arg() fills both places in one pass, so a percent sign in the
        // file name or the attributes is not taken for a placeholder.
        myDecorations.push_back(std::make_unique<RVCountingClipart>(
            RVThematicCategorySet(theCategories),
            element(QStringLiteral("<clipart file=\"%1\" %2/>").arg(theFile, theAttributes), QStringLiteral("clipart")),
            QDir(decorationsPath())));
        return myDecorations.back().get();
    }

    void TearDown() override
    {
        // The status repository outlives the test, so each status is set back to none here. This
        // needs the decorations alive and therefore comes before the clear.
        for (const auto &decoration : myDecorations)
            RVJigStatusRepository::instance()->setStatus(decoration.get(), RVJigStatus(JIG_STATUS_NONE));
        myDecorations.clear();
        RVDecorationFixture::TearDown();
    }

    std::vector<std::unique_ptr<RVCountingClipart>> myDecorations;
};

} // namespace

// The clip-art protection replaces a clip art's SVG by its protected copy: at the next
// start the clip art is still drawn from the copy. A clip art whose SVG is gone keeps
// its name, so templates and the recycle bin still find it.
TEST_F(RVDecorationTest, ProtectedAndMissingClipArtsKeepTheirNames)
{
    const QString svg = writeDecorations(QStringLiteral("cliparts/kept.svg"), RVDecorationSvgs::FRAME);
    RVFileEncoder::encodeAndCopyCLP(QFileInfo(svg));
    // If the SVG were still there, the first row could be drawn from it and would prove nothing
    // about the protected copy.
    ASSERT_FALSE(QFileInfo::exists(svg));
    const struct
    {
        const char *name;
        bool drawn;
    } rows[] = {{"kept", true}, {"gone", false}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QString name = QString::fromLatin1(row.name);
        // Built by hand, since clipart() would write the SVG first and so bring back the very file
        // that has to be absent in both rows.
        myDecorations.push_back(std::make_unique<RVCountingClipart>(
            RVThematicCategorySet(),
            element(QStringLiteral("<clipart file=\"cliparts/%1.svg\"/>").arg(name), QStringLiteral("clipart")),
            QDir(decorationsPath())));
        const RVCountingClipart *decoration = myDecorations.back().get();
        EXPECT_EQ(decoration->uniqueName(), QStringLiteral("clipart_%1.svg").arg(name));
        // The folder is dropped from the key: "cliparts/kept.svg" gives "kept.svg".
        EXPECT_EQ(decoration->createKey().sourceFile(), name + QStringLiteral(".svg"));
        EXPECT_EQ(decoration->productionId(), name);
        // The path of the copy is derived from the SVG's name alone, so it is the same for "gone",
        // where no copy exists.
        EXPECT_EQ(decoration->dataFile().absoluteFilePath(),
                  decorationsPath(QStringLiteral("cliparts/%1.clp").arg(name)));
        // Only "kept" has a copy to load from; "gone" yields an invalid composition while its
        // names above still hold.
        EXPECT_EQ(decoration->composition().isValid(), row.drawn);
    }
}

TEST_F(RVDecorationTest, NamesIdsAndFilesComeFromTheSvg)
{
    struct Row
    {
        const char *file;
        const char *productionId;
    };
    // The production id is the name without its SVG ending and without one trailing "-mask". So
    // "a.svg.xml" gives "a", "logo_svg" gives "logo" although it has no dot, and "mask-mask.svg"
    // keeps its first "mask".
    for (const Row &row : {Row {"stars.svg", "stars"}, Row {"leaf-mask.svg", "leaf"}, Row {"a.svg.xml", "a"},
                           Row {"logo_svg", "logo"}, Row {"mask-mask.svg", "mask"}}) {
        const QString file = QString::fromUtf8(row.file);
        RVCountingClipart *decoration = clipart(file, QStringLiteral("designElementId=\"12\""));
        SCOPED_TRACE(row.file);
        EXPECT_EQ(decoration->uniqueName(), QStringLiteral("clipart_") + file);
        EXPECT_EQ(decoration->sourceFile(), file);
        EXPECT_EQ(decoration->productionId(), QString::fromUtf8(row.productionId));
        EXPECT_EQ(decoration->visibleDescription(), QFileInfo(decorationsPath(file)).absoluteFilePath());
        const RVJigKey key = decoration->createKey();
        EXPECT_EQ(key.name(), file);
        EXPECT_EQ(key.sourceFile(), file);
        EXPECT_EQ(key.type(), JIG_TYPE_CLIPART);
        EXPECT_EQ(key.id(), 12);
        EXPECT_EQ(decoration->designProperties().elementID(), 12);
        EXPECT_EQ(decoration->effectiveJigs(), QList<RVJig *>({decoration}));
        EXPECT_TRUE(decoration->mayBeRemoved());
    }
    // The protected copy is named, not made; the decoration file counts only when it exists.
    RVCountingClipart *stars = myDecorations.front().get();
    // The first row's clip art, "stars.svg", is the front element.
    EXPECT_EQ(stars->dataFile().absoluteFilePath(), decorationsPath(QStringLiteral("stars.clp")));
    EXPECT_FALSE(stars->dataFile().exists());
    EXPECT_EQ(stars->associatedFiles().size(), 1);
    // Setting a path to a file that does not exist leaves the count at one; the next call, with a
    // file just written, raises it to two.
    stars->setExclusiveSourceFile(QFileInfo(decorationsPath(QStringLiteral("gone.xml"))));
    EXPECT_EQ(stars->associatedFiles().size(), 1);
    stars->setExclusiveSourceFile(QFileInfo(writeDecorations(QStringLiteral("stars.xml"), "<d/>")));
    // Asserted, not expected, because the next line reads index 1.
    ASSERT_EQ(stars->associatedFiles().size(), 2);
    EXPECT_EQ(stars->associatedFiles().at(1).fileName(), QStringLiteral("stars.xml"));
}

TEST_F(RVDecorationTest, UnreadableIdAndRatioGiveZero)
{
    // Covers missing, non-numeric, infinite, negative and not-a-number values, and an id too large
    // for a 32-bit int. A row that sets only one attribute also checks that the other one, being
    // absent, reads as zero.
    for (const char *attributes : {"", "designElementId=\"x\" ratio=\"wide\"", "ratio=\"inf\"", "ratio=\"-2\"",
                                   "ratio=\"nan\"", "designElementId=\"99999999999\""}) {
        RVCountingClipart *decoration = clipart(QStringLiteral("r.svg"), QString::fromUtf8(attributes));
        EXPECT_EQ(decoration->designElementID(), 0) << attributes;
        EXPECT_EQ(decoration->widthHeightRatio(), 0.0) << attributes;
        // The SVG's own ratio counts then.
        EXPECT_DOUBLE_EQ(decoration->ratio(), 0.5) << attributes;
    }
}

TEST_F(RVDecorationTest, ThumbnailSizesFollowTheRatioInsideTheBox)
{
    struct Row
    {
        const char *ratio;
        QSize box;
        QSize expected;
    };
    // The ratio is height divided by width: 0.5 in a box of 200 by 200 gives 200 by 100, and 2
    // gives 100 by 200. Zero falls back to the SVG's own 0.5. With 1e300 the width 200 / 1e300
    // comes down to 0.
    for (const Row &row :
         {Row {"0.5", {200, 200}, {200, 100}}, Row {"2", {200, 200}, {100, 200}}, Row {"0", {200, 200}, {200, 100}},
          Row {"1e300", {200, 200}, {0, 200}}, Row {"1", {0, 0}, {0, 0}}}) {
        // A file of its own per row: rewriting one would race the previous row's render job.
        RVCountingClipart *decoration = clipart(QStringLiteral("t%1.svg").arg(qHash(QByteArray(row.ratio))),
                                                QStringLiteral("ratio=\"%1\"").arg(row.ratio));
        EXPECT_EQ(decoration->thumbnailSize(row.box), row.expected) << row.ratio;
        // QSize counts as empty when either side is zero or less, so 0 by 200 belongs here too and
        // must give a null image.
        if (!row.expected.isEmpty()) {
            EXPECT_EQ(decoration->thumbnail(row.box).size(), row.expected) << row.ratio;
        } else {
            EXPECT_TRUE(decoration->thumbnail(row.box).isNull()) << row.ratio;
        }
    }
}

TEST_F(RVDecorationTest, OneSizeIsCachedUntilTheCompositionIsLoaded)
{
    RVCountingClipart *decoration = clipart(QStringLiteral("cached.svg"), QStringLiteral("ratio=\"0.5\""));
    // Holds the same drawing as the first clip art under another file name, so its composition can
    // be announced without concerning the first.
    RVCountingClipart *other = clipart(QStringLiteral("other.svg"));
    QSignalSpy changed(decoration, &RVAbstractDecoration::contentChanged);

    const QImage first = decoration->thumbnail(QSize(200, 200));
    EXPECT_EQ(first.format(), QImage::Format_ARGB32);
    // The same size again is served from the cache; the count stays at one.
    decoration->thumbnail(QSize(200, 200));
    EXPECT_EQ(decoration->renders, 1);
    // Another size does not fit the stored image and costs a second rendering.
    decoration->thumbnail(QSize(100, 100));
    EXPECT_EQ(decoration->renders, 2);

    // The signal is emitted by hand. It goes out to all listeners, so a decoration has to compare
    // the composition with its own: a foreign one neither signals a change nor drops the cached
    // image.
    Q_EMIT RVSVGImageRendererCache::instance()->compositionLoaded(other->composition());
    EXPECT_EQ(changed.count(), 0);
    decoration->thumbnail(QSize(100, 100));
    EXPECT_EQ(decoration->renders, 2);

    // Its own composition drops the image, so the same 100 by 100 request below renders a third
    // time, and the change is announced once with the decoration itself as argument.
    Q_EMIT RVSVGImageRendererCache::instance()->compositionLoaded(decoration->composition());
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<RVAbstractDecoration *>(), decoration);
    decoration->thumbnail(QSize(100, 100));
    EXPECT_EQ(decoration->renders, 3);
}

TEST_F(RVDecorationTest, CategoriesFollowTheUserStatus)
{
    const RVThematicCategory animals(QStringLiteral("Tiere"), QString());
    const RVThematicCategorySet own(animals);
    struct Row
    {
        RVJigStatusEnum status;
        bool inOwn;
        bool inFavourites;
        bool inRecycleBin;
    };
    // A favourite stays in its own category and joins the favourites. The recycle bin takes a clip
    // art out of its own category, and the hidden and deleted statuses leave it in none.
    for (const Row &row :
         {Row {JIG_STATUS_NONE, true, false, false}, Row {JIG_STATUS_FAVOURITE, true, true, false},
          Row {JIG_STATUS_RECYCLE_BIN, false, false, true}, Row {JIG_STATUS_HIDDEN, false, false, false},
          Row {JIG_STATUS_DELETED, false, false, false}, Row {JIG_STATUS_TO_BE_DELETED, false, false, false}}) {
        RVCountingClipart *decoration =
            clipart(QStringLiteral("c%1.svg").arg(int(row.status)), QString(), {QStringLiteral("Tiere")});
        RVJigStatusRepository::instance()->setStatus(decoration, RVJigStatus(row.status));
        SCOPED_TRACE(int(row.status));
        // The assigned categories are the same under every status; only membership and the
        // effective categories change.
        EXPECT_EQ(decoration->categories(), own);
        EXPECT_EQ(decoration->isInCategory(animals), row.inOwn);
        EXPECT_EQ(decoration->isInCategory(RVThematicCategory::favourites()), row.inFavourites);
        EXPECT_EQ(decoration->isInCategory(RVThematicCategory::recycleBin()), row.inRecycleBin);
        // The favourites need no term of their own, as a favourite is still in its own category.
        EXPECT_EQ(decoration->effectiveCategories().isEmpty(), !row.inOwn && !row.inRecycleBin);
    }
}

TEST_F(RVDecorationTest, TwinsOfOneTypeAndIdKeepStatusesOfTheirOwn)
{
    // Two files of one design id, as packages of different makers bring them.
    RVCountingClipart *rose = clipart(QStringLiteral("rose.svg"), QStringLiteral("designElementId=\"9\""));
    RVCountingClipart *tulip = clipart(QStringLiteral("tulip.svg"), QStringLiteral("designElementId=\"9\""));
    // Both have the clip-art type and id 9, so the keys can differ only through the file name. If
    // statuses were stored by type and id, the favourite set on one would show up on the other.
    EXPECT_NE(rose->createKey(), tulip->createKey());
    RVJigStatusRepository *statuses = RVJigStatusRepository::instance();
    statuses->setStatus(rose, RVJigStatus(JIG_STATUS_FAVOURITE));
    EXPECT_TRUE(rose->isFavorite());
    EXPECT_FALSE(tulip->isFavorite());
    EXPECT_EQ(tulip->jigStatus().value(), JIG_STATUS_NONE);
    // The second status must not replace the first one.
    statuses->setStatus(tulip, RVJigStatus(JIG_STATUS_RECYCLE_BIN));
    EXPECT_TRUE(rose->isFavorite());
    EXPECT_TRUE(tulip->isInCategory(RVThematicCategory::recycleBin()));
    EXPECT_FALSE(rose->isInCategory(RVThematicCategory::recycleBin()));
}

TEST_F(RVDecorationTest, ListRotatesFindsAndFilters)
{
    // Id 0 is what a clip art without an id reports too, so find(0) below returns nothing although
    // this one carries it, while the set of collected ids does contain 0.
    RVCountingClipart *a =
        clipart(QStringLiteral("a.svg"), QStringLiteral("designElementId=\"0\""), {QStringLiteral("Tiere")});
    RVCountingClipart *b = clipart(QStringLiteral("b.svg"), QStringLiteral("designElementId=\"5\""),
                                   {QStringLiteral("Tiere"), QStringLiteral("Herbst")});
    // d has an id of its own.
    RVCountingClipart *d =
        clipart(QStringLiteral("d-mask.svg"), QStringLiteral("designElementId=\"6\""), {QStringLiteral("Herbst")});
    RVAbstractDecorationList list;
    list << a << b << d;

    struct Rotation
    {
        int count;
        QList<RVAbstractDecoration *> expected;
    };
    // Rotation moves elements from the front to the end, with the count taken modulo the size: 5
    // on three elements is 2, so a, b, d becomes d, a, b. Zero, a full turn and negative counts
    // change nothing.
    for (const Rotation &row : {Rotation {5, {d, a, b}}, Rotation {0, {a, b, d}}, Rotation {3, {a, b, d}},
                                Rotation {-1, {a, b, d}}, Rotation {1, {b, d, a}}, Rotation {-4, {a, b, d}}}) {
        // Rotation works in place, so each row starts from a fresh copy.
        RVAbstractDecorationList rotated = list;
        rotated.rotate(row.count);
        EXPECT_EQ(Decorations(rotated), row.expected) << row.count;
    }
    RVAbstractDecorationList empty;
    // There is no size here to reduce the count by; the call must still return and leave the list
    // empty.
    empty.rotate(3);
    EXPECT_TRUE(empty.isEmpty());

    EXPECT_EQ(list.find(0), nullptr);
    EXPECT_EQ(list.find(5), b);
    EXPECT_EQ(list.find(7), nullptr);
    EXPECT_EQ(list.find(QStringLiteral("clipart_d-mask.svg")), d);
    // Unique names are compared with their case.
    EXPECT_EQ(list.find(QStringLiteral("CLIPART_d-mask.svg")), nullptr);
    EXPECT_EQ(list.findProdId(QString()), nullptr);
    EXPECT_EQ(list.findProdId(QStringLiteral("d")), d);
    EXPECT_EQ(list.collectAllDesignElementIds(), QSet<int>({0, 5, 6}));
    EXPECT_EQ(list.toJigList(), QList<RVJig *>({a, b, d}));

    const RVThematicCategorySet autumn(RVThematicCategory(QStringLiteral("Herbst"), QString()));
    const RVThematicCategorySet animals(RVThematicCategory(QStringLiteral("Tiere"), QString()));
    RVThematicCategorySet showAll;
    showAll.insert(RVThematicCategory::categoryAll());
    EXPECT_EQ(Decorations(list.filter(autumn)), Decorations({b, d}));
    EXPECT_EQ(list.filter(JIG_TYPE_CLIPART).size(), 3);
    EXPECT_TRUE(list.filter(JIG_TYPE_MASK).isEmpty());
    // With a type and two category sets, a decoration must match both sets. The category for all
    // lets everything through, so b and d remain; with animals as the second set only b, which has
    // both categories, is left.
    EXPECT_EQ(Decorations(list.filter(JIG_TYPE_CLIPART, autumn, showAll)), Decorations({b, d}));
    EXPECT_EQ(Decorations(list.filter(JIG_TYPE_CLIPART, autumn, animals)), Decorations({b}));
    // An empty category set matches nothing, even next to the category for all.
    EXPECT_TRUE(list.filter(JIG_TYPE_CLIPART, RVThematicCategorySet(), showAll).isEmpty());
    EXPECT_TRUE(list.filter(JIG_TYPE_MASK, autumn, showAll).isEmpty());

    RVJigStatusRepository::instance()->setStatus(d, RVJigStatus(JIG_STATUS_FAVOURITE));
    // The favourite d moves to the front, and a and b keep their order. The sorted list is a new
    // one; the original is unchanged.
    EXPECT_EQ(Decorations(list.sortFavouritesFirst()), Decorations({d, a, b}));
    EXPECT_EQ(Decorations(list), Decorations({a, b, d}));
}

TEST_F(RVDecorationTest, DragDataFindsOneWholeName)
{
    RVCountingClipart *a = clipart(QStringLiteral("a.svg"));
    RVCountingClipart *b = clipart(QStringLiteral("b.svg"));
    RVAbstractDecorationList list;
    list << a << b;
    const QString nameA = QStringLiteral("clipart_a.svg");
    const QString nameB = QStringLiteral("clipart_b.svg");
    EXPECT_EQ(list.find(mime(dragData({nameB})).get()), b);
    // Several names in one string are a drop of several: nothing here.
    EXPECT_EQ(list.find(mime(dragData({nameA + QLatin1Char('\n') + nameB})).get()), nullptr);
    // An unknown name is skipped and the search goes on to the next string.
    EXPECT_EQ(list.find(mime(dragData({QStringLiteral("clipart_x.svg"), nameA})).get()), a);
    EXPECT_EQ(list.find(mime(QByteArray()).get()), nullptr);
    // The cast selects the mime data overload among the several that find() has.
    EXPECT_EQ(list.find(static_cast<const QMimeData *>(nullptr)), nullptr);
    // The right name as plain text does not count, since only the list's own MIME type is read.
    QMimeData other;
    other.setText(nameA);
    EXPECT_EQ(list.find(&other), nullptr);
    // A string the stream cannot read ends the data: the name after it is not looked at.
    QByteArray broken = dragData({QStringLiteral("x")});
    // A QString is streamed as a four-byte big-endian byte count followed by UTF-16 data. Index 3
    // is the lowest byte of that count, which was 2 for "x"; 3 bytes cannot make up whole UTF-16
    // units.
    broken[3] = 3; // an odd byte count
    EXPECT_EQ(list.find(mime(broken + dragData({nameA})).get()), nullptr);
}

// Drag data comes from other programs: whatever its bytes, reading ends soon and stops at
// the first string that cannot be read.
TEST_F(RVDecorationTest, DragDataFuzzEndsWithinItsBudget)
{
    RVCountingClipart *a = clipart(QStringLiteral("a.svg"));
    RVAbstractDecorationList list;
    list << a;
    const QString name = QStringLiteral("clipart_a.svg");
    // The fixed seed makes each run use the same bytes, so a failing round can be repeated by its
    // number.
    QRandomGenerator random(82);
    RVCpuTimer timer;
    for (int round = 0; round < 300; ++round) {
        const QByteArray bytes = fuzzedDragData(&random, round, name);
        const auto data = mime(bytes);
        // Started after the bytes are built, so that only the search is measured.
        timer.start();
        RVAbstractDecoration *found = list.find(data.get());
        EXPECT_LT(timer.elapsed(), 500) << round;
        if (dragFuzzKind(round) == RVDragFuzz::OddCount) {
            EXPECT_EQ(found, nullptr) << round;
        }
        // A truncated stream at least as long as one complete name still has that name whole at
        // its start, so it must be found. Shorter ones are held to the time limit only.
        if (dragFuzzKind(round) == RVDragFuzz::Truncated && bytes.size() >= dragData({name}).size()) {
            EXPECT_EQ(found, a) << round;
        }
    }
    // Many strings: one pass over the data.
    QStringList many;
    for (int index = 0; index < 100000; ++index)
        many.append(QStringLiteral("clipart_%1.svg").arg(index));
    // The one match comes last, so all 100001 strings have to be read. Starting over from the
    // beginning for each string would take about five billion reads instead.
    many.append(name);
    const auto data = mime(dragData(many));
    timer.start();
    EXPECT_EQ(list.find(data.get()), a);
    EXPECT_LT(timer.elapsed(), 2000);
}

TEST_F(RVDecorationTest, ClipartRendersStretchedAndItsThumbnailKeepsTheRatio)
{
    RVCountingClipart *decoration = clipart(QStringLiteral("frame.svg"));
    QImage stretched(QSize(100, 100), QImage::Format_ARGB32);
    // A new QImage has undefined pixels; without the fill the transparency check in the middle
    // would mean nothing.
    stretched.fill(Qt::transparent);
    {
        // The block ends the painter before the image is used further.
        QPainter painter(&stretched);
        decoration->render(&painter, QRectF(0, 0, 100, 100), RVBackgroundJobPriorityImmediate);
    }
    keep(stretched, QStringLiteral("clipart-stretched"));
    // The border reaches the corners of the square: stretched, not fitted.
    EXPECT_EQ(stretched.pixelColor(1, 1), QColor(Qt::red));
    // The frame's own ratio is 0.5, so fitted into this square it would be 100 by 50 and could not
    // reach both the top and the bottom corner.
    EXPECT_EQ(stretched.pixelColor(1, 98), QColor(Qt::red));
    // Only the border is painted, so the middle keeps the transparent fill.
    EXPECT_EQ(stretched.pixelColor(50, 50).alpha(), 0);
}
