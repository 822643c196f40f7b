/*
 * Covers the key that identifies a design element and the central registry that uses it. A key is
 * compared, hashed, turned into text and taken through XML and back; type conversions are checked
 * against fixed values. The last test enters fake registries in the shared instance and follows
 * how a key's type decides which one is asked.
 */
#include "modelbase/jigs/RVJigKey.h"

#include "modelbase/jigs/RVJigRegistry.h"
#include "modelbase/jigs/RVJigTypeConverter.h"
#include "modelbase/jigs/RVJigTypeList.h"
#include "modelbase/tests/jigs/RVFakeJig.h"
#include "testsupport/RVTestChild.h"

#include <QDomDocument>
#include <QHash>

#include <gtest/gtest.h>

TEST(RVJigKeyTest, EqualityIgnoresTheSourceFileButNotTheCaseOfTheName)
{
    const RVJigKey key(QStringLiteral("a.xml"), QStringLiteral("Rose"), JIG_TYPE_CLIPART, 17);
    const RVJigKey moved(QStringLiteral("b.xml"), QStringLiteral("Rose"), JIG_TYPE_CLIPART, 17);
    EXPECT_TRUE(key == moved);
    // Equal keys need equal hashes, or QHash would keep both entries. The second insert below
    // therefore overwrites the first: one entry, value 2.
    EXPECT_EQ(qHash(key), qHash(moved));
    EXPECT_TRUE(key != RVJigKey(QStringLiteral("a.xml"), QStringLiteral("rose"), JIG_TYPE_CLIPART, 17));
    EXPECT_TRUE(key != RVJigKey(QStringLiteral("a.xml"), QStringLiteral("Rose"), JIG_TYPE_MASK, 17));
    EXPECT_TRUE(key != RVJigKey(QStringLiteral("a.xml"), QStringLiteral("Rose"), JIG_TYPE_CLIPART, 18));
    EXPECT_EQ(key.hashValue(), 17u);

    QHash<RVJigKey, int> hash;
    hash.insert(key, 1);
    hash.insert(moved, 2);
    EXPECT_EQ(hash.size(), 1);
    EXPECT_EQ(hash.value(key), 2);
}

TEST(RVJigKeyTest, TextAndXmlForms)
{
    // The text is the id, a space and the type's key; without a type the space stays at the end.
    EXPECT_EQ(RVJigKey(QString(), QString(), JIG_TYPE_NONE, 5).toString(), QStringLiteral("5 "));
    EXPECT_EQ(RVJigKey(QString(), QString(), JIG_TYPE_CLIPART, 17).toString(), QStringLiteral("17 CLIPART"));
    // The theme type has a key of its own, so a theme key reads back as a theme.
    EXPECT_EQ(RVJigKey(QString(), QString(), JIG_TYPE_THEME, 3).toString(), QStringLiteral("3 THEME_ELEMENT"));

    QDomDocument document;
    QDomElement empty = document.createElement(QStringLiteral("key"));
    const RVJigKey none(empty);
    EXPECT_EQ(none.sourceFile(), QString());
    EXPECT_EQ(none.name(), QString());
    EXPECT_EQ(none.type(), JIG_TYPE_NONE);
    EXPECT_EQ(none.id(), 0);

    for (RVJigType type : {JIG_TYPE_BACKGROUND, JIG_TYPE_MASK, JIG_TYPE_THEME, JIG_TYPE_FRAME,
                           RVJigType(JIG_TYPE_CLIPART | JIG_TYPE_MASK)}) {
        // Holds characters that XML must escape and a letter outside ASCII. Writing the document
        // as text and parsing it again puts the escaping to the test, which reading the same
        // element back would not.
        const RVJigKey key(QStringLiteral("/x/ä & <b>.xml"), QStringLiteral("n\"1"), type, 42);
        QDomDocument written;
        QDomElement element = written.createElement(QStringLiteral("key"));
        written.appendChild(element);
        key.toXML(element);
        QDomDocument reread;
        ASSERT_TRUE(reread.setContent(written.toString()));
        const RVJigKey back(reread.documentElement());
        EXPECT_TRUE(back == key) << type;
        // Compared on its own because equality ignores the source file.
        EXPECT_EQ(back.sourceFile(), key.sourceFile());
    }

    QDomElement odd = document.createElement(QStringLiteral("key"));
    odd.setAttribute(QStringLiteral("designElementType"), QStringLiteral("clipart, Masks"));
    odd.setAttribute(QStringLiteral("designId"), QStringLiteral("12abc"));
    // The list accepts lower case and a space after the comma, and its entries are combined: 2 for
    // clipart and 16 for masks give 18. An id with trailing letters becomes 0, not 12.
    EXPECT_EQ(RVJigKey(odd).type(), RVJigType(18));
    EXPECT_EQ(RVJigKey(odd).id(), 0);
}

TEST(RVJigKeyTest, DownloadTypesAndTheListOfTypes)
{
    // Types 4, 8 and 64 share one download type. The combination 6, which is 2 and 4 together, is
    // unknown although both of its bits are known on their own.
    const struct
    {
        int type;
        RVDlpType download;
    } cases[] = {{1, DLP_TYPE_BACKGROUNDS},     {2, DLP_TYPE_CLIPARTS},         {4, DLP_TYPE_CONTENTS},
                 {8, DLP_TYPE_CONTENTS},        {64, DLP_TYPE_CONTENTS},        {16, DLP_TYPE_MASKS},
                 {32, DLP_TYPE_STYLES},         {0, DLP_TYPE_UNKNOWN_DOWNLOAD}, {128, DLP_TYPE_UNKNOWN_DOWNLOAD},
                 {6, DLP_TYPE_UNKNOWN_DOWNLOAD}};
    for (const auto &c : cases)
        EXPECT_EQ(RVJigTypeConverter::jigTypeToAddOnDownloadType(RVJigType(c.type)), c.download) << c.type;
    EXPECT_EQ(RVJigTypeList::allElementTypes(),
              (QList<RVJigType> {RVJigType(0), RVJigType(1), RVJigType(2), RVJigType(4), RVJigType(8), RVJigType(16),
                                 RVJigType(32), RVJigType(64)}));
}

TEST(RVJigRegistryTest, FindsThroughTheRegistryOfTheExactTypeAndALaterOneTakesATypeOver)
{
    // The shared registry would keep the addresses of the local fakes beyond this test, so the
    // rest runs only in a fresh process.
    if (!RVTestChild::inFreshProcess())
        return;
    RVFakeJigRegistry decorations({JIG_TYPE_CLIPART, JIG_TYPE_MASK});
    RVJig *rose = decorations.add(JIG_TYPE_CLIPART, 7);
    RVJig *mask = decorations.add(JIG_TYPE_MASK, 8);
    RVJigRegistry::instance()->addRegistry(&decorations);
    EXPECT_EQ(RVJigRegistry::instance()->find(rose->createKey()), rose);
    EXPECT_EQ(RVJigRegistry::instance()->find(mask->createKey()), mask);
    // A combined type has no registry of its own.
    EXPECT_EQ(RVJigRegistry::instance()->find(RVJigKey(QString(), QStringLiteral("-"), RVJigType(3), 7)), nullptr);
    EXPECT_EQ(RVJigRegistry::instance()->find(RVJigKey(QString(), QStringLiteral("-"), JIG_TYPE_STYLE, 7)), nullptr);

    RVFakeJigRegistry cliparts({JIG_TYPE_CLIPART});
    // Same type, id and name as rose, hence an equal key. Entered later, its registry takes over
    // cliparts, and looking up rose's key gives this element; masks stay with the first registry.
    RVJig *other = cliparts.add(JIG_TYPE_CLIPART, 7);
    RVJigRegistry::instance()->addRegistry(&cliparts);
    EXPECT_EQ(RVJigRegistry::instance()->find(rose->createKey()), other);
    EXPECT_EQ(RVJigRegistry::instance()->find(mask->createKey()), mask);
    QList<RVJigType> types = RVJigRegistry::instance()->supportedJigs();
    // Sorted so that the comparison does not depend on the order in which the types are returned.
    std::sort(types.begin(), types.end());
    EXPECT_EQ(types, (QList<RVJigType> {JIG_TYPE_CLIPART, JIG_TYPE_MASK}));
}
