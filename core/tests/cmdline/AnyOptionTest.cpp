/*
 * Exercises the AnyOption parser with hand-made argument vectors and with small resource files
 * written through RVTestTree. Each test registers options first, then runs processCommandArgs() or
 * processFile(), and finally reads values, flags and leftover plain arguments back. Two
 * parameterized tables cover the spellings of an option on the command line and the line forms of
 * a resource file. The remaining tests cover verbose output, growth of the internal arrays and
 * random input.
 */
#include "core/cmdline/AnyOption.h"

#include "testsupport/RVTestEnvironment.h"

#include <QFile>
#include <QRandomGenerator>

#include <gmock/gmock.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Owns the words of a command line and hands out a mutable argv for them.
class Argv
{
public:
    // The program name "prog" comes first.
    Argv(std::initializer_list<std::string> theWords)
        : Argv(std::vector<std::string>(theWords))
    {
    }
    // Pointers are taken only after the last change to myWords, because an insertion can move the
    // strings and leave earlier pointers dangling. For the same reason an Argv must not be copied:
    // the copied pointers would still refer to the first object's strings.
    explicit Argv(const std::vector<std::string> &theWords)
        : myWords(theWords)
    {
        myWords.insert(myWords.begin(), "prog");
        for (std::string &word : myWords)
            myPointers.push_back(&word[0]);
        // As in a real main(), argv[argc] is null, and argc() leaves that entry out: two words
        // give four pointers and an argc of 3.
        myPointers.push_back(nullptr);
    }
    int argc() const { return int(myPointers.size()) - 1; }
    char **argv() { return myPointers.data(); }

private:
    std::vector<std::string> myWords;
    std::vector<char *> myPointers;
};

// Building a std::string from a null pointer is undefined, so an unset value becomes the text
// "<null>", which can be compared and shows up readably in a failure message.
std::string text(const char *theValue)
{
    return theValue ? std::string(theValue) : std::string("<null>");
}

struct ArgvRow
{
    std::vector<std::string> words;
    bool posix;
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the same
// namespace as ArgvRow. Without it a failing row would be printed as raw bytes.
void PrintTo(const ArgvRow &theRow, std::ostream *theStream)
{
    for (const std::string &word : theRow.words)
        *theStream << word << ' ';
    *theStream << (theRow.posix ? "(POSIX)" : "(no POSIX)");
}

class AnyOptionArgvTest : public ::testing::TestWithParam<ArgvRow>
{
};

} // namespace

TEST_P(AnyOptionArgvTest, storesTheValueUnderNameAndCharacter)
{
    const ArgvRow &row = GetParam();
    AnyOption options;
    if (!row.posix)
        options.noPOSIX();
    // noPOSIX() has to come before the registration, since it decides whether the character 'n' is
    // accepted at all.
    options.setOption("name", 'n');
    Argv argv(row.words);
    options.processCommandArgs(argv.argc(), argv.argv());
    EXPECT_EQ(text(options.getValue("name")), "v");
    // With POSIX off the character was not registered, so only the lookup by name finds the value.
    EXPECT_EQ(text(options.getValue('n')), row.posix ? "v" : "<null>");
    EXPECT_EQ(options.getArgc(), 0);
}

// "--NAME" reaches the option "name" because command line names are matched in lower case. The
// single-dash form "-name" appears only with POSIX off; with POSIX on, a single dash starts a
// group of characters, as in "-nv".
INSTANTIATE_TEST_SUITE_P(Forms, AnyOptionArgvTest,
                         ::testing::Values(ArgvRow {{"-n", "v"}, true}, ArgvRow {{"-nv"}, true},
                                           ArgvRow {{"-n=v"}, true}, ArgvRow {{"--name=v"}, true},
                                           ArgvRow {{"--name", "v"}, true}, ArgvRow {{"--NAME", "v"}, true},
                                           ArgvRow {{"/name", "v"}, true}, ArgvRow {{"-name", "v"}, false},
                                           ArgvRow {{"--NaMe=v"}, true}));

TEST(AnyOptionTest, groupsOfCharactersSwitchFlagsUntilAValueOption)
{
    AnyOption options;
    options.setFlag('a');
    options.setCommandFlag('b');
    options.setOption('o');
    options.setFlag("verbose");
    options.setOption('0');
    // "-abofile" is read character by character: a and b are flags, then o takes a value and
    // swallows the remaining "file". In "-0" the digit is an ordinary option character whose value
    // is the next word.
    Argv argv {"-abofile", "--verbose", "-0", "zero", "plain"};
    options.processCommandArgs(argv.argc(), argv.argv());
    EXPECT_TRUE(options.getFlag('a'));
    EXPECT_TRUE(options.getFlag('b'));
    EXPECT_EQ(text(options.getValue('o')), "file");
    EXPECT_TRUE(options.getFlag("verbose"));
    EXPECT_EQ(text(options.getValue('0')), "zero");
    ASSERT_EQ(options.getArgc(), 1);
    EXPECT_EQ(text(options.getArgv(0)), "plain");
    // Indexes outside 0 to getArgc() - 1 give null instead of reading past the array.
    EXPECT_EQ(options.getArgv(1), nullptr);
    EXPECT_EQ(options.getArgv(-1), nullptr);
    EXPECT_TRUE(options.hasOptions());
    EXPECT_TRUE(options.CommandSet());
}

TEST(AnyOptionTest, kindsDecideWhereAnOptionIsAccepted)
{
    AnyOption options;
    options.setCommandOption("cmd");
    options.setFileOption("file");
    options.setCommandFlag("cflag");
    options.setFileFlag("fflag");
    // Only "--cmd" and "--cflag" are allowed here. The file-only names count as unknown, so
    // "--file" does not consume the "2" behind it.
    Argv argv {"--cmd", "1", "--file", "2", "--cflag", "--fflag"};
    options.processCommandArgs(argv.argc(), argv.argv());
    EXPECT_EQ(text(options.getValue("cmd")), "1");
    EXPECT_EQ(options.getValue("file"), nullptr);
    EXPECT_TRUE(options.getFlag("cflag"));
    EXPECT_FALSE(options.getFlag("fflag"));
    // The word after an unknown option is a plain argument.
    ASSERT_EQ(options.getArgc(), 1);
    EXPECT_EQ(text(options.getArgv(0)), "2");

    RVTestTree tree;
    const QString path = tree.write(QStringLiteral("rc"), "cmd:3\nfile:4\ncflag\nfflag\n");
    const QByteArray name = QFile::encodeName(path);
    EXPECT_TRUE(options.processFile(name.constData()));
    // The line "cmd:3" is not accepted for a command-only option, so the value from the command
    // line stays.
    EXPECT_EQ(text(options.getValue("cmd")), "1");
    EXPECT_EQ(text(options.getValue("file")), "4");
    EXPECT_TRUE(options.getFlag("fflag"));
}

TEST(AnyOptionTest, upperCaseNamesMatchOnlyInTheResourceFile)
{
    AnyOption options;
    options.setOption("Name");
    Argv argv {"--Name", "v"};
    options.processCommandArgs(argv.argc(), argv.argv());
    // The word is lowered to "name" before the comparison, while the registered "Name" keeps its
    // capital, so the two differ. In a resource file the case is left as it is, and the same
    // option matches.
    EXPECT_EQ(options.getValue("Name"), nullptr);

    RVTestTree tree;
    const QByteArray name = QFile::encodeName(tree.write(QStringLiteral("rc"), "Name : w\n"));
    EXPECT_TRUE(options.processFile(name.constData()));
    EXPECT_EQ(text(options.getValue("Name")), "w");
}

TEST(AnyOptionTest, plainArgumentsBeyondTheMaximumAreDropped)
{
    AnyOption options;
    options.setVerbose();
    options.setFlag('q');
    Argv argv {"x", "-q", "y", "z"};
    testing::internal::CaptureStdout();
    // The third argument limits the plain arguments to two. The flag "-q" between them doesn't use
    // up a place, so "x" and "y" are stored and "z" is reported.
    options.processCommandArgs(argv.argc(), argv.argv(), 2);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "Ignoring extra argument: z\n");
    ASSERT_EQ(options.getArgc(), 2);
    EXPECT_EQ(text(options.getArgv(0)), "x");
    EXPECT_EQ(text(options.getArgv(1)), "y");
    EXPECT_EQ(options.getArgv(2), nullptr);
}

TEST(AnyOptionTest, verboseReportsAndTheUsageIsPrintedOnce)
{
    AnyOption options;
    options.setVerbose();
    options.autoUsagePrint(true);
    options.addUsage("Usage: prog [-a]");
    options.addUsage(" -a  all");
    for (int i = 0; i < 5; ++i)
        options.addUsage("more"); // the usage array grows past its three slots
    options.setFlag('a');
    Argv argv {"-ax", "--nope", "-y"};
    testing::internal::CaptureStdout();
    options.processCommandArgs(argv.argc(), argv.argv());
    options.printUsage();
    const std::string out = testing::internal::GetCapturedStdout();
    // The first unknown character, x in "-ax", triggers the automatic usage text. The later
    // unknown names are only reported, and the explicit printUsage() adds nothing because the text
    // has already been printed.
    EXPECT_EQ(out,
              "Unknown command argument option : x\n"
              "\nUsage: prog [-a]\n -a  all\nmore\nmore\nmore\nmore\nmore\n\n"
              "Unknown command argument option : nope\n"
              "Unknown command argument option : y\n");
    EXPECT_TRUE(options.getFlag('a'));
}

TEST(AnyOptionTest, charactersAreIgnoredWithPosixOff)
{
    AnyOption options;
    // This comes before the registrations because the refusal is printed by setFlag('a') itself,
    // not later during parsing.
    options.noPOSIX();
    options.setVerbose();
    testing::internal::CaptureStdout();
    options.setFlag('a');
    options.setOption("long");
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "Ignoring the option character \"a\" ( POSIX options are turned off )\n");
    EXPECT_FALSE(options.POSIX());
    // The ignored character took a value slot all the same; the long option still works.
    EXPECT_TRUE(options.setValue("long", "x"));
    EXPECT_FALSE(options.setValue('a', "x"));
    EXPECT_EQ(text(options.getValue("long")), "x");
}

TEST(AnyOptionTest, valuesAndFlagsThroughTheSetters)
{
    AnyOption empty;
    // With no option registered there is nothing to process, so the call fails; the same call
    // succeeds below once options exist.
    EXPECT_FALSE(empty.processOptions());
    EXPECT_EQ(empty.getValue("x"), nullptr);
    EXPECT_FALSE(empty.setValue("x", "1"));
    EXPECT_FALSE(empty.processFile("/nonexistent"));

    AnyOption options;
    options.setOption("both", 'b');
    options.setFlag("f");
    EXPECT_TRUE(options.processOptions());
    EXPECT_EQ(options.getValue("both"), nullptr);
    EXPECT_FALSE(options.getFlag("f"));
    EXPECT_FALSE(options.setValue("unknown", "1"));
    EXPECT_TRUE(options.setValue('b', "one"));
    // Name and character share one value, so "two" set by name replaces "one" set by character,
    // and 'b' reads "two".
    EXPECT_TRUE(options.setValue("both", "two"));
    EXPECT_EQ(text(options.getValue('b')), "two");
    // A flag is stored as the text "true", so an option given exactly that value also reads as a
    // set flag.
    EXPECT_TRUE(options.setValue("both", "true"));
    EXPECT_TRUE(options.getFlag('b'));
    EXPECT_TRUE(options.setFlagOn("f"));
    EXPECT_TRUE(options.getFlag("f"));
    EXPECT_FALSE(options.processFile("/nonexistent/file"));
    // FileSet() is true here although no file could be opened, so it says nothing about whether
    // reading succeeded; the result of processFile() does.
    EXPECT_TRUE(options.FileSet());
}

TEST(AnyOptionTest, arraysGrowBeyondTheirCapacity)
{
    std::vector<std::string> names;
    for (int i = 0; i < 40; ++i)
        names.push_back("opt" + std::to_string(i));
    const std::string chars = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJ";
    // Room for a single entry of each kind is requested, so the 40 names and 36 characters
    // registered below force the arrays to grow repeatedly.
    AnyOption options(1, 1);
    for (std::size_t i = 0; i < names.size(); ++i)
        options.setOption(names[i].c_str());
    for (char c : chars)
        options.setFlag(c);
    std::vector<std::string> words;
    for (const std::string &name : names) {
        words.push_back("--" + name);
        words.push_back("v" + name);
    }
    // All 36 flags go into one word. This works only because none of the characters is a value
    // option, which would swallow the rest of the group.
    words.push_back("-" + chars);
    Argv argv(words);
    options.processCommandArgs(argv.argc(), argv.argv());
    for (const std::string &name : names)
        EXPECT_EQ(text(options.getValue(name.c_str())), "v" + name);
    for (char c : chars)
        EXPECT_TRUE(options.getFlag(c)) << c;
}

// Registering after the values exist must not write past the value array.
TEST(AnyOptionTest, optionsRegisteredAfterProcessingWork)
{
    AnyOption options;
    options.setOption("early");
    Argv first {"--early", "1"};
    options.processCommandArgs(first.argc(), first.argv());
    std::vector<std::string> names;
    // Thirty further options are registered when the value storage already exists, so that storage
    // has to grow along with the option arrays.
    for (int i = 0; i < 30; ++i)
        names.push_back("late" + std::to_string(i));
    for (const std::string &name : names)
        options.setOption(name.c_str());
    options.setOption("both", 'z');
    for (const std::string &name : names)
        EXPECT_TRUE(options.setValue(name.c_str(), name.c_str()));
    Argv second {"-z", "zz", "--late29", "x"};
    options.processCommandArgs(second.argc(), second.argv());
    // Growing keeps the stored values, and a second command line changes only the options it
    // names: "early" and "late0" stay, while "late29" goes from its own name to "x".
    EXPECT_EQ(text(options.getValue("early")), "1");
    EXPECT_EQ(text(options.getValue("late0")), "late0");
    EXPECT_EQ(text(options.getValue("late29")), "x");
    EXPECT_EQ(text(options.getValue("both")), "zz");
}

namespace {

struct FileRow
{
    const char *content;
    const char *name;     // a long name, or one character
    const char *expected; // the value, "true" for a set flag, null for unset
};

// Line ends are written as escapes, so that rows differing only in "\n" and "\r\n" can be told
// apart and each stays on one line of the test output.
void PrintTo(const FileRow &theRow, std::ostream *theStream)
{
    for (const char *c = theRow.content; *c != '\0'; ++c) {
        if (*c == '\n')
            *theStream << "\\n";
        else if (*c == '\r')
            *theStream << "\\r";
        else
            *theStream << *c;
    }
    *theStream << " -> " << theRow.name;
}

class AnyOptionFileTest : public ::testing::TestWithParam<FileRow>
{
};

} // namespace

TEST_P(AnyOptionFileTest, readsTheLine)
{
    const FileRow &row = GetParam();
    AnyOption options;
    // The names overlap on purpose: 'a' is an option and "ab" a flag, and "name" is an option
    // while ":name" and "name:" are flags. A line must therefore be matched as a whole before it
    // sets anything.
    options.setOption("name");
    options.setFlag("flag");
    options.setOption('a');
    options.setFlag("ab");
    options.setFlag(":name");
    options.setFlag("name:");
    options.setFileFlag('x');
    RVTestTree tree;
    const QByteArray path = QFile::encodeName(tree.write(QStringLiteral("rc"), row.content));
    ASSERT_TRUE(options.processFile(path.constData()));
    // A one-character name is looked up as a character, a longer one as a name. The test reads
    // name[1], so a row's name must not be empty.
    const char *value = row.name[1] == '\0' ? options.getValue(row.name[0]) : options.getValue(row.name);
    EXPECT_EQ(text(value), text(row.expected)) << row.content;
}

// Blanks around the first colon and at the end are dropped, and later colons belong to the value:
// "name:a:b" gives "a:b". A line that starts with a blank or '#', or lacks its final newline, sets
// nothing. A carriage return counts as text, so "flag\r" is no known flag. When a name occurs
// twice, the last line wins.
INSTANTIATE_TEST_SUITE_P(
    Lines, AnyOptionFileTest,
    ::testing::Values(FileRow {"name:value\n", "name", "value"}, FileRow {"name : value \n", "name", "value"},
                      FileRow {"name: value\n", "name", "value"}, FileRow {"name:a:b\n", "name", "a:b"},
                      FileRow {" name:value\n", "name", nullptr}, FileRow {"#name:value\n", "name", nullptr},
                      FileRow {"name:value", "name", nullptr}, FileRow {"name:value\r\n", "name", "value\r"},
                      FileRow {"\n\nname:1\nname:2\n", "name", "2"}, FileRow {"flag\n", "flag", "true"},
                      FileRow {"flag  \n", "flag", "true"}, FileRow {"flag\r\n", "flag", nullptr},
                      FileRow {":name\n", ":name", "true"}, FileRow {"name:\n", "name:", "true"},
                      FileRow {"name:\n", "name", nullptr}, FileRow {"a:b\n", "a", "b"}, FileRow {"ab\n", "ab", "true"},
                      FileRow {"x\n", "x", "true"}, FileRow {"flag:on\n", "flag", nullptr},
                      FileRow {"name\n", "name", nullptr}));

// The caller's names are kept, not copied: one on the heap of exactly its size shows a
// read past its end (under AddressSanitizer) when a line holds a zero byte after it.
TEST(AnyOptionTest, zeroByteInALineMatchesNoName)
{
    // Both arrays are declared before the AnyOption object, so they outlive it, as the kept
    // pointers require.
    const std::unique_ptr<char[]> flag(new char[3] {'a', 'b', '\0'});
    const std::unique_ptr<char[]> option(new char[4] {'o', 'p', 't', '\0'});
    AnyOption options;
    options.setFlag(flag.get());
    options.setOption(option.get());
    RVTestTree tree;
    // The length is given explicitly because QByteArray would otherwise stop at the first zero
    // byte. Each of the two lines has 8 bytes including its newline, which makes 16.
    const QByteArray path = QFile::encodeName(tree.write(QStringLiteral("rc"), QByteArray("ab\0tail\nopt\0x:1\n", 16)));
    ASSERT_TRUE(options.processFile(path.constData()));
    EXPECT_FALSE(options.getFlag(flag.get()));
    EXPECT_EQ(options.getValue(option.get()), nullptr);
}

TEST(AnyOptionTest, fileReportsUnknownNamesInVerboseMode)
{
    AnyOption options;
    options.setVerbose();
    options.setOption("known");
    RVTestTree tree;
    const QByteArray path = QFile::encodeName(tree.write(QStringLiteral("rc"), "other : 1\nknown:2\n"));
    testing::internal::CaptureStdout();
    EXPECT_TRUE(options.processFile(path.constData()));
    // The reported name has no trailing blank: "other : 1" is cut at the colon and trimmed before
    // the lookup.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Unknown option in resourcefile : other\n");
    EXPECT_EQ(text(options.getValue("known")), "2");
}

TEST(AnyOptionTest, longPrefixesCanBeChanged)
{
    AnyOption options;
    options.setCommandLongPrefix("++-x");
    options.setWinCommandPrefixChar('@');
    options.setCommandPrefixChar('+');
    options.setOption("name", 'n');
    options.setFlag('f');
    Argv argv {"++name=1", "@name", "2", "+f", "--name", "3"};
    options.processCommandArgs(argv.argc(), argv.argv());
    // "@name 2" comes after "++name=1", and the later value wins. The dash is no longer a prefix,
    // so "--name" and "3" end up as the two plain arguments.
    EXPECT_EQ(text(options.getValue("name")), "2");
    EXPECT_TRUE(options.getFlag('f'));
    ASSERT_EQ(options.getArgc(), 2);
    EXPECT_EQ(text(options.getArgv(0)), "--name");
}

// Random command lines and resource files must never crash the parser or read out of bounds.
TEST(AnyOptionTest, randomInputNeverCrashes)
{
    // The fixed seed yields the same sequence in every run, so a failure can be reproduced.
    QRandomGenerator random(20261217);
    const char alphabet[] = "-/=:#\r\n abnoxNAME\t0";
    RVTestTree tree;
    const QString path = tree.path(QStringLiteral("fuzz.rc"));
    const QByteArray file = QFile::encodeName(path);
    auto randomWord = [&](int theMaxLength) {
        std::string word;
        // bounded() excludes its upper limit, so the added one makes the full length possible;
        // empty words occur too. Below, sizeof - 1 keeps the terminating zero out of the choice.
        const int length = int(random.bounded(theMaxLength + 1));
        for (int i = 0; i < length; ++i)
            word.push_back(alphabet[random.bounded(int(sizeof(alphabet) - 1))]);
        return word;
    };
    // Swallows the reports of the verbose rounds. GoogleTest allows one stdout capture at a time,
    // so it has to be ended after the loop.
    testing::internal::CaptureStdout();
    for (int round = 0; round < 2000; ++round) {
        AnyOption options(int(random.bounded(3)) + 1);
        // The divisors 3, 2 and 5 share no factor, so all eight combinations of the three modes
        // occur within any 30 successive rounds.
        if (round % 3 == 0)
            options.noPOSIX();
        if (round % 2 == 0)
            options.setVerbose();
        options.autoUsagePrint(round % 5 == 0);
        options.addUsage("usage");
        options.setOption("name", 'n');
        options.setFlag("a", 'a');
        options.setCommandOption('o');
        options.setFileOption("b");
        options.setFileFlag('x');
        options.setCommandFlag("NAME");
        options.setOption('0');
        std::vector<std::string> words;
        const int count = int(random.bounded(8));
        for (int i = 0; i < count; ++i)
            words.push_back(randomWord(8));
        Argv argv(words);
        options.processCommandArgs(argv.argc(), argv.argv(), int(random.bounded(3)));
        const std::string content = randomWord(200);
        RVTestEnvironment::writeFile(tree.path(), QStringLiteral("fuzz.rc"),
                                     QByteArray(content.data(), int(content.size())));
        EXPECT_TRUE(options.processFile(file.constData()));
        // The results don't matter here; the calls make the parser read its stored values after
        // random input.
        options.getValue("name");
        options.getFlag('a');
        for (int i = 0; i < options.getArgc(); ++i)
            ASSERT_NE(options.getArgv(i), nullptr);
    }
    testing::internal::GetCapturedStdout();
}
