/*
 * Runs command lines through the parser and checks the values, warnings and help text that come
 * back. The fixture registers options with and without aliases but no prefix, so a test that wants
 * option words recognised adds a prefix first, then hands over the words, then asks for options by
 * name. A table covers single command lines, further tests cover help, duplicates, trimming and
 * logging, and the last one compares random lines with a small model of the rule for "start". Help
 * windows are top-level widgets of the whole application, so they must be deleted before the next
 * check counts them.
 */
#include "core/cmdline/RVCommandLineParser.h"

#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVQtPrinters.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QTextBrowser>

#include <gmock/gmock.h>
#include <optional>

namespace {

// A parser of its own for each test; the program uses the singleton.
class TestParser : public RVCommandLineParser
{
public:
    TestParser() = default;
};

// Searches the application's top-level widgets, hidden ones included, so a window left from an
// earlier command line is counted too. The pointers go stale once a window is deleted.
QList<QTextBrowser *> helpWindows()
{
    QList<QTextBrowser *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *browser = qobject_cast<QTextBrowser *>(widget))
            windows.append(browser);
    }
    return windows;
}

class RVCommandLineParserTest : public ::testing::Test
{
protected:
    RVCommandLineParserTest()
    {
        // An explicit alias list replaces the option's own name, so "start" is listed again beside
        // "d". The option "name" below lists "n" alone, which is why the row with "-name" finds
        // nothing.
        RVCommandLineOption start = RVCommandLineOption::stringOption(QStringLiteral("start"), QStringLiteral("Start"));
        start.setAliases({QStringLiteral("d"), QStringLiteral("start")});
        myParser.addOption(start);
        myParser.addOption(RVCommandLineOption::intOption(QStringLiteral("port"), QStringLiteral("Port")));
        // Begins with the name of another option, so matching by the beginning of a word would
        // show up as a wrong hit.
        myParser.addOption(RVCommandLineOption::stringOption(QStringLiteral("startDir"), QStringLiteral("Ordner")));
        // Accepts no words as well as several: "-files" alone yields an empty list, "-files a b"
        // yields both words.
        myParser.addOption(
            RVCommandLineOption::stringListOption(QStringLiteral("files"), 0, -1, QStringLiteral("Dateien")));
        RVCommandLineOption name = RVCommandLineOption::stringOption(QStringLiteral("name"), QString());
        name.setAliases({QStringLiteral("n")});
        myParser.addOption(name);
    }
    // Also runs after a failed ASSERT, so a window left open cannot disturb the window count of
    // the next test.
    ~RVCommandLineParserTest() override { qDeleteAll(helpWindows()); }

    // Declared before the parser, so it already listens while the parser is constructed and is
    // destroyed after it.
    RVMessageCapture myCapture {QtDebugMsg};
    TestParser myParser;
};

struct CommandLineRow
{
    QStringList words;
    QString option; // the one option expected, empty for none
    QVariant value;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// row type.
void PrintTo(const CommandLineRow &theRow, std::ostream *theStream)
{
    *theStream << theRow.words.join(QLatin1Char(' ')).toStdString();
}

class RVCommandLineParserTableTest : public RVCommandLineParserTest,
                                     public ::testing::WithParamInterface<CommandLineRow>
{
};

} // namespace

TEST_P(RVCommandLineParserTableTest, findsTheOption)
{
    const CommandLineRow &row = GetParam();
    // With "-" as the one prefix, words such as "/a" and "/bin/prog" count as plain words.
    myParser.addOptionPrefix(QStringLiteral("-"));
    myParser.setCommandLine(row.words);
    // Asks for all the registered names in each row, so an option that turns up in addition to the
    // expected one fails as well.
    for (const char *option : {"start", "port", "startDir", "files", "name", "hilfe"}) {
        const QString name = QString::fromLatin1(option);
        const bool expected = name == row.option;
        EXPECT_EQ(myParser.commandLineContainsOption(name), expected) << name.toStdString();
        EXPECT_EQ(myParser.option(name).isValid(), expected) << name.toStdString();
    }
    if (!row.option.isEmpty()) {
        EXPECT_EQ(myParser.option(row.option).argument(), row.value);
    }
    EXPECT_TRUE(helpWindows().isEmpty());
}

// When both aliases of "start" are given, the one that sorts last wins, whatever the order: "-d /a
// -start /b" and "-start /b -d /a" both give "/b". A repeated alias keeps its last argument. "-5"
// starts with the prefix and so becomes an option word, which leaves "port" without a number.
// "-start-Dir" loses both dashes and becomes "startDir". "-H" is not "h", because case counts, and
// "-hilfe" fails because the help option is reached through its aliases.
INSTANTIATE_TEST_SUITE_P(CommandLines, RVCommandLineParserTableTest,
                         ::testing::Values(CommandLineRow {{"/bin/prog", "-d", "/a", "-start", "/b"}, "start", "/b"},
                                           CommandLineRow {{"/bin/prog", "-start", "/b", "-d", "/a"}, "start", "/b"},
                                           CommandLineRow {{"/bin/prog", "-d", "/a", "-d", "/b"}, "start", "/b"},
                                           CommandLineRow {{"lead", "words", "--start", "/c", "extra"}, "start", "/c"},
                                           CommandLineRow {{"/bin/prog", "-port", "-5"}, QString(), QVariant()},
                                           CommandLineRow {{"/bin/prog", "-port", "12abc"}, QString(), QVariant()},
                                           CommandLineRow {{"/bin/prog", "-port"}, QString(), QVariant()},
                                           CommandLineRow {{"/bin/prog", "-port", "8080", "9090"}, "port", 8080},
                                           CommandLineRow {{"/bin/prog", "-start-Dir", "x"}, "startDir", "x"},
                                           CommandLineRow {{"-files"}, "files", QVariantList()},
                                           CommandLineRow {{"-files", "a", "b"}, "files", QVariantList {"a", "b"}},
                                           CommandLineRow {{"/bin/prog", "-name", "x"}, QString(), QVariant()},
                                           CommandLineRow {{"/bin/prog", "-n", "x"}, "name", "x"},
                                           CommandLineRow {{"/bin/prog", "--", "-n", "x"}, "name", "x"},
                                           CommandLineRow {{"/bin/prog", "-hilfe"}, QString(), QVariant()},
                                           CommandLineRow {{"/bin/prog", "-H"}, QString(), QVariant()},
                                           CommandLineRow {{}, QString(), QVariant()}));

TEST_F(RVCommandLineParserTest, withoutPrefixNothingIsFound)
{
    // Without a prefix neither "-start" nor "start" is an option word, and "-h" does not trigger
    // help. Asking for the absent option yields an invalid one with an empty name, and error()
    // stays empty.
    myParser.setCommandLine({"/bin/prog", "-start", "/b", "start", "/c", "-h"});
    EXPECT_FALSE(myParser.option(QStringLiteral("start")).isValid());
    EXPECT_TRUE(myParser.option(QStringLiteral("start")).name().isEmpty());
    EXPECT_FALSE(myParser.commandLineContainsOption(QStringLiteral("hilfe")));
    EXPECT_TRUE(myParser.error().isEmpty());
}

TEST_F(RVCommandLineParserTest, helpAliasesOpenTheHelpWindow)
{
    myParser.addOptionPrefix(QStringLiteral("-"));
    for (const char *word : {"-h", "-help", "--help", "-?"}) {
        myParser.setCommandLine({QStringLiteral("/path/to/program"), QString::fromLatin1(word), "ignored"});
        EXPECT_TRUE(myParser.commandLineContainsOption(QStringLiteral("hilfe"))) << word;
        const QList<QTextBrowser *> windows = helpWindows();
        // ASSERT rather than EXPECT, because first() below must not be called on an empty list.
        ASSERT_EQ(windows.size(), 1) << word;
        EXPECT_TRUE(windows.first()->isVisible());
        EXPECT_EQ(windows.first()->toPlainText(), myParser.helpText());
        EXPECT_EQ(windows.first()->font().family(), QStringLiteral("Courier"));
        EXPECT_GE(windows.first()->minimumWidth(), 800);
        // Clears the way for the next word, whose round again expects exactly one window.
        qDeleteAll(windows);
    }
}

TEST_F(RVCommandLineParserTest, helpTextListsEveryOptionInOrder)
{
    const QString text = myParser.helpText();
    EXPECT_TRUE(
        text.startsWith(QStringLiteral("Hilfe zu den Kommandozeilenoptionen :\n"
                                       "hilfe                         :\tHilfe fuer die Kommandozeilen optionen\n"
                                       "     Aliases:\n     -h\n     -help\n     -?\n\n"
                                       "start                         :\tStart\n"
                                       "     Aliases:\n     -d\n     -start\n\n")))
        << text.toStdString();
    EXPECT_LT(text.indexOf(QStringLiteral("port ")), text.indexOf(QStringLiteral("startDir")));
    // "name" was registered last, so its alias line and the blank line after it close the text.
    EXPECT_TRUE(text.endsWith(QStringLiteral("     -n\n\n")));
}

TEST_F(RVCommandLineParserTest, duplicateNamesAndSharedAliasesAreWarned)
{
    // Same name as an option of the fixture, but with another type and alias. Parsing "-s text"
    // then shows which of the two is used: an integer option would reject "text".
    RVCommandLineOption again = RVCommandLineOption::intOption(QStringLiteral("start"), QStringLiteral("Zweite"));
    again.setAliases({QStringLiteral("s")});
    myParser.addOption(again);
    EXPECT_EQ(myCapture.count(QStringLiteral("Option mit gleichem Namen bereits vorhanden")), 1);
    RVCommandLineOption other = RVCommandLineOption::intOption(QStringLiteral("other"), QString());
    other.setAliases({QStringLiteral("d")});
    myParser.addOption(other);
    myParser.addOptionPrefix(QStringLiteral("-"));

    // "s" leads to the first option named start, which takes strings.
    myParser.setCommandLine({"-s", "text"});
    EXPECT_EQ(myCapture.count(QStringLiteral("ist bereits vorhanden")), 1);
    EXPECT_EQ(myParser.option(QStringLiteral("start")).argument(), QVariant(QStringLiteral("text")));
    // "d" leads to the later option.
    myParser.setCommandLine({"-d", "12"});
    EXPECT_FALSE(myParser.commandLineContainsOption(QStringLiteral("start")));
    EXPECT_EQ(myParser.option(QStringLiteral("other")).argument(), QVariant(12));
    // The four blanks keep "startDir" and the alias line "-start" out of the count; both options
    // named "start" are still listed.
    EXPECT_EQ(myParser.helpText().count(QStringLiteral("start    ")), 2);
}

TEST_F(RVCommandLineParserTest, argvWordsAreTrimmedAndASecondParseStartsAfresh)
{
    myParser.addOptionPrefix(QStringLiteral("-"));
    // The arrays own the characters that argv points to, so they must live until the parse is
    // done. Outer white space is removed, the blank inside "/b c" stays.
    QByteArray words[] = {"prog", " -start ", "\t/b c  ", " -port", "7 "};
    char *argv[] = {words[0].data(), words[1].data(), words[2].data(), words[3].data(), words[4].data(), nullptr};
    myParser.setCommandLine(5, argv);
    EXPECT_EQ(myParser.option(QStringLiteral("start")).argument(), QVariant(QStringLiteral("/b c")));
    EXPECT_EQ(myParser.option(QStringLiteral("port")).argument(), QVariant(7));

    myParser.setCommandLine(QStringList());
    EXPECT_FALSE(myParser.commandLineContainsOption(QStringLiteral("start")));
    EXPECT_FALSE(myParser.commandLineContainsOption(QStringLiteral("port")));

    // A list handed over directly is used as it is.
    myParser.setCommandLine({"-start", " x "});
    EXPECT_EQ(myParser.option(QStringLiteral("start")).argument(), QVariant(QStringLiteral(" x ")));
}

TEST_F(RVCommandLineParserTest, failedOptionsAreLoggedAndMissing)
{
    myParser.addOptionPrefix(QStringLiteral("-"));
    // "-x" is taken as the next option word, so "port" gets no argument, and "y" belongs to "-x".
    myParser.setCommandLine({"-port", "-x", "y"});
    EXPECT_EQ(myCapture.count(QStringLiteral("Konnte Option  \"port\"")), 1)
        << myCapture.messages().join('\n').toStdString();
    EXPECT_EQ(myCapture.count(QStringLiteral("Found Options with Arguments")), 1);
    EXPECT_FALSE(myParser.commandLineContainsOption(QStringLiteral("port")));
}

TEST(RVCommandLineParserInstanceTest, isOneParserWithTheHelpOption)
{
    RVCommandLineParser *parser = RVCommandLineParser::instance();
    EXPECT_EQ(parser, RVCommandLineParser::instance());
    EXPECT_TRUE(parser->helpText().contains(QStringLiteral("     -help\n")));
}

// The words after the alias word of "start" that the parser must take: of the alias words
// given, the one that sorts last, and of that word its last occurrence; none when neither
// "d" nor "start" is given. Prefixes are removed wherever they occur in an option word.
std::optional<QStringList> startWords(const QStringList &theWords)
{
    // Keyed by the option word without prefixes; the list holds the plain words that followed its
    // last occurrence.
    QMap<QString, QStringList> lastOccurrence;
    QString key;
    bool inOption = false;
    for (const QString &word : theWords) {
        if (word.startsWith(QLatin1Char('-')) || word.startsWith(QLatin1Char('/'))) {
            key = QString(word).remove(QLatin1Char('-')).remove(QLatin1Char('/'));
            // operator[] creates the entry even if no word follows, so "given without words" stays
            // distinct from "not given". Clearing drops the words of an earlier occurrence.
            lastOccurrence[key].clear();
            inOption = true;
        } else if (inOption) {
            lastOccurrence[key].append(word);
        }
    }
    // "start" sorts after "d" and is tried first. For "-d x -start" the result is the empty list
    // of "start", with no falling back to "x".
    for (const char *alias : {"start", "d"}) {
        if (lastOccurrence.contains(QLatin1String(alias)))
            return lastOccurrence.value(QLatin1String(alias));
    }
    return std::nullopt;
}

// Random command lines never crash the parser, and "start" is found only where it was given,
// with the first word after it.
TEST_F(RVCommandLineParserTest, randomCommandLines)
{
    myParser.addOptionPrefix(QStringLiteral("-"));
    myParser.addOptionPrefix(QStringLiteral("/"));
    const QStringList pieces {"-", "--", "/", "d", "start", "port", "files", "n", "h", "1", "x", "-5", " ", "", "Dir"};
    // The fixed seed gives the same lines in each run, so a failure can be repeated.
    QRandomGenerator random(4711);
    for (int round = 0; round < 300; ++round) {
        QStringList words;
        const int count = int(random.bounded(8));
        for (int i = 0; i < count; ++i) {
            QString word;
            // bounded(1, 4) excludes 4, so a word is glued from one to three pieces, for example
            // "-" + "start" + "Dir"; a line has zero to seven words.
            for (int part = int(random.bounded(1, 4)); part > 0; --part)
                word += pieces.at(int(random.bounded(pieces.size())));
            words.append(word);
        }
        myParser.setCommandLine(words);
        const RVCommandLineOption start = myParser.option(QStringLiteral("start"));
        const std::optional<QStringList> given = startWords(words);
        if (start.isValid()) {
            ASSERT_TRUE(given.has_value()) << qPrintable(words.join(QLatin1Char('|')));
            ASSERT_FALSE(given->isEmpty()) << qPrintable(words.join(QLatin1Char('|')));
            EXPECT_EQ(start.argument().toString(), given->first()) << qPrintable(words.join(QLatin1Char('|')));
        } else {
            // A missing "start" is right in two cases: no alias was given, or the deciding alias
            // had no word after it.
            EXPECT_TRUE(!given || given->isEmpty()) << qPrintable(words.join(QLatin1Char('|')));
        }
        // A random word can come out as "-h" and open a window, so each round removes its own.
        qDeleteAll(helpWindows());
    }
}
