/*
 * Checks the photo list: its sort orders, how it treats duplicates, the sizes it adds up, and its
 * way into and out of mime data. Helpers turn paths into lists and lists back into names, so that
 * expected orders can be written as plain strings. The name order has no function of its own to
 * call, so nameLess() derives it from sorting two photos, and the larger tests build on that.
 * Tests that only need names use paths without files; those about dates, ratings, disk sizes or
 * dropped URLs use real ones.
 */
#include "foto/model/RVFotoList.h"

#include "foto/cache/RVFotoAccess.h"
#include "foto/model/RVFotoKeyFileInfo.h"
#include "foto/model/RVFotoMimeData.h"
#include "foto/safe/RVFotoSafeContainer.h"
#include "foto/status/RVFotoStatusRegistry.h"
#include "imageloader/metadata/RVMetaData.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestEnvironment.h"

#include <QDir>
#include <QImage>
#include <QMimeData>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

// Building the photo needs no existing file, which lets the name tests use made-up paths such as
// "/f/img9.jpg".
RVFoto fotoAt(const QString &thePath)
{
    return RVFoto(RVFotoKeyFileInfo(thePath, RVVideoFrameDescriptor()));
}

// Appends one by one, which keeps duplicates; the list's constructor from paths would drop them.
RVFotoList fotosAt(const QStringList &thePaths)
{
    RVFotoList fotos;
    for (const QString &path : thePaths)
        fotos.append(fotoAt(path));
    return fotos;
}

QStringList namesOf(const RVFotoList &theFotos)
{
    QStringList names;
    for (const RVFoto &foto : theFotos)
        names.append(QFileInfo(foto.url().toLocalFile()).fileName());
    return names;
}

// The name order is reached through sorting only: the first photo goes strictly before
// the second when it comes first from either input order.
bool nameLess(const RVFoto &theFirst, const RVFoto &theSecond)
{
    // Sorting from both input orders tells "less" from "equivalent". If two photos are equivalent
    // and keep their input order, the first sort puts theSecond in front and the result is false.
    // Equal photos have to be excluded first, since either sort would then seem to confirm them.
    return theFirst != theSecond && RVFotoList({theSecond, theFirst}).sorted(SORT_BY_NAME, true).first() == theFirst &&
        RVFotoList({theFirst, theSecond}).sorted(SORT_BY_NAME, true).first() == theFirst;
}

// One row of the sort table: the paths in input order, the sort call's two arguments and the paths
// expected after it.
struct OrderRow
{
    const char *what;
    QStringList input;
    RVFotoSortOption option;
    bool ascending;
    QStringList expected;
};

// GoogleTest finds this function by its name and prints the row's title in messages; without it,
// the parameter would appear as raw bytes.
void PrintTo(const OrderRow &theRow, std::ostream *theStream)
{
    *theStream << theRow.what;
}

class RVFotoListOrder : public ::testing::TestWithParam<OrderRow>
{
};

TEST_P(RVFotoListOrder, SortsAsNamed)
{
    // Whole paths are compared, not just names, because one row differs in its folders.
    const OrderRow &row = GetParam();
    const RVFotoList sorted = fotosAt(row.input).sorted(row.option, row.ascending);
    QStringList paths;
    for (const RVFoto &foto : sorted)
        paths.append(foto.url().toLocalFile());
    EXPECT_EQ(paths, row.expected);
}

// Digits at the end compare as numbers, so 9 comes before 10, and case is ignored. A name that
// starts with a date compares as text instead: "20190801urlaub10" precedes "20190801urlaub9"
// because '1' is less than '9'. The folder outranks the name, so z1 in /A comes before a1 in /b.
// Option 0 does not sort, but descending still reverses the input.
INSTANTIATE_TEST_SUITE_P(
    Table, RVFotoListOrder,
    ::testing::Values(
        OrderRow {"numbers inside one folder",
                  {"/f/img10.jpg", "/f/img9.jpg", "/f/IMG2.jpg"},
                  SORT_BY_NAME,
                  true,
                  {"/f/IMG2.jpg", "/f/img9.jpg", "/f/img10.jpg"}},
        OrderRow {"descending reverses",
                  {"/f/img9.jpg", "/f/IMG2.jpg", "/f/img10.jpg"},
                  SORT_BY_NAME,
                  false,
                  {"/f/img10.jpg", "/f/img9.jpg", "/f/IMG2.jpg"}},
        OrderRow {"a leading date orders by the whole name",
                  {"/f/20190802urlaub10.jpg", "/f/20190801urlaub9.jpg", "/f/20190801urlaub10.jpg"},
                  SORT_BY_NAME,
                  true,
                  {"/f/20190801urlaub10.jpg", "/f/20190801urlaub9.jpg", "/f/20190802urlaub10.jpg"}},
        OrderRow {"folders by path ignoring case",
                  {"/b/a1.jpg", "/A/z1.jpg", "/a2/a1.jpg"},
                  SORT_BY_NAME,
                  true,
                  {"/A/z1.jpg", "/a2/a1.jpg", "/b/a1.jpg"}},
        OrderRow {
            "option 0 keeps the order", {"/f/b.jpg", "/f/a.jpg"}, RVFotoSortOption(0), true, {"/f/b.jpg", "/f/a.jpg"}},
        OrderRow {"option 0 descending only reverses",
                  {"/f/b.jpg", "/f/a.jpg", "/f/c.jpg"},
                  RVFotoSortOption(0),
                  false,
                  {"/f/c.jpg", "/f/a.jpg", "/f/b.jpg"}}));

// Splits the name before its first dot into a lower-case stem and the number at its end. "IMG0042"
// loses its leading zeros and gives 42. "2019x12" starts with a digit and stays whole with number
// 0, while "7" is a number alone and leaves an empty stem. 99999999999 does not fit into an int,
// so its number becomes 0 and only the stem "p" remains.
TEST(RVFotoListName, DecomposesNames)
{
    EXPECT_EQ(decomposeFilename(QFileInfo("/f/IMG0042.jpg")), qMakePair(QStringLiteral("img"), 42));
    EXPECT_EQ(decomposeFilename(QFileInfo("/f/2019x12.jpg")), qMakePair(QStringLiteral("2019x12"), 0));
    EXPECT_EQ(decomposeFilename(QFileInfo("/f/scan.tar.gz")), qMakePair(QStringLiteral("scan"), 0));
    EXPECT_EQ(decomposeFilename(QFileInfo("/f/p99999999999.jpg")), qMakePair(QStringLiteral("p"), 0));
    EXPECT_EQ(decomposeFilename(QFileInfo("/f/7.jpg")), qMakePair(QString(), 7));
}

TEST(RVFotoListName, ExtensionsCompareEqual)
{
    const RVFoto jpg = fotoAt("/f/same.jpg");
    const RVFoto png = fotoAt("/f/same.png");
    EXPECT_FALSE(nameLess(jpg, png));
    EXPECT_FALSE(nameLess(png, jpg));
}

// Folders that differ only in case sit side by side on Linux. Without a case-sensitive
// tie-break their files compare equivalent across the folders but ordered within each,
// and std::sort may then read outside the list.
TEST(RVFotoListName, OrderIsStrictWeakAcrossFoldersDifferingInCase)
{
    RVTestTree tree;
    ASSERT_TRUE(tree.isValid());
    QStringList names;
    for (const QString &folder : {QStringLiteral("x/Foo"), QStringLiteral("x/foo"), QStringLiteral("y")}) {
        for (const QString &name :
             {QStringLiteral("a1.jpg"), QStringLiteral("A2.jpg"), QStringLiteral("b.jpg"), QStringLiteral("a10.jpg")})
            names.append(tree.write(folder + QLatin1Char('/') + name, "x"));
    }
    ASSERT_TRUE(QFileInfo(tree.path("x/Foo")).isDir() && QFileInfo(tree.path("x/foo")).isDir());
    const RVFotoList fotos = fotosAt(names);
    const int n = fotos.size();
    // Three folders with four names each give 12 photos. The relation is worked out once for the
    // 144 pairs, because each nameLess() call may sort twice and the loops below visit 1728
    // triples.
    QVector<QVector<bool>> less(n, QVector<bool>(n));
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j)
            less[i][j] = i != j && nameLess(fotos[i], fotos[j]);
    }
    for (int a = 0; a < n; ++a) {
        for (int b = 0; b < n; ++b) {
            for (int c = 0; c < n; ++c) {
                // Two photos are equivalent when neither is less than the other.
                const bool equivalentAB = !less[a][b] && !less[b][a];
                const bool equivalentBC = !less[b][c] && !less[c][b];
                // The first check is transitivity of "less", the second that of equivalence: if a
                // matches b and b matches c, then a and c must not be ordered either. Sorting
                // needs both.
                EXPECT_FALSE(less[a][b] && less[b][c] && !less[a][c]) << a << b << c;
                EXPECT_FALSE(equivalentAB && equivalentBC && (less[a][c] || less[c][a])) << a << b << c;
            }
        }
    }
    const RVFotoList sorted = fotos.sorted(SORT_BY_NAME, true);
    // The folders stay together instead of mixing their equally named files. "x/Foo" comes first
    // because 'F' has a lower code than 'f', so its four photos fill places 0 to 3 and "x/foo"
    // starts at 4. Within a folder a10 follows A2 by number.
    EXPECT_EQ(namesOf(sorted.mid(0, 4)), QStringList({"a1.jpg", "A2.jpg", "a10.jpg", "b.jpg"}));
    EXPECT_TRUE(sorted.at(0).url().path().contains("x/Foo/"));
    EXPECT_TRUE(sorted.at(4).url().path().contains("x/foo/"));
}

TEST(RVFotoListName, SortsTenThousandMixedPhotos)
{
    QRandomGenerator random(4711);
    const QStringList folders {"/x/Foo", "/x/foo", "/y", "/X/FOO"};
    const QStringList stems {"img", "IMG", "Img", "dsc", "20190801-", ""};
    QStringList paths;
    // Four folders, six stems and 200 numbers allow 4800 different paths, so 10000 draws must
    // contain duplicates. The list therefore mixes equal photos, folders that differ only in case,
    // and names that are just a number.
    for (int i = 0; i < 10000; ++i)
        paths.append(QStringLiteral("%1/%2%3.jpg")
                         .arg(folders.at(random.bounded(folders.size())), stems.at(random.bounded(stems.size())))
                         .arg(random.bounded(200)));
    const RVFotoList sorted = fotosAt(paths).sorted(SORT_BY_NAME, true);
    ASSERT_EQ(sorted.size(), paths.size());
    // Comparing neighbours is enough for a transitive order. Equal photos pass, since nameLess()
    // is false for them.
    for (int i = 1; i < sorted.size(); ++i)
        ASSERT_FALSE(nameLess(sorted.at(i), sorted.at(i - 1))) << i;
}

TEST(RVFotoListDate, OldestFirstThenByName)
{
    const RVFoto canon = fotoAt(RVTestEnvironment::photoPath("Canon_40D.jpg"));
    const RVFoto nikon = fotoAt(RVTestEnvironment::photoPath("Nikon_D70.jpg"));
    const RVFotoList byDate = RVFotoList({canon, nikon}).sorted(SORT_BY_DATE, true);
    const RVFotoList reversed = RVFotoList({nikon, canon}).sorted(SORT_BY_DATE, true);
    // Both input orders must lead to the same list. The strict comparison below shows that the two
    // dates really differ, so the order does not come from the name.
    EXPECT_EQ(byDate, reversed);
    EXPECT_LT(RVFotoAccess::pictureTakenEpoch(byDate.first()), RVFotoAccess::pictureTakenEpoch(byDate.last()));
    const RVFotoList descending = RVFotoList({canon, nikon}).sorted(SORT_BY_DATE, false);
    EXPECT_EQ(descending.first(), byDate.last());
}

TEST(RVFotoListRating, BestFirstThenByName)
{
    RVTestTree tree;
    ASSERT_TRUE(tree.isValid());
    struct Row
    {
        const char *name;
        int rating;
    };
    RVFotoList fotos;
    for (const Row &row : {Row {"d.jpg", 0}, Row {"c.jpg", 5}, Row {"a.jpg", 2}, Row {"b.jpg", 5}}) {
        const QString path = tree.copyPhoto(QStringLiteral("Canon_40D.jpg"), QString::fromLatin1(row.name));
        ASSERT_FALSE(path.isEmpty()) << row.name;
        // Rating 0 is not written: d.jpg stays a plain copy of the photo and stands for an unrated
        // one.
        if (row.rating > 0) {
            RVMetaData metaData {QFileInfo(path)};
            metaData.setAdobeRating(row.rating);
            ASSERT_TRUE(metaData.save(QFileInfo(path))) << row.name;
        }
        fotos.append(fotoAt(path));
    }
    EXPECT_TRUE(fotos.userUsedStarRating());
    QStringList names;
    for (const RVFoto &foto : fotos.sorted(SORT_BY_RATING, true))
        names.append(QFileInfo(foto.url().toLocalFile()).fileName());
    // Ascending means best first for this option. The two photos with 5 stars come out as b, c
    // although they went in as c, b, which shows the name as second criterion.
    EXPECT_EQ(names, QStringList({"b.jpg", "c.jpg", "a.jpg", "d.jpg"}));
    // The first photo in input order is the unrated d.jpg, so a list with it alone shows no use of
    // stars.
    EXPECT_FALSE(RVFotoList(fotos.first()).userUsedStarRating());
}

TEST(RVFotoList, TakeFirstN)
{
    RVFotoList fotos = fotosAt({"/t/a.jpg", "/t/b.jpg", "/t/c.jpg"});
    // takeFirstN() removes what it returns, so the expected parts are cut from a copy made
    // beforehand.
    const RVFotoList copy = fotos;
    EXPECT_TRUE(fotos.takeFirstN(-1).isEmpty());
    EXPECT_TRUE(fotos.takeFirstN(0).isEmpty());
    EXPECT_EQ(fotos.takeFirstN(2), copy.mid(0, 2));
    EXPECT_EQ(fotos, copy.mid(2));
    // Asking for more than is left gives the remaining photo and empties the list.
    EXPECT_EQ(fotos.takeFirstN(10), copy.mid(2));
    EXPECT_TRUE(fotos.isEmpty());
}

TEST(RVFotoList, SizeOnDiskCountsFourKilobyteBlocks)
{
    RVTestTree tree;
    ASSERT_TRUE(tree.isValid());
    struct Row
    {
        int bytes;
        qint64 kilobytes;
    };
    // Each started block counts in full: 4096 bytes fill one block and give 4, while 4097 need a
    // second and give 8. An empty file takes up none.
    for (const Row &row : {Row {1, 4}, Row {4096, 4}, Row {4097, 8}, Row {0, 0}}) {
        const QString path = tree.write(QStringLiteral("size%1.jpg").arg(row.bytes), QByteArray(row.bytes, 'x'));
        EXPECT_EQ(RVFotoList(fotoAt(path)).sizeOfLocalFilesOnDiskKB(), row.kilobytes) << row.bytes;
    }
    RVFotoList all = fotosAt({tree.path("size1.jpg"), tree.path("size4097.jpg"), tree.path("missing.jpg")});
    all.append(RVFoto());
    // One byte counts 4 KB and 4097 bytes count 8 KB. The missing file and the null photo add
    // nothing, and localFiles() leaves both out.
    EXPECT_EQ(all.sizeOfLocalFilesOnDiskKB(), 12);
    EXPECT_EQ(all.localFiles().size(), 2);
}

TEST(RVFotoList, DuplicatesInTheConstructorButNotInAppending)
{
    // The constructors drop the second a.jpg. Appending the file infos keeps it, giving 3; adding
    // the list already reduced to 2 gives 5, although both photos are in there. Only
    // appendUnique() looks at what the list holds, so it adds nothing.
    const QList<QFileInfo> twice {QFileInfo("/d/a.jpg"), QFileInfo("/d/a.jpg"), QFileInfo("/d/b.jpg")};
    EXPECT_EQ(RVFotoList(twice).size(), 2);
    EXPECT_EQ(RVFotoList(QStringList({"/d/a.jpg", "/d/a.jpg"})).size(), 1);
    RVFotoList appended;
    appended += twice;
    EXPECT_EQ(appended.size(), 3);
    appended += RVFotoList(twice);
    EXPECT_EQ(appended.size(), 5);
    appended.appendUnique(fotoAt("/d/b.jpg"));
    EXPECT_EQ(appended.size(), 5);
}

TEST(RVFotoList, FramesOfALocalVideo)
{
    RVTestTree tree;
    ASSERT_TRUE(tree.isValid());
    const RVFoto video = fotoAt(tree.write("clip.mov", "not decoded here"));
    // The file contains plain text, so making the frames cannot depend on decoding it. Frame 3 is
    // asked for twice and stays twice, as two equal photos.
    const RVFotoList frames(video, {3, 3, 7});
    ASSERT_EQ(frames.size(), 3);
    EXPECT_EQ(frames.at(0), frames.at(1));
    EXPECT_NE(frames.at(0), frames.at(2));
    EXPECT_EQ(frames.frameNumbers(), QList<int>({3, 3, 7}));
    EXPECT_TRUE(frames.isSuitableForVideoInfoWindow());
    // A still has no frames to pick, so the same constructor gives an empty list.
    EXPECT_TRUE(RVFotoList(fotoAt(RVTestEnvironment::photoPath("Canon_40D.jpg")), {1}).isEmpty());
}

TEST(RVFotoMimeData, RetrieveDataTable)
{
    const RVFotoList fotos = fotosAt({"/m/a.jpg", "/m/b.jpg"});
    const RVFotoMimeData data(fotos);
    EXPECT_EQ(data.formats(), QStringList({"ruma/foto-list", "text/uri-list"}));
    EXPECT_TRUE(data.hasFormat("ruma/foto-list"));
    EXPECT_FALSE(data.hasFormat("RUMA/foto-list"));
    EXPECT_FALSE(data.hasFormat("text/plain"));
    EXPECT_EQ(data.urls(), fotos.toUrlList());

    // retrieveData() is protected in QMimeData; the using declarations make it and the
    // constructors available to the test.
    struct Probe : RVFotoMimeData
    {
        using RVFotoMimeData::retrieveData;
        using RVFotoMimeData::RVFotoMimeData;
    };
    const Probe probe(fotos);
    // The own format answers only to the user type, the URL format to the user type and to a list.
    // Other combinations give an invalid QVariant.
    EXPECT_EQ(probe.retrieveData("ruma/foto-list", QVariant::UserType).value<RVFotoList>(), fotos);
    EXPECT_FALSE(probe.retrieveData("ruma/foto-list", QVariant::List).isValid());
    EXPECT_EQ(probe.retrieveData("text/uri-list", QVariant::UserType).toList(), fotos.toUrlVariantList());
    EXPECT_EQ(probe.retrieveData("text/uri-list", QVariant::List).toList(), fotos.toUrlVariantList());
    EXPECT_FALSE(probe.retrieveData("text/uri-list", QVariant::String).isValid());
    EXPECT_FALSE(probe.retrieveData("text/plain", QVariant::List).isValid());
}

TEST(RVFotoMimeData, DropsBecomePhotos)
{
    const RVFotoList fotos = fotosAt({"/m/a.jpg", "/m/a.jpg"});
    // The list hands out a new object that the caller has to delete, hence the unique_ptr.
    std::unique_ptr<RVFotoMimeData> own(fotos.toMimeData());
    // Data from the program's own format comes back as it was, with its duplicate and without a
    // file behind it. URLs from elsewhere are treated differently below.
    EXPECT_EQ(RVFotoList(own.get(), nullptr), fotos);
    EXPECT_TRUE(RVFotoList::couldDecode(own.get()));
    EXPECT_FALSE(RVFotoList::couldDecode(nullptr));
    EXPECT_TRUE(RVFotoList(nullptr, nullptr).isEmpty());

    QMimeData urls;
    const QString canon = RVTestEnvironment::photoPath("Canon_40D.jpg");
    urls.setUrls({QUrl::fromLocalFile(canon), QUrl::fromLocalFile(canon), QUrl::fromLocalFile("/no/such.jpg")});
    // Three URLs leave one photo: the repeated one is dropped, and so is the one whose file does
    // not exist.
    EXPECT_EQ(RVFotoList(&urls, nullptr), RVFotoList(fotoAt(canon)));
    EXPECT_TRUE(RVFotoList::containsFotos(&urls));
    EXPECT_FALSE(RVFotoList::containsVideos(&urls));

    QMimeData image;
    image.setImageData(QImage(4, 4, QImage::Format_RGB32));
    RVMessageCapture capture;
    // A bitmap has no file, so without a container to save it in there can be no photo; the list
    // stays empty and one message says why.
    EXPECT_TRUE(RVFotoList(&image, nullptr).isEmpty());
    EXPECT_EQ(capture.count("kann nur funktinieren, wenn ein SafeContainer angegeben wird."), 1);
}

TEST(RVFotoMimeData, PastedBitmapsBecomeNewPhotosOfTheContainer)
{
    RVTestTree tree;
    RVFotoSafeContainer container(QDir(tree.path("safe")));
    QImage picture(12, 8, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    QMimeData image;
    image.setImageData(picture);
    RVMessageCapture capture;
    // Building the list already writes the bitmap into the container. The checks below therefore
    // find the file on disk with its 12x8 pixels and the status done as soon as the constructor
    // returns.
    const RVFotoList pasted(&image, &container);
    ASSERT_EQ(pasted.size(), 1);
    EXPECT_TRUE(container.isSavedHere(pasted.first()));
    EXPECT_EQ(QImage(pasted.first().url().toLocalFile()).size(), QSize(12, 8));
    EXPECT_EQ(RVFotoStatusRegistry::instance()->manifestationStatus(pasted.first()), MANIFESTATION_DONE);

    QMimeData folder;
    tree.copyPhoto("Canon_40D.jpg", "c.jpg");
    // A folder URL is replaced by the photo that lies in it, here c.jpg, and containsFotos() sees
    // it in the same way.
    folder.setUrls({QUrl::fromLocalFile(tree.path())});
    EXPECT_EQ(RVFotoList(&folder, nullptr), RVFotoList(fotoAt(tree.path("c.jpg"))));
    EXPECT_TRUE(RVFotoList::containsFotos(&folder));
}

} // namespace
