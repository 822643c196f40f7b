/*
 * Checks the shared keyword object that turns alignment words into Qt flags and back, and the
 * generic word table with a small enum of its own. The threaded test stands first because the
 * other keyword tests also call instance(), which would leave no construction to race for.
 */
#include "xml/dom/RVXMLKeywords.h"

#include "xml/dom/RVEnumWordTable.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

TEST(RVXMLKeywords, FirstInstanceCallsFromManyThreadsShareOneObject)
{
    // Must run first in its process: the threads race for the construction.
    std::atomic<bool> go {false};
    // Sized in advance, so that the threads write to separate slots and need no lock.
    std::vector<RVXMLKeywords *> seen(16, nullptr);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i) {
        // The index is captured by value because the loop changes it; the references stay valid
        // because the threads are joined before the function ends.
        threads.emplace_back([&go, &seen, i] {
            // Holds back the threads already started, so that their first calls fall close
            // together.
            while (!go.load())
                std::this_thread::yield();
            seen[i] = RVXMLKeywords::instance();
            EXPECT_EQ(seen[i]->alignment(QStringLiteral("aligncenter")), Qt::AlignCenter);
        });
    }
    go.store(true);
    for (std::thread &thread : threads)
        thread.join();
    for (RVXMLKeywords *keywords : seen)
        EXPECT_EQ(keywords, RVXMLKeywords::instance());
}

TEST(RVXMLKeywords, ReadsWordListsCaseAndBlankInsensitively)
{
    // An unknown word gives the default, AlignLeft, which is 1. An empty item counts as unknown
    // too: "aligntop," is 32 | 1 = 33. Blanks are dropped around a word but not inside it, so
    // "align right" is unknown.
    const std::pair<const char *, int> rows[] = {
        {"ALIGNRIGHT", 2},
        {" alignright ", 2},
        {"align right", 1},
        {"alignhcenter,alignvcenter", 132},
        {"aligncenter", 132},
        {"alignleft,,aligntop", 33},
        {"aligntop,", 33},
        {"alignleft,aligntop", 33},
        {"AlignJustify", 8},
        {"alignleading, aligntrailing", 3},
        {"alignvertical_mask", 224},
        {"", 1},
        {"nothing", 1},
    };
    for (const auto &row : rows)
        EXPECT_EQ(int(RVXMLKeywords::instance()->alignment(QString::fromUtf8(row.first))), row.second) << row.first;
}

TEST(RVXMLKeywords, WritesSingleFlagsAndRoundTripsEveryCombination)
{
    const RVXMLKeywords *keywords = RVXMLKeywords::instance();
    EXPECT_EQ(keywords->alignmentString(Qt::AlignCenter), QStringLiteral("ALIGNHCENTER,ALIGNVCENTER"));
    EXPECT_EQ(keywords->alignmentString(Qt::AlignLeft | Qt::AlignTop), QStringLiteral("ALIGNLEFT,ALIGNTOP"));
    // Flags are written as single bits in rising order, without the words for combinations.
    EXPECT_EQ(keywords->alignmentString(Qt::AlignHorizontal_Mask),
              QStringLiteral("ALIGNLEFT,ALIGNRIGHT,ALIGNHCENTER,ALIGNJUSTIFY,ALIGNABSOLUTE"));
    EXPECT_EQ(keywords->alignmentString(Qt::Alignment()), QString());
    EXPECT_EQ(keywords->alignment(keywords->alignmentString(Qt::Alignment())), Qt::AlignLeft);
    // Bits without a word are dropped.
    EXPECT_EQ(keywords->alignmentString(Qt::Alignment(0x100 | Qt::AlignBottom)), QStringLiteral("ALIGNBOTTOM"));
    // Starts at 1 because no flags at all are written as an empty text, which reads back as
    // AlignLeft. It ends at 255 because the bit 0x100 has no word.
    for (int flags = 1; flags < 256; ++flags) {
        const Qt::Alignment alignment(flags);
        EXPECT_EQ(int(keywords->alignment(keywords->alignmentString(alignment))), flags);
    }
}

namespace {
enum Colour { Red = 1, Green = 2, Blue = 4, Cyan = Green | Blue };
Q_DECLARE_FLAGS(Colours, Colour)
} // namespace

TEST(RVEnumWordTable, GenericTable)
{
    RVEnumWordTable<Colours> table;
    // Before setDefaults, an unknown word gives 0 and an unknown value a null string.
    EXPECT_EQ(int(table.find(QStringLiteral("red"))), 0);
    EXPECT_EQ(table.find(Colours(Red)), QString());

    table.insert(QStringLiteral("red"), Red);
    table.insert(QStringLiteral("rot"), Red);
    table.insert(QStringLiteral("green"), Blue);
    table.insert(QStringLiteral("Green"), Green); // the same word: replaced
    table.insert(QStringLiteral("blue"), Blue);
    table.insert(QStringLiteral("cyan"), Cyan);
    // The word stands for values without an entry, the value for words without one.
    table.setDefaults(QStringLiteral("none"), Red);

    EXPECT_EQ(int(table.find(QStringLiteral("GrEeN"))), int(Green));
    EXPECT_EQ(int(table.find(QStringLiteral("purple"))), int(Red));
    EXPECT_EQ(table.find(Colours(Red)), QStringLiteral("RED"));
    EXPECT_EQ(table.find(Colours(Cyan)), QStringLiteral("CYAN"));
    // 1 | 4 = 5 has no entry of its own. This lookup doesn't split the value, and the default word
    // keeps its case.
    EXPECT_EQ(table.find(Colours(Red | Blue)), QStringLiteral("none"));
    const QList<Colours> values = table.values();
    // Six inserts give five entries, because "Green" replaced "green" in its place. The check is
    // an ASSERT because the indexing below needs the entries.
    ASSERT_EQ(values.size(), 5);
    EXPECT_EQ(int(values[0]), int(Red));
    EXPECT_EQ(int(values[1]), int(Red));
    EXPECT_EQ(int(values[2]), int(Green));
    // Empty items are kept: four commas give five parts.
    EXPECT_EQ(table.splitCSV(QStringLiteral(",a,,b,")), (QStringList {"", "a", "", "b", ""}));
    // The list form writes single bits even where the combination has a word, while the reading
    // direction accepts that word.
    EXPECT_EQ(table.toCommaSeparatedString(Colours(Cyan)), QStringLiteral("GREEN,BLUE"));
    EXPECT_EQ(int(table.fromCommaSeparatedString(QStringLiteral("cyan"))), int(Cyan));
}
