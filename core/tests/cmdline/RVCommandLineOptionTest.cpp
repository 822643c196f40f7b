/*
 * Tests how the words of a command line become typed QVariant values. A table runs the factory
 * functions of RVCommandLineOption against good and bad words; the other tests build arguments by
 * hand to check how each one takes words from the front and passes the rest to the next.
 * RVMessageCapture collects the expected warnings, so they can be counted and don't clutter the
 * output.
 */
#include "core/cmdline/RVCommandLineOption.h"

#include "core/kernel/RVMetaTypeCoreRegistry.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVQtPrinters.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <functional>
#include <gmock/gmock.h>

namespace {

// The option is stored as a function rather than an object, so it is created inside the test while
// messages are being captured, and each run starts with a fresh one.
struct ArgumentRow
{
    const char *label;
    std::function<RVCommandLineOption()> make;
    QStringList words;
    bool valid;
    QVariant expected; // compared when valid and set
};

void PrintTo(const ArgumentRow &theRow, std::ostream *theStream)
{
    *theStream << theRow.label;
}

class RVCommandLineOptionArgumentTest : public ::testing::TestWithParam<ArgumentRow>
{
};

// The label becomes part of the test's name, so labels must be unique and made of characters that
// GoogleTest accepts there, without blanks or punctuation.
std::string rowName(const ::testing::TestParamInfo<ArgumentRow> &theInfo)
{
    return theInfo.param.label;
}

// List arguments deliver a QVariantList, so the expected value needs the same element and
// container types.
QVariantList ints(std::initializer_list<int> theValues)
{
    QVariantList list;
    for (int value : theValues)
        list.append(value);
    return list;
}

} // namespace

TEST_P(RVCommandLineOptionArgumentTest, convertsTheWords)
{
    const ArgumentRow &row = GetParam();
    RVMessageCapture capture;
    RVCommandLineOption option = row.make();
    EXPECT_EQ(option.setCommandLineArguments(row.words), row.valid);
    EXPECT_EQ(option.isValid(), row.valid);
    if (!row.valid) {
        EXPECT_FALSE(option.argument().isValid());
        // A rejected option must explain itself exactly once; both a missing and a repeated
        // warning fail the row.
        EXPECT_EQ(capture.count(QStringLiteral("nicht richtig initialisieren")), 1);
        return;
    }
    if (row.expected.isValid()) {
        // The types are checked separately because comparing two QVariants may convert between
        // types, so a number could pass as equal to its text.
        EXPECT_EQ(option.argument().userType(), row.expected.userType());
        EXPECT_EQ(option.argument(), row.expected);
    }
}

// A maximum of -1 means no upper limit, and a maximum of 1 yields the bare value instead of a
// list. A list ends at the first word that can't be converted: {"1", "2", "x", "3"} gives {1, 2},
// which is enough for a minimum of 1, but {"1", "2", "x"} fails a minimum of 3. For booleans, "0"
// and "FALSE" are false, while another word such as "nein" is true.
INSTANTIATE_TEST_SUITE_P(
    Factories, RVCommandLineOptionArgumentTest,
    ::testing::Values(
        ArgumentRow {"charTwo", [] { return RVCommandLineOption::charOption("c", "d"); }, {"ab"}, false, {}},
        ArgumentRow {"charEmpty", [] { return RVCommandLineOption::charOption("c", "d"); }, {""}, false, {}},
        ArgumentRow {
            "charOne", [] { return RVCommandLineOption::charOption("c", "d"); }, {"x"}, true, QVariant(QChar('x'))},
        ArgumentRow {"intJunk", [] { return RVCommandLineOption::intOption("i", "d"); }, {"12abc"}, false, {}},
        ArgumentRow {"intNone", [] { return RVCommandLineOption::intOption("i", "d"); }, {}, false, {}},
        ArgumentRow {"int", [] { return RVCommandLineOption::intOption("i", "d"); }, {"-12"}, true, QVariant(-12)},
        ArgumentRow {"uintNegative", [] { return RVCommandLineOption::uintOption("u", "d"); }, {"-1"}, false, {}},
        ArgumentRow {"uint", [] { return RVCommandLineOption::uintOption("u", "d"); }, {"7"}, true, QVariant(7u)},
        ArgumentRow {"ulong",
                     [] { return RVCommandLineOption::uLongOption("u", "d"); },
                     {"12345678901"},
                     true,
                     QVariant(12345678901ull)},
        ArgumentRow {
            "boolNein", [] { return RVCommandLineOption::boolOption("b", "d"); }, {"nein"}, true, QVariant(true)},
        ArgumentRow {
            "boolFALSE", [] { return RVCommandLineOption::boolOption("b", "d"); }, {"FALSE"}, true, QVariant(false)},
        ArgumentRow {
            "boolZero", [] { return RVCommandLineOption::boolOption("b", "d"); }, {"0"}, true, QVariant(false)},
        ArgumentRow {"url",
                     [] { return RVCommandLineOption::urlOption("u", "d"); },
                     {"http://example.org/x"},
                     true,
                     QVariant(QUrl(QStringLiteral("http://example.org/x")))},
        ArgumentRow {"stringTakesFirst",
                     [] { return RVCommandLineOption::stringOption("s", "d"); },
                     {"a", "b"},
                     true,
                     QVariant(QStringLiteral("a"))},
        ArgumentRow {"stringListEmpty",
                     [] { return RVCommandLineOption::stringListOption("s", 0, -1, "d"); },
                     {},
                     true,
                     QVariant(QVariantList())},
        ArgumentRow {"listMaxOneIsScalar",
                     [] { return RVCommandLineOption::listOption("l", 0, 1, QVariant::Int, "d"); },
                     {"5"},
                     true,
                     QVariant(5)},
        ArgumentRow {"listMaxTwoIsList",
                     [] { return RVCommandLineOption::listOption("l", 0, 2, QVariant::Int, "d"); },
                     {"5"},
                     true,
                     QVariant(ints({5}))},
        ArgumentRow {"listStopsAtJunk",
                     [] { return RVCommandLineOption::listOption("l", 1, -1, QVariant::Int, "d"); },
                     {"1", "2", "x", "3"},
                     true,
                     QVariant(ints({1, 2}))},
        ArgumentRow {"listBelowMinimum",
                     [] { return RVCommandLineOption::listOption("l", 3, -1, QVariant::Int, "d"); },
                     {"1", "2", "x"},
                     false,
                     {}}),
    rowName);

TEST(RVCommandLineOptionTest, directoriesAndFilesNeedNotExist)
{
    const RVMetaTypeCoreRegistry *registry = RVMetaTypeCoreRegistry::instance();
    RVCommandLineOption dir = RVCommandLineOption::dirOption(QStringLiteral("dir"), QString());
    ASSERT_TRUE(dir.setCommandLineArguments({QStringLiteral("/no/such/folder")}));
    const QVariant dirValue = dir.argument();
    // The cast below reads the variant's raw storage without any check, so the test has to stop
    // here if the type is wrong.
    ASSERT_EQ(dirValue.userType(), registry->qDirVariantUserType());
    EXPECT_EQ(static_cast<const QDir *>(dirValue.constData())->path(), QStringLiteral("/no/such/folder"));

    RVCommandLineOption files = RVCommandLineOption::fileInfoListOption(QStringLiteral("files"), 0, -1, QString());
    ASSERT_TRUE(files.setCommandLineArguments({QStringLiteral("/no/a.jpg"), QStringLiteral("b.jpg")}));
    QVariant value = files.argument();
    ASSERT_EQ(value.userType(), registry->qFileInfoListVariantUserType());
    QFileInfoList infos = *static_cast<const QFileInfoList *>(value.constData());
    ASSERT_EQ(infos.size(), 2);
    EXPECT_EQ(infos.at(0).filePath(), QStringLiteral("/no/a.jpg"));
    EXPECT_EQ(infos.at(1).fileName(), QStringLiteral("b.jpg"));

    ASSERT_TRUE(files.setCommandLineArguments({}));
    value = files.argument();
    ASSERT_EQ(value.userType(), registry->qFileInfoListVariantUserType());
    // No words is within the range of 0 to unlimited, and the result is an empty list of the
    // proper type, not an invalid variant.
    EXPECT_TRUE(static_cast<const QFileInfoList *>(value.constData())->isEmpty());

    // One file with no maximum is still a list; with a maximum of one it is the file itself.
    ASSERT_TRUE(files.setCommandLineArguments({QStringLiteral("c.jpg")}));
    EXPECT_EQ(files.argument().userType(), registry->qFileInfoListVariantUserType());
    RVCommandLineOptionArgument single(QStringLiteral("one"), QVariant::UserType, 1, 1, false);
    // QVariant::UserType only says that the type is a custom one; the id from the registry tells
    // the argument which one to build.
    single.setType(QVariant::UserType, registry->qFileInfoVariantUserType());
    QStringList rest;
    ASSERT_TRUE(single.parseParameters({QStringLiteral("c.jpg"), QStringLiteral("d")}, rest));
    EXPECT_EQ(single.value().value<QFileInfo>().fileName(), QStringLiteral("c.jpg"));
    EXPECT_EQ(rest, QStringList {QStringLiteral("d")});

    // Entries that hold no file info are left out: of the 3 and the file "e", only the file
    // remains.
    const QVariant mixed =
        single.toFileInfoVariantList({QVariant(3), QVariant::fromValue(QFileInfo(QStringLiteral("e")))});
    EXPECT_EQ(static_cast<const QFileInfoList *>(mixed.constData())->size(), 1);
}

TEST(RVCommandLineOptionTest, parsingHandsBackTheRestAndLogsTheFailedWord)
{
    RVMessageCapture capture;
    RVCommandLineOptionArgument argument(QStringLiteral("n"), QVariant::Int, 1, -1, false);
    // The old content shows that parsing replaces the list of remaining words instead of appending
    // to it.
    QStringList rest {QStringLiteral("stale")};
    EXPECT_FALSE(argument.value().isValid());
    ASSERT_TRUE(argument.parseParameters({"1", "2", "x", "3"}, rest));
    EXPECT_EQ(argument.value(), QVariant(ints({1, 2})));
    // The word that failed is handed back too, at the front, so that a following argument can try
    // it.
    EXPECT_EQ(rest, (QStringList {"x", "3"}));
    // Parsing stops at "x" and doesn't try "3", so there is one message, and it quotes the failed
    // word.
    EXPECT_EQ(capture.count(QStringLiteral("Konnte String :")), 1);
    EXPECT_EQ(capture.count(QStringLiteral("\"x\"")), 1);

    // A later failed parse makes the value invalid again.
    argument.setRange(3, -1);
    EXPECT_FALSE(argument.parseParameters({"1", "y"}, rest));
    EXPECT_FALSE(argument.value().isValid());
    // Even a failed parse removes the words it had accepted: "1" is gone, one value is fewer than
    // the required three, and "y" is left.
    EXPECT_EQ(rest, QStringList {"y"});
}

TEST(RVCommandLineOptionTest, argumentsTakeTheirWordsInOrder)
{
    RVMessageCapture capture;
    RVCommandLineOption option(QStringLiteral("geo"), QStringLiteral("position"));
    // The two numbers are the minimum and maximum count of words, and the last value marks the
    // argument as optional. The order of the list is the order in which words are consumed.
    option.setArgumentList({RVCommandLineOptionArgument(QStringLiteral("count"), QVariant::Int, 1, 1, true),
                            RVCommandLineOptionArgument(QStringLiteral("place"), QVariant::String, 1, 1, false),
                            RVCommandLineOptionArgument(QStringLiteral("zoom"), QVariant::Double, 0, -1, false)});
    EXPECT_FALSE(option.argument().isValid());

    // The optional count fails on "Rom" and leaves it to the place.
    ASSERT_TRUE(option.setCommandLineArguments({"Rom", "1.5", "2"}));
    // Without a name, argument() returns the first argument's value. That is "count", which got no
    // word here, so the result is invalid although the option as a whole was accepted.
    EXPECT_FALSE(option.argument().isValid());
    EXPECT_FALSE(option.argument(QStringLiteral("count")).isValid());
    EXPECT_EQ(option.argument(QStringLiteral("place")), QVariant(QStringLiteral("Rom")));
    EXPECT_EQ(option.argument(QStringLiteral("zoom")), QVariant(QVariantList {1.5, 2.0}));
    EXPECT_FALSE(option.argument(QStringLiteral("none")).isValid());

    // The copy has its own argument values: parsing "4" and "Oslo" into it must leave "Rom" in the
    // first option.
    RVCommandLineOption copy = option;
    ASSERT_TRUE(copy.setCommandLineArguments({"4", "Oslo"}));
    EXPECT_EQ(copy.argument(), QVariant(4));
    EXPECT_EQ(copy.argument(QStringLiteral("place")), QVariant(QStringLiteral("Oslo")));
    // No word is left for "zoom", and its minimum of 0 turns that into an empty list.
    EXPECT_EQ(copy.argument(QStringLiteral("zoom")), QVariant(QVariantList()));
    EXPECT_EQ(option.argument(QStringLiteral("place")), QVariant(QStringLiteral("Rom")));

    // A failing required argument fails the option; no arguments at all accept anything.
    RVCommandLineOption fresh(option.name(), option.description());
    fresh.setArgumentList({RVCommandLineOptionArgument(QStringLiteral("place"), QVariant::String, 1, 1, false)});
    EXPECT_FALSE(fresh.setCommandLineArguments({}));
    EXPECT_FALSE(fresh.isValid());
    RVCommandLineOption bare(QStringLiteral("bare"), QString());
    EXPECT_TRUE(bare.setCommandLineArguments({"x", "y"}));
    EXPECT_FALSE(bare.argument().isValid());
}

TEST(RVCommandLineOptionTest, identityIsTheName)
{
    RVCommandLineOption first = RVCommandLineOption::stringOption(QStringLiteral("start"), QStringLiteral("a"));
    RVCommandLineOption second = RVCommandLineOption::intOption(QStringLiteral("start"), QStringLiteral("b"));
    // Until aliases are set, the name serves as the only alias.
    EXPECT_EQ(first.aliases(), QStringList {QStringLiteral("start")});
    EXPECT_EQ(first.commandLineIdentifiers(), QStringList {QStringLiteral("start")});
    second.setAliases({QStringLiteral("d"), QStringLiteral("s")});
    EXPECT_EQ(second.aliases(), (QStringList {QStringLiteral("d"), QStringLiteral("s")}));
    EXPECT_TRUE(first == second);
    // Equality and ordering have to agree: two options with one name are equal and neither sorts
    // before the other, although their types, descriptions and aliases differ.
    EXPECT_FALSE(first < second || second < first);
    // Names are ordered by character code, so the capital "Z" comes before "a".
    EXPECT_TRUE(RVCommandLineOption(QStringLiteral("Z")) < RVCommandLineOption(QStringLiteral("a")));
}

TEST(RVCommandLineOptionTest, helpTextPadsTheNameToThirtyCharacters)
{
    RVCommandLineOption shortName(QStringLiteral("port"), QStringLiteral("Der Port"));
    // "port" has 4 characters and gets 26 blanks, which puts the colon in the same column for all
    // names of up to 30 characters.
    EXPECT_EQ(shortName.helpText(),
              QStringLiteral("port                          :\tDer Port\n"
                             "     Aliases:\n"
                             "     -port\n"));
    const QString longName(35, QLatin1Char('n'));
    RVCommandLineOption longOption(longName, QStringLiteral("lang"));
    longOption.setAliases({QStringLiteral("l"), QStringLiteral("?")});
    // A name of 35 characters is neither cut nor padded. The aliases that were set replace the
    // name in the list below it.
    EXPECT_EQ(longOption.helpText(), longName + QStringLiteral(":\tlang\n     Aliases:\n     -l\n     -?\n"));
}
