/*
 * Checks what the words of a command line do to the settings, whether they are taken or refused.
 * The tests hand a word list to parse(), which passes it through RVCommandLineParser into the
 * VDPhotoToolConfig singleton, and then read the settings back. The first test stays in one
 * process and lets settings carry over from row to row; the second starts a process per row and
 * compares commandLineValues() with a copy taken before. Parser and settings are shared by the
 * whole process, so the order of steps within it matters.
 */
#include "core/cmdline/RVCommandLineParser.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"
#include "viewer/config/RVCommandLineOptionFactory.h"
#include "viewer/config/VDPhotoToolConfig.h"

#include <QDir>

#include <functional>
#include <gtest/gtest.h>

namespace {

// What the settings hold of everything the command line can set, as one text.
QString commandLineValues()
{
    VDPhotoToolConfig *config = VDPhotoToolConfig::instance();
    // The parts are "key=value" with one blank between them, because commandLineCases splits the
    // text at blanks and finds a part by its key. QString::arg() fills the lowest place marker
    // left, so the calls must follow the order of the numbers.
    return QStringLiteral("dir=%1 file=%2 area=%3 init=%4 host=%5 port=%6 pid=%7 list=%8 dock=%9 mode=%10 cd=%11")
        .arg(config->startDirectory(), config->startFileName())
        .arg(config->startAreaID())
        .arg(config->initCache())
        .arg(config->vkhHostname())
        .arg(config->vkhPort())
        .arg(config->VKHPid())
        .arg(config->showImageListOnStart())
        .arg(config->preferredDockWidget())
        .arg(int(config->showMarkForOrderButton()))
        .arg(config->imageCDMode());
}

// May be called again and again in one process. An empty list has an effect too, since a flag that
// is not given goes back: after -hideImageList, parse({}) turns showImageListOnStart() from 0 to 1
// again.
void parse(const QStringList &theWords)
{
    // The returned instance is not used; the call is made for its effect alone, before the parser
    // gets the words.
    RVCommandLineOptionFactory::instance();
    // The first word stands where argv has the program name, so the options begin at the second.
    RVCommandLineParser::instance()->setCommandLine(QStringList {QStringLiteral("marenta")} + theWords);
    VDPhotoToolConfig::instance()->readCommandLine();
}

// Gives the rows real paths: "fotos" with two photos and "andere" without any. "fehlt" is not
// created, so rows can use it as the missing folder.
struct Fixture
{
    Fixture()
    {
        QDir().mkpath(tree.path(QStringLiteral("fotos")));
        QDir().mkpath(tree.path(QStringLiteral("andere")));
        tree.write(QStringLiteral("fotos/a.jpg"), "a");
        tree.write(QStringLiteral("fotos/b.jpg"), "b");
    }
    // fromLatin1() turns each byte into one character, so the relative names must stay plain
    // ASCII.
    QString path(const char *theRelative) const { return tree.path(QString::fromLatin1(theRelative)); }

    RVTestTree tree;
};

// Each alias, one after the other in one process; every row sets a value the row before
// did not, so a row that is not taken shows.
TEST(VDPhotoToolConfigCommandLineTest, everyAliasReachesTheSettings)
{
    // A false result means that the body is not to run in this process. It needs a fresh one
    // because the settings singleton would otherwise hold what earlier tests left in it.
    if (!RVTestChild::inFreshProcess())
        return;
    const Fixture fixture;
    VDPhotoToolConfig *config = VDPhotoToolConfig::instance();
    const struct
    {
        QStringList words;
        // Reads the setting when called, not when the table is built, so it must be called after
        // parse(). It gives text so that paths, numbers and flags fit one table.
        std::function<QString()> value;
        // The row with 18446744073709551615, which is 2^64 - 1, shows that a process id keeps the
        // full unsigned 64-bit range.
        QString expected;
    } rows[] = {
        {{QStringLiteral("-startDirectory"), fixture.path("fotos")},
         [=] { return config->startDirectory(); },
         fixture.path("fotos")},
        {{QStringLiteral("-startDir"), fixture.path("andere")},
         [=] { return config->startDirectory(); },
         fixture.path("andere")},
        {{QStringLiteral("-start"), fixture.path("fotos")},
         [=] { return config->startDirectory(); },
         fixture.path("fotos")},
        {{QStringLiteral("-d"), fixture.path("andere")},
         [=] { return config->startDirectory(); },
         fixture.path("andere")},
        {{QStringLiteral("-dateien"), fixture.path("fotos/a.jpg")},
         [=] { return config->startFileNameWithPath(); },
         fixture.path("fotos/a.jpg")},
        {{QStringLiteral("-startDateien"), fixture.path("fotos/b.jpg")},
         [=] { return config->startFileNameWithPath(); },
         fixture.path("fotos/b.jpg")},
        {{QStringLiteral("-f"), fixture.path("fotos/a.jpg")},
         [=] { return config->startFileNameWithPath(); },
         fixture.path("fotos/a.jpg")},
        {{QStringLiteral("-vkhAreaId"), QStringLiteral("1")},
         [=] { return QString::number(config->startAreaID()); },
         QStringLiteral("1")},
        {{QStringLiteral("-areaId"), QStringLiteral("2")},
         [=] { return QString::number(config->startAreaID()); },
         QStringLiteral("2")},
        {{QStringLiteral("-aId"), QStringLiteral("3")},
         [=] { return QString::number(config->startAreaID()); },
         QStringLiteral("3")},
        {{QStringLiteral("-initCache"), QStringLiteral("true")},
         [=] { return QString::number(config->initCache()); },
         QStringLiteral("1")},
        {{QStringLiteral("-initializeChache"), QStringLiteral("false")},
         [=] { return QString::number(config->initCache()); },
         QStringLiteral("0")},
        {{QStringLiteral("-vkhHost"), QStringLiteral("eins")},
         [=] { return config->vkhHostname(); },
         QStringLiteral("eins")},
        {{QStringLiteral("-host"), QStringLiteral("zwei")},
         [=] { return config->vkhHostname(); },
         QStringLiteral("zwei")},
        {{QStringLiteral("-vkhPort"), QStringLiteral("1")},
         [=] { return QString::number(config->vkhPort()); },
         QStringLiteral("1")},
        {{QStringLiteral("-port"), QStringLiteral("2")},
         [=] { return QString::number(config->vkhPort()); },
         QStringLiteral("2")},
        {{QStringLiteral("-vkhPid"), QStringLiteral("1")},
         [=] { return QString::number(config->VKHPid()); },
         QStringLiteral("1")},
        {{QStringLiteral("-pid"), QStringLiteral("2")},
         [=] { return QString::number(config->VKHPid()); },
         QStringLiteral("2")},
        {{QStringLiteral("-vkhProcessId"), QStringLiteral("18446744073709551615")},
         [=] { return QString::number(config->VKHPid()); },
         QStringLiteral("18446744073709551615")},
        {{QStringLiteral("-hideImageList")},
         [=] { return QString::number(config->showImageListOnStart()); },
         QStringLiteral("0")},
        {{}, [=] { return QString::number(config->showImageListOnStart()); }, QStringLiteral("1")},
        {{QStringLiteral("-imageListHidden")},
         [=] { return QString::number(config->showImageListOnStart()); },
         QStringLiteral("0")},
        {{QStringLiteral("-chooseDockWidget"), QStringLiteral("EffectsDockWidget")},
         [=] { return config->preferredDockWidget(); },
         QStringLiteral("EffectsDockWidget")},
        {{QStringLiteral("-dockWidget"), QStringLiteral("RedEyeDockWidget")},
         [=] { return config->preferredDockWidget(); },
         QStringLiteral("RedEyeDockWidget")},
        {{QStringLiteral("-startDockWidget"), QStringLiteral("NoDockWidget")},
         [=] { return config->preferredDockWidget(); },
         QStringLiteral("NoDockWidget")},
        {{QStringLiteral("-showMarkForOrderButton"), QStringLiteral("EDIT_IMAGE")},
         [=] { return QString::number(config->showMarkForOrderButton()); },
         QStringLiteral("2")},
        {{QStringLiteral("-markForOrderMode"), QStringLiteral("ORDER_IMAGE")},
         [=] { return QString::number(config->showMarkForOrderButton()); },
         QStringLiteral("1")},
        {{QStringLiteral("-imageCD")}, [=] { return QString::number(config->imageCDMode()); }, QStringLiteral("1")},
        {{}, [=] { return QString::number(config->imageCDMode()); }, QStringLiteral("0")},
        {{QStringLiteral("-imgCD")}, [=] { return QString::number(config->imageCDMode()); }, QStringLiteral("1")},
    };
    // The order of the rows is part of the test. The row without words before -imageListHidden
    // brings the list back to 1, and without it the 0 left by -hideImageList would pass for the
    // result of the alias.
    for (const auto &row : rows) {
        parse(row.words);
        EXPECT_EQ(row.value(), row.expected) << row.words.join(QLatin1Char(' ')).toStdString();
    }
}

// The cases one by one, each in a process of its own, against the values before.
TEST(VDPhotoToolConfigCommandLineTest, commandLineCases)
{
    const struct
    {
        const char *name;
        // A function, because the paths exist only once a child has built its Fixture, while the
        // parent builds this table without one.
        std::function<QStringList(const Fixture &)> words;
        // The changes to the values before, as "key=value" parts of commandLineValues().
        std::function<QStringList(const Fixture &)> changes;
    } rows[] = {
        {"existing folder",
         [](const Fixture &f) {
             return QStringList {QStringLiteral("-d"), f.path("fotos")};
         },
         [](const Fixture &f) { return QStringList {QStringLiteral("dir=") + f.path("fotos")}; }},
        {"capital D is no option",
         [](const Fixture &f) {
             // The folder is the one from the row before and exists, so the case of the letter
             // alone makes the difference.
             return QStringList {QStringLiteral("-D"), f.path("fotos")};
         },
         [](const Fixture &) { return QStringList(); }},
        {"missing folder",
         [](const Fixture &f) {
             return QStringList {QStringLiteral("-d"), f.path("fehlt")};
         },
         [](const Fixture &) { return QStringList(); }},
        {"two files",
         [](const Fixture &f) {
             return QStringList {QStringLiteral("-f"), f.path("fotos/a.jpg"), f.path("fotos/b.jpg")};
         },
         [](const Fixture &f) {
             // The first file is taken and the second ignored. Its path is split at the last
             // slash: ".../fotos/a.jpg" gives the folder ".../fotos" and the name "a.jpg".
             return QStringList {QStringLiteral("dir=") + f.path("fotos"), QStringLiteral("file=a.jpg")};
         }},
        {"f alone", [](const Fixture &) { return QStringList {QStringLiteral("-f")}; },
         [](const Fixture &) { return QStringList(); }},
        // The name alone would open a photo of that name in the old start folder.
        {"file in a missing folder",
         [](const Fixture &f) {
             return QStringList {QStringLiteral("-f"), f.path("fehlt/a.jpg")};
         },
         [](const Fixture &) { return QStringList(); }},
        {"pid and port",
         [](const Fixture &) {
             return QStringList {QStringLiteral("-pid"), QStringLiteral("4711"), QStringLiteral("-port"),
                                 QStringLiteral("8080")};
         },
         [](const Fixture &) {
             // The order here is free, since a change is matched by its key.
             return QStringList {QStringLiteral("port=8080"), QStringLiteral("pid=4711")};
         }},
        {"port that is no number",
         [](const Fixture &) {
             // The word begins with a valid number, so the row shows that it is refused as a whole
             // and not read as 80.
             return QStringList {QStringLiteral("-port"), QStringLiteral("80a")};
         },
         [](const Fixture &) { return QStringList(); }},
        {"start mode in lower case",
         [](const Fixture &) {
             // The word is not merely ignored: the mode was set to 1 before, and it is expected to
             // fall to 0.
             return QStringList {QStringLiteral("-markForOrderMode"), QStringLiteral("edit_image")};
         },
         [](const Fixture &) { return QStringList {QStringLiteral("mode=0")}; }},
        {"dock name with blanks",
         [](const Fixture &) {
             // The blanks around the name are expected to be trimmed.
             return QStringList {QStringLiteral("-chooseDockWidget"), QStringLiteral("  EffectsDockWidget ")};
         },
         [](const Fixture &) { return QStringList {QStringLiteral("dock=EffectsDockWidget")}; }},
        {"unknown dock name",
         [](const Fixture &) {
             return QStringList {QStringLiteral("-chooseDockWidget"), QStringLiteral("Unbekannt")};
         },
         [](const Fixture &) { return QStringList(); }},
        {"both flags",
         [](const Fixture &) {
             return QStringList {QStringLiteral("-hideImageList"), QStringLiteral("-imageCD")};
         },
         [](const Fixture &) {
             return QStringList {QStringLiteral("list=0"), QStringLiteral("cd=1")};
         }},
    };
    const int count = int(sizeof(rows) / sizeof(rows[0]));
    // Carries the row number from the parent to the child, which runs this same test body and
    // reads it back below.
    const char *const rowVariable = "VD_COMMAND_LINE_ROW";
    // The parent checks no settings itself. It starts one child per row, and the trace puts the
    // row's name into a failure reported from the loop.
    if (!RVTestChild::isChild()) {
        for (int i = 0; i < count; ++i) {
            SCOPED_TRACE(rows[i].name);
            RVTestChild::inFreshProcess({{QString::fromLatin1(rowVariable), QString::number(i)}});
        }
        return;
    }
    // An unset variable reads as 0 and would select the first row.
    const auto &row = rows[qEnvironmentVariableIntValue(rowVariable)];
    const Fixture fixture;
    // A start folder and mode other than the defaults, so that "unchanged" shows.
    VDPhotoToolConfig::instance()->setStartDirectory(fixture.path("andere"));
    // ORDER_IMAGE is mode 1, so both a fall to 0 and an unchanged mode can be seen.
    VDPhotoToolConfig::instance()->setShowMarkForOrderButton(VDCommunicationWithVKH::ORDER_IMAGE);
    // Must be taken after the two setters and before parse(), as it is the state the changes are
    // applied to.
    QStringList expected = commandLineValues().split(QLatin1Char(' '));
    for (const QString &change : row.changes(fixture)) {
        // Takes the text up to the first "=", so "pid=4711" gives the key "pid=". A path that
        // contains a further "=" does not disturb this.
        const QString key = change.section(QLatin1Char('='), 0, 0) + QLatin1Char('=');
        // The whole part is replaced. A key that matches no part changes nothing here, so a
        // misspelt one leaves the old value expected.
        for (QString &value : expected)
            if (value.startsWith(key))
                value = change;
    }
    parse(row.words(fixture));
    // Compares the whole text, so a row also fails when an option changes a setting it does not
    // list.
    EXPECT_EQ(commandLineValues(), expected.join(QLatin1Char(' '))) << row.name;
}

} // namespace
