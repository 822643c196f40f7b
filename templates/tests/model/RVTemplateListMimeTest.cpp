/*
 * Checks how a template list is written to drag data and read back. Writing stores the unique name
 * of each entry, and reading looks these names up in the template registry, so the fixture
 * registers its two templates first. The tests cover the round trip, the exact byte layout, and
 * damaged, oversized and random input, for which reading has to end early and within a time limit.
 */
#include "templates/model/RVTemplate.h"
#include "templates/model/RVTemplateList.h"
#include "templates/registry/RVTemplateRegistry.h"
#include "testsupport/RVCpuTime.h"
#include "testsupport/RVFuzzMutation.h"

#include <QDataStream>
#include <QMimeData>
#include <QRandomGenerator>

#include <gtest/gtest.h>
#include <memory>

namespace {
// Two registered templates; drag data names them by their unique names.
class RVTemplateListMimeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        myFirst.setName(QStringLiteral("Herbst"));
        mySecond.setName(QStringLiteral("Winter"));
        RVTemplateRegistry::instance()->insertTemplate(&myFirst, true, false);
        RVTemplateRegistry::instance()->insertTemplate(&mySecond, true, false);
    }
    // Runs before the fixture's members are destroyed, so the registry holds no pointers to
    // templates that are gone.
    void TearDown() override { RVTemplateRegistry::instance()->clear(); }

    static RVTemplateList read(const QByteArray &theBytes)
    {
        QMimeData data;
        data.setData(RVTemplateList::ourMimeFormat, theBytes);
        return RVTemplateList(&data);
    }
    // Builds the expected bytes independently of toMimeData(). The names follow one another
    // without a count in front, so the end of the data is the end of the list.
    static QByteArray names(const QStringList &theNames)
    {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        for (const QString &name : theNames)
            stream << name;
        return bytes;
    }

    RVTemplate myFirst;
    RVTemplate mySecond;
};
} // namespace

TEST_F(RVTemplateListMimeTest, ListsRoundTripInOrderWithDuplicates)
{
    const RVTemplateList list({&myFirst, &mySecond, &myFirst});
    const std::unique_ptr<QMimeData> data(list.toMimeData());
    EXPECT_TRUE(RVTemplateList::containsTemplates(data.get()));
    EXPECT_EQ(RVTemplateList(data.get()), list);
    // The bytes are bare big-endian strings, as the template picker writes them.
    EXPECT_EQ(data->data(QStringLiteral("text/template-list")),
              names({myFirst.uniqueName(), mySecond.uniqueName(), myFirst.uniqueName()}));
    const QByteArray one = names({QStringLiteral("A")});
    // QDataStream writes the length in bytes, then UTF-16: 00000002 for one character and 0041 for
    // "A".
    EXPECT_EQ(one, QByteArray::fromHex("000000020041"));

    // An unknown name is skipped and reading goes on, unlike damage, which ends it.
    EXPECT_EQ(read(names({QStringLiteral("unbekannt"), mySecond.uniqueName()})), RVTemplateList(&mySecond));
    QMimeData other;
    // The text is a valid unique name but has the plain text format, so it does not count as
    // templates.
    other.setText(myFirst.uniqueName());
    EXPECT_FALSE(RVTemplateList::containsTemplates(&other));
    EXPECT_FALSE(RVTemplateList::containsTemplates(nullptr));
    EXPECT_TRUE(RVTemplateList(&other).isEmpty());
    EXPECT_TRUE(RVTemplateList(static_cast<const QMimeData *>(nullptr)).isEmpty());
}

// Drag data may come from any program: reading stops at the first damage, keeps what it read
// before, and reads at most 10,000 names.
TEST_F(RVTemplateListMimeTest, ForeignBytesEndTheListQuickly)
{
    const QByteArray valid = names({myFirst.uniqueName(), mySecond.uniqueName()});
    const QByteArray first = names({myFirst.uniqueName()});
    QByteArray unknown;
    {
        QDataStream stream(&unknown, QIODevice::WriteOnly);
        // About 50 MB of names no template has, then a known one that is never reached.
        const QString name = QStringLiteral("categories/fremd/%1,normal,").arg(QString(160, QLatin1Char('x')));
        // Each name has about 190 characters, so 380 bytes and a 4-byte length; 125,000 of them
        // make roughly 48 MB and exceed the cap of 10,000 more than twelvefold.
        for (int i = 0; i < 125000; ++i)
            stream << name + QString::number(i);
        stream << myFirst.uniqueName();
    }
    // The damage follows one whole name, which has to survive. The truncated case keeps 7 bytes of
    // the second string, its 4-byte length and 3 bytes of text. The huge prefix promises almost 4
    // GB with 64 bytes behind it. FFFFFFFF is how QDataStream marks a null string, and it ends the
    // list as well.
    const struct
    {
        const char *myWhat;
        QByteArray myBytes;
        RVTemplateList myExpected;
    } CASES[] = {
        {"a truncated string", first + valid.mid(first.size(), 7), RVTemplateList(&myFirst)},
        {"an odd byte count", first + QByteArray::fromHex("00000003004100"), RVTemplateList(&myFirst)},
        {"a huge length prefix", first + QByteArray::fromHex("FFFFFFF0") + QByteArray(64, 'a'),
         RVTemplateList(&myFirst)},
        {"a stray byte at the end", valid + QByteArray(1, '\x01'), RVTemplateList({&myFirst, &mySecond})},
        {"a null string", first + QByteArray::fromHex("FFFFFFFF"), RVTemplateList(&myFirst)},
        {"unknown names past the cap", unknown, RVTemplateList()},
    };
    for (const auto &c : CASES) {
        // The reading thread's own time: other processes on the machine do not stretch it.
        const qint64 start = rvThreadCpuMilliseconds();
        EXPECT_EQ(read(c.myBytes), c.myExpected) << c.myWhat;
        EXPECT_LT(rvThreadCpuMilliseconds() - start, 1000) << c.myWhat;
    }
    // The fixed seed gives the same bytes on every run, so a failing round can be repeated.
    QRandomGenerator random(91);
    for (int round = 0; round < 200; ++round) {
        // The upper bound is exclusive, so the length is 1 to 4095. The bytes start uninitialized
        // because the loop below fills each of them.
        QByteArray bytes(int(random.bounded(1, 4096)), Qt::Uninitialized);
        for (char &byte : bytes)
            byte = char(random.bounded(256));
        EXPECT_LE(read(bytes).size(), RVTemplateList::ourMaximumMimeNames);
        const RVTemplateList mangled = read(rvMangled(valid, quint32(round)));
        // The intact data names two templates, so a damaged copy is not expected to yield more.
        EXPECT_LE(mangled.size(), 2);
    }
}
