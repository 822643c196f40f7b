/*
 * Checks RVBinding against fixed numbers and texts: key lists decode to a mask of flags, which is
 * then queried, named and encoded back into keys. Flags add up, so hardcover (1) and softcover (2)
 * together are 3, and the tables hold such sums as plain integers. The round trips feed the output
 * of one method into another, so a key or name changed on one side only shows up here.
 */
#include "productproperties/values/RVBinding.h"

#include "productbase/types/RVSplitEnumType.h"

#include <gtest/gtest.h>

namespace {

const QString UNKNOWN_BINDING = QStringLiteral("unbekannter Bindungstyp");

TEST(RVBinding, DecodesKeyListsWithGiftForNoKey)
{
    struct Row
    {
        const char *keys;
        qint32 value;
    };
    // Keys are split at commas, trimmed and matched ignoring case, and their flags are combined:
    // "booklet,foil" gives 64 + 128 = 192. Two spellings, Clamp and CLAMPCOVER, share flag 32.
    for (const Row &row : {
             Row {"", 4096},
             Row {"no key", 4096},
             Row {"hardcover,softcover", 3},
             Row {" Clamp ", 32},
             Row {"CLAMPCOVER", 32},
             Row {"calendar_annual_simplex", 1024},
             Row {"booklet,foil", 192},
             Row {"hardcover,no key", 4097},
         }) {
        EXPECT_EQ(qint32(RVBinding(QString::fromUtf8(row.keys)).value()), row.value) << row.keys;
    }
    // A null text still decodes to a valid binding, whereas a binding built without arguments is
    // not valid.
    EXPECT_TRUE(RVBinding(QString()).isValid());
    EXPECT_FALSE(RVBinding().isValid());
}

TEST(RVBinding, FlagQuestions)
{
    struct Row
    {
        qint32 value;
        bool clampCover;
        bool fullCover;
        bool simplex;
    };
    for (const Row &row : {
             Row {64, false, true, false},
             Row {1, false, true, false},
             Row {4, false, false, false},
             Row {48, true, false, false},
             Row {256, false, false, true},
             Row {1024, false, false, true},
             Row {2048, false, false, true},
             Row {512, false, false, false},
             Row {4096, false, false, false},
         }) {
        const RVBinding binding {RVBindingEnum(row.value)};
        EXPECT_EQ(binding.isClampCover(), row.clampCover) << row.value;
        EXPECT_EQ(binding.isFullCover(), row.fullCover) << row.value;
        EXPECT_EQ(binding.isSimplex(), row.simplex) << row.value;
    }
    RVBinding binding(BINDING_HARDCOVER);
    // addBinding() returns the flag it read and also keeps it, so 1 becomes 1 | 128 = 129. After
    // that isBinding() wants the exact value, while matches() is content with a shared bit.
    EXPECT_EQ(binding.addBinding(QStringLiteral("foil")), BINDING_FOIL);
    EXPECT_TRUE(binding.isBinding(RVBindingEnum(129)));
    EXPECT_FALSE(binding.isBinding(BINDING_FOIL));
    EXPECT_TRUE(binding.matches(BINDING_FOIL));
    EXPECT_FALSE(binding.matches(RVBinding(BINDING_LEATHER)));
}

TEST(RVBinding, NamesAndToolTipsOfSingleBindings)
{
    EXPECT_EQ(RVBinding(BINDING_BOOKLET).humanReadableName(), QStringLiteral("Heft"));
    EXPECT_EQ(RVBinding(BINDING_CLAMP).humanReadableName(), QStringLiteral("Leinencover"));
    EXPECT_EQ(RVBinding(BINDING_CALENDAR_ANNUAL_DUPLEX).humanReadableName(), QStringLiteral("2-Seiten-Jahresplaner"));
    EXPECT_EQ(RVBinding(BINDING_BOOKLET).toolTip(),
              QStringLiteral("Individuell gestaltbarer flexibler Einband mit Rückstichbindung."));
    // Booklet and hardcover both answer isFullCover() with true, yet only the hardcover tip has
    // the second sentence, so that sentence does not follow from isFullCover().
    EXPECT_EQ(RVBinding(BINDING_HARDCOVER).toolTip(),
              QStringLiteral("Stabiler und individuell gestaltbarer Festeinband mit Klebebindung.\n"
                             "Das Cover ist vollständig gestaltbar."));
    // Neither a combination such as 3 nor the single flag 4096 has a text of its own.
    for (qint32 value : {0, 3, 4096, -1}) {
        EXPECT_EQ(RVBinding(RVBindingEnum(value)).humanReadableName(), UNKNOWN_BINDING) << value;
        EXPECT_EQ(RVBinding(RVBindingEnum(value)).toolTip(), UNKNOWN_BINDING) << value;
    }
    EXPECT_EQ(RVBinding(QStringLiteral("hardcover,softcover")).humanReadableName(), UNKNOWN_BINDING);
}

TEST(RVBinding, FindsTheBindingOfADisplayName)
{
    struct Row
    {
        const char *name;
        qint32 value;
    };
    // Display names must match exactly, unlike keys: a different case or a trailing space finds
    // nothing and gives 0.
    for (const Row &row : {
             Row {"Heft", 64},
             Row {"Kalender einseitig", 256},
             Row {"1-Seiten-Kalender", 1024},
             Row {"heft", 0},
             Row {"Heft ", 0},
             Row {"unbekannter Bindungstyp", 0},
             Row {"", 0},
         }) {
        EXPECT_EQ(qint32(RVBinding::createFromHumanReadable(QString::fromUtf8(row.name)).value()), row.value)
            << row.name;
    }
    // Every single binding with a name finds itself.
    for (RVBindingEnum flag : splitEnumType(RVBindingEnum(4095)))
        EXPECT_EQ(RVBinding::createFromHumanReadable(RVBinding(flag).humanReadableName()).value(), flag) << flag;
}

TEST(RVBinding, EncodesOneKeyPerFlag)
{
    EXPECT_EQ(RVBinding(BINDING_CLAMP).encode(), QStringLiteral("CLAMP"));
    EXPECT_EQ(RVBinding(BINDING_CALENDAR_ONE_PAGE).encode(), QStringLiteral("CALENDAR_ONE_PAGE"));
    EXPECT_EQ(RVBinding(RVBindingEnum(3)).encode(), QStringLiteral("HARDCOVER,SOFTCOVER"));
    EXPECT_EQ(RVBinding().encode(), QString());
    // 8191 is 4095 + 4096, so this round trip also covers the flag that has no display name.
    for (RVBindingEnum flag : splitEnumType(RVBindingEnum(8191)))
        EXPECT_EQ(RVBinding(RVBinding(flag).encode()).value(), flag) << flag;
}

} // namespace
