/*
 * Tests RVFotoSourceNode, a value that can stand for a folder, a URL, a set of photos, a search or
 * nothing. A table puts the same questions to each kind and then tries to change a copy. The
 * second test follows one file set through adding, replacing and removing photos and checks that
 * an earlier copy stays untouched.
 */
#include "foto/sources/RVFotoSourceNode.h"

#include "foto/builders/RVFotoBuilderFileSet.h"
#include "foto/sources/RVFotoSourceNodeFileSet.h"
#include "foto/sources/RVFotoSourceNodeSearch.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

RVFoto fotoAt(const QString &thePath)
{
    // The photo is made by way of a list, so first() relies on the list keeping the path.
    return RVFotoList(QStringList {thePath}).first();
}

RVFotoList listOf(std::initializer_list<RVFoto> theFotos)
{
    return RVFotoList(QList<RVFoto>(theFotos));
}

} // namespace

TEST(RVFotoSourceNodeTest, KindsAnswerValidityUrlAndPhotos)
{
    const RVFoto p1 = fotoAt(QStringLiteral("/data/p1.jpg"));
    const RVFoto p2 = fotoAt(QStringLiteral("/data/p2.jpg"));
    const RVFoto p3 = fotoAt(QStringLiteral("/data/p3.jpg"));
    // Entered as b before a, but QMap sorts by key, hence "a=1&b=2" in the search URL below.
    const QMap<QString, QString> items {{"b", "2"}, {"a", "1"}};
    // The file set carries its name as the URL's host, which QUrl turns into lower case; the
    // expected text is lowered to match.
    const struct
    {
        const char *name;
        RVFotoSourceNode node;
        bool valid;
        QString url;
        int fotos;
        bool canRemove;
    } cases[] = {
        {"null", RVFotoSourceNode(), false, "", 0, false},
        {"folder", RVFotoSourceNode(QDir("/data/bilder")), true, "file:///data/bilder", 0, false},
        {"url", RVFotoSourceNode(QUrl("flickr:album#7")), true, "flickr:album#7", 0, false},
        {"file set",
         RVFotoSourceNode(RVFotoSourceNodeFileSet(RVFotoBuilderFileSet::ourMarkedFotosHost, listOf({p1, p2}))), true,
         "fotoset://" + RVFotoBuilderFileSet::ourMarkedFotosHost.toLower(), 2, true},
        {"search", RVFotoSourceNode(RVFotoSourceNodeSearch("strand", items, listOf({p1}))), true,
         "search:strand?a=1&b=2", 1, false},
        {"no search", RVFotoSourceNode(RVFotoSourceNodeSearch()), false, "", 0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.node.isValid(), c.valid);
        EXPECT_EQ(c.node.url().toString(), c.url);
        EXPECT_EQ(c.node.fotos().size(), c.fotos);
        EXPECT_EQ(c.node.canRemoveFotos(), c.canRemove);

        // Only the file set changes its photos.
        RVFotoSourceNode changed = c.node;
        // For the other kinds both calls must be without effect and leave photos and URL as they
        // were.
        changed.add(p3);
        changed.setFotos(listOf({p3, p3}));
        if (!c.canRemove) {
            EXPECT_EQ(changed.fotos(), c.node.fotos());
            EXPECT_EQ(changed.url(), c.node.url());
        }
    }
}

TEST(RVFotoSourceNodeTest, FileSetAddsOnceRemovesEveryCopyAndCopiesOnWrite)
{
    const RVFoto p1 = fotoAt(QStringLiteral("/data/p1.jpg"));
    const RVFoto p2 = fotoAt(QStringLiteral("/data/p2.jpg"));
    const RVFoto p3 = fotoAt(QStringLiteral("/data/p3.jpg"));
    RVFotoSourceNode set(RVFotoSourceNodeFileSet(QStringLiteral("meineFotos"), listOf({p1, p2})));
    EXPECT_EQ(set.url().scheme(), "fotoset");
    EXPECT_EQ(set.url().path(), "");

    // The copy is taken before the first change, so it would show p3 if add() wrote into data
    // shared by both nodes.
    const RVFotoSourceNode before = set;
    set.add(p1);
    EXPECT_EQ(set.fotos(), listOf({p1, p2}));
    set.add(p3);
    EXPECT_EQ(set.fotos(), listOf({p1, p2, p3}));
    EXPECT_EQ(before.fotos(), listOf({p1, p2}));

    // p1 is put in twice, and a single remove() has to take out both copies, leaving p2.
    set.setFotos(listOf({p1, p2, p1}));
    set.remove(p1);
    EXPECT_EQ(set.fotos(), listOf({p2}));
    EXPECT_EQ(before.fotos(), listOf({p1, p2}));
    // Equality does not look at the photos: one node holds p1 and p2, the other just p2.
    EXPECT_EQ(before, set);
}
