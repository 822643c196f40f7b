/*
 * Checks which translation files the set-up installs, which locale it leaves as default, and how
 * the language map is read. Because the folders depend on where the program lies, the table tests
 * start a copy of this program in a temporary tree: the parent lays out files and map, the child
 * runs the same test, calls the set-up and reports a text, and the parent compares it. The map
 * tests call the reader in this process and swap the resource path or the file under it. The last
 * fixture runs the set-up in this process too and therefore removes the translators it added.
 */
#include "core/cmdline/RVTranslationInit.h"

#include "core/config/RVDirectoryConfig.h"
#include "testsupport/RVCpuTimer.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVQtPrinters.h"
#include "testsupport/RVResourceOverride.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"

#include <QCoreApplication>
#include <QDate>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLocale>
#include <QPushButton>
#include <QTranslator>

#include <gmock/gmock.h>
#include <unistd.h>

namespace {

// Wraps the given language elements in a complete document, so a row states just what differs.
QByteArray languageMap(const QByteArray &theLanguages)
{
    return "<?xml version=\"1.0\"?>\n<languageMap>\n" + theLanguages + "</languageMap>\n";
}

// Serves two suites. In the locale suite the expected text is not a translation but locale name,
// short date and number, joined by bars.
struct TranslationRow
{
    // Also becomes the test name through rowName(), so it must be unique within its suite and
    // consist of letters, digits or underscores.
    const char *label;
    const char *systemLanguage;
    QByteArray map;                // empty: no map at all
    QStringList files;             // base names of the .qm fixtures to install
    const char *expected;          // the translations of "Hallo", "Eins" and "Zwei"
    bool mapBesideProgram = false; // in bin/Resources instead of the resource folder
};

void PrintTo(const TranslationRow &theRow, std::ostream *theStream)
{
    *theStream << theRow.label;
}

std::string rowName(const ::testing::TestParamInfo<TranslationRow> &theInfo)
{
    return theInfo.param.label;
}

// Well-formed XML with 10000 nested elements, so depth is all that sets it apart from a usable
// map. The row that uses it expects "Hallo (de)|One|Zwei": the German file is installed although
// the map names just an English one, so the map was not applied.
QByteArray deeplyNested()
{
    QByteArray xml = "<languageMap><English><file name=\"probe_en_eins\"/></English>";
    xml += QByteArray("<x>").repeated(10000) + QByteArray("</x>").repeated(10000);
    return xml + "</languageMap>";
}

/*
 * The translation directory follows the program's own folder, so each case runs a copy of
 * this test program in a tree of its own (bin/, lib/, Resources/international/), with the
 * system language set through LANG, and reads what the child translated.
 */
class RVTranslationInitTest : public ::testing::TestWithParam<TranslationRow>
{
protected:
    void SetUp() override
    {
        // The child runs this fixture again. It must work in the tree its parent prepared, not
        // build another one.
        if (RVTestChild::isChild())
            return;
        ASSERT_TRUE(myTree.isValid());
        ASSERT_TRUE(QDir().mkpath(myTree.path(QStringLiteral("bin"))));
        ASSERT_TRUE(QDir().mkpath(myTree.path(QStringLiteral("Resources/international"))));
        // Linking the stage's library folder gives the tree the same layout as the stage without
        // copying the libraries.
        ASSERT_TRUE(QFile::link(QStringLiteral(RV_STAGE_DIR "/lib"), myTree.path(QStringLiteral("lib"))));
        const QString program = QCoreApplication::applicationFilePath();
        // The program keeps its file name but gets a path inside the tree. A symbolic link would
        // not do: on Linux Qt takes the application path from the running executable, which
        // resolves to the link's target.
        myProgram = myTree.path(QStringLiteral("bin/") + QFileInfo(program).fileName());
        // A hard link is enough for applicationDirPath(); copy across file systems.
        if (::link(QFile::encodeName(program).constData(), QFile::encodeName(myProgram).constData()) != 0) {
            ASSERT_TRUE(QFile::copy(program, myProgram));
        }
    }

    // Failures come back as text instead of a flag, so the comparison in the test fails and prints
    // the child's error output.
    QString runChild(const QString &theLanguage)
    {
        RVTestChild child;
        child.setProgram(myProgram);
        // LC_ALL and LC_MESSAGES take precedence over LANG, and LANGUAGE can change the list of
        // interface languages. The caller's values are blanked so that LANG alone decides.
        child.start({{QStringLiteral("LC_ALL"), QString()},
                     {QStringLiteral("LC_MESSAGES"), QString()},
                     {QStringLiteral("LANGUAGE"), QString()},
                     {QStringLiteral("LANG"), theLanguage}});
        if (!child.waitForFinished() || child.exitCode() != 0)
            return QStringLiteral("child failed: ") + QString::fromLocal8Bit(child.standardError());
        const QString result = child.reportedText();
        // A null text means that the child reported nothing; an empty report is passed on as it
        // is.
        return result.isNull() ? QStringLiteral("no result") : result;
    }

    RVTestTree myTree;
    QString myProgram;
};

} // namespace

// The child runs in the copied tree and reports what it translated.
TEST_P(RVTranslationInitTest, installsTheFittingTranslation)
{
    // Child branch: translate() returns the source text where no installed translator knows it, so
    // "Eins" in the result means that no file supplied that word.
    if (RVTestChild::isChild()) {
        RVTranslationInit::initTranslation();
        RVTestChild::report(QCoreApplication::translate("RVTranslationProbe", "Hallo") + QLatin1Char('|') +
                            QCoreApplication::translate("RVTranslationProbe", "Eins") + QLatin1Char('|') +
                            QCoreApplication::translate("RVTranslationProbe", "Zwei"));
        // Without this return the child would go on to copy files and start a child of its own.
        return;
    }
    const TranslationRow &row = GetParam();
    for (const QString &file : row.files) {
        const QString name = file + QStringLiteral(".qm");
        // Stops at a missing fixture, which would otherwise look like a translation that was not
        // chosen.
        ASSERT_TRUE(QFile::copy(QStringLiteral(RV_TEST_TRANSLATIONS_DIR "/") + name,
                                myTree.path(QStringLiteral("Resources/international/") + name)))
            << name.toStdString();
    }
    if (!row.map.isEmpty()) {
        const QString mapPath = row.mapBesideProgram ? QStringLiteral("bin/Resources/languageMap.xml")
                                                     : QStringLiteral("Resources/languageMap.xml");
        ASSERT_FALSE(myTree.write(mapPath, row.map).isEmpty());
    }
    EXPECT_EQ(runChild(QString::fromLatin1(row.systemLanguage)), QString::fromUtf8(row.expected));
}

// With a readable map, the system language is preferred, then English, then German; French alone
// on a German system installs nothing. Files the map does not name stay out, so "qt_probe" shows
// "Qt" only where no map applies. One file per language is taken: "probe_en_zwei" gives "Two"
// while "Eins" stays untranslated, although the map also names "probe_en_eins". Without a usable
// map all the files present are installed, so "One" and "Two" appear together.
INSTANTIATE_TEST_SUITE_P(
    Maps, RVTranslationInitTest,
    ::testing::Values(
        TranslationRow {"frenchSystemGetsEnglish",
                        "fr_FR.UTF-8",
                        languageMap("<German><f name=\"probe_de\"/></German><English><f name=\"probe_en\"/></English>"),
                        {"probe_de", "probe_en", "qt_probe"},
                        "Hello|Eins|Zwei"},
        TranslationRow {"systemLanguageFirst",
                        "de_DE.UTF-8",
                        languageMap("<German><f name=\"probe_de\"/></German><English><f name=\"probe_en\"/></English>"),
                        {"probe_de", "probe_en"},
                        "Hallo (de)|Eins|Zwei"},
        TranslationRow {"germanOnly",
                        "fr_FR.UTF-8",
                        languageMap("<German><f name=\"probe_de\"/></German>"),
                        {"probe_de", "probe_fr"},
                        "Hallo (de)|Eins|Zwei"},
        TranslationRow {"frenchOnlyOnGermanSystem",
                        "de_DE.UTF-8",
                        languageMap("<French><f name=\"probe_fr\"/></French>"),
                        {"probe_fr", "probe_en_eins"},
                        "Hallo|Eins|Zwei"},
        TranslationRow {"laterFileOfALanguageWins",
                        "en_US.UTF-8",
                        languageMap("<English><f name=\"probe_en_zwei\"/><f name=\"probe_en_eins\"/></English>"),
                        {"probe_en_eins", "probe_en_zwei"},
                        "Hallo|Eins|Two"},
        TranslationRow {"missingMapInstallsAll",
                        "fr_FR.UTF-8",
                        QByteArray(),
                        {"probe_en_eins", "probe_en_zwei", "probe_fr", "qt_probe"},
                        "Qt|One|Two"},
        // The resources lie beside bin/, never in it: a map there is no map.
        TranslationRow {"mapInTheProgramFolderIsNotRead",
                        "fr_FR.UTF-8",
                        languageMap("<English><f name=\"probe_en\"/></English>"),
                        {"probe_en", "qt_probe"},
                        "Qt|Eins|Zwei",
                        true},
        TranslationRow {"malformedMapInstallsAll",
                        "fr_FR.UTF-8",
                        "<languageMap><English><f name=\"probe_en\"/>",
                        {"probe_de", "probe_en_eins"},
                        "Hallo (de)|One|Zwei"},
        TranslationRow {
            "deepMapInstallsAll", "fr_FR.UTF-8", deeplyNested(), {"probe_de", "probe_en_eins"}, "Hallo (de)|One|Zwei"},
        TranslationRow {"noTranslationFiles",
                        "fr_FR.UTF-8",
                        languageMap("<English><f name=\"probe_en\"/></English>"),
                        {},
                        "Hallo|Eins|Zwei"}),
    rowName);

/// The same tree; the child reports the default locale and what it writes of a date and a number.
class RVProgramLocaleTest : public RVTranslationInitTest
{
};

// Dates and numbers read in the language of the texts, whatever the system says; a system
// locale that speaks it keeps its country.
TEST_P(RVProgramLocaleTest, formatsInTheProgramLanguage)
{
    if (RVTestChild::isChild()) {
        RVTranslationInit::initTranslation();
        // A default-constructed QLocale is a copy of the default locale, so it has to be created
        // after initTranslation() to show what that call set.
        const QLocale locale;
        // Day and month differ, which reveals their order, and 1234.5 is large enough to show both
        // the grouping and the decimal sign.
        RVTestChild::report(locale.name() + QLatin1Char('|') +
                            locale.toString(QDate(2026, 11, 2), QLocale::ShortFormat) + QLatin1Char('|') +
                            locale.toString(1234.5, 'f', 1));
        return;
    }
    const TranslationRow &row = GetParam();
    for (const QString &file : row.files) {
        const QString name = file + QStringLiteral(".qm");
        ASSERT_TRUE(QFile::copy(QStringLiteral(RV_TEST_TRANSLATIONS_DIR "/") + name,
                                myTree.path(QStringLiteral("Resources/international/") + name)));
    }
    ASSERT_FALSE(myTree.write(QStringLiteral("Resources/languageMap.xml"), row.map).isEmpty());
    EXPECT_EQ(runChild(QString::fromLatin1(row.systemLanguage)), QString::fromUtf8(row.expected));
}

// The language of the installed texts selects the locale, not the system: German texts on an
// English system give "de_DE". "de_AT" survives because it speaks the same language; its grouping
// sign is a no-break space. English texts on a French system give "en_US". If the named file is
// missing, nothing is installed and the format is German.
INSTANTIATE_TEST_SUITE_P(
    Locales, RVProgramLocaleTest,
    ::testing::Values(
        TranslationRow {"cSystemWritesGerman",
                        "C",
                        languageMap("<German><f name=\"probe_de\"/></German>"),
                        {"probe_de"},
                        "de_DE|02.11.26|1.234,5"},
        TranslationRow {"englishSystemWithGermanTextsWritesGerman",
                        "en_US.UTF-8",
                        languageMap("<German><f name=\"probe_de\"/></German>"),
                        {"probe_de"},
                        "de_DE|02.11.26|1.234,5"},
        TranslationRow {"austrianSystemKeepsItsCountry",
                        "de_AT.UTF-8",
                        languageMap("<German><f name=\"probe_de\"/></German>"),
                        {"probe_de"},
                        "de_AT|02.11.26|1\u00a0234,5"},
        TranslationRow {"englishTextsWriteEnglish",
                        "fr_FR.UTF-8",
                        languageMap("<German><f name=\"probe_de\"/></German><English><f name=\"probe_en\"/></English>"),
                        {"probe_de", "probe_en"},
                        "en_US|11/2/26|1,234.5"},
        TranslationRow {"noTranslationWritesGerman",
                        "C",
                        languageMap("<English><f name=\"probe_en\"/></English>"),
                        {},
                        "de_DE|02.11.26|1.234,5"}),
    rowName);

TEST(RVTranslationInitMapTest, readsLanguagesByTheirQtNames)
{
    RVTestTree tree;
    RVDirectoryConfig *directories = RVDirectoryConfig::instance();
    // The directory object is shared by the process, so the old path is kept here and put back at
    // the end; later tests would otherwise look in a deleted tree.
    const QString resources = directories->resourcePath();
    ASSERT_TRUE(directories->setResourcePath(tree.path()));
    // The map is found below another root element and past an XML comment. Only the first
    // languageMap element counts, so "e" must not appear.
    tree.write(QStringLiteral("languageMap.xml"),
               "<root><!-- c --><languageMap>"
               "<German><file name=\"a\"/><file name=\"shared\"/></German>"
               "<English><file name=\"shared\"/><other name=\"b\"><deeper name=\"c\"/></other></English>"
               "<Englisch><file name=\"d\"/></Englisch>"
               "<French><file/></French>"
               "</languageMap><languageMap><Italian><file name=\"e\"/></Italian></languageMap></root>");
    const QMultiMap<QString, QLocale::Language> map = RVTranslationInit::readLanguageMapXML();
    // The element name of an entry is irrelevant, since "b" comes from an element called "other".
    // Its child "c" is one level too deep and is ignored.
    EXPECT_EQ(map.value(QStringLiteral("a")), QLocale::German);
    EXPECT_EQ(map.value(QStringLiteral("b")), QLocale::English);
    // QMultiMap::value() returns the value inserted last for a key. German stands first in the
    // file, so inserting in file order would give English here.
    EXPECT_EQ(map.value(QStringLiteral("shared")), QLocale::German); // the higher language number
    EXPECT_EQ(map.values(QStringLiteral("shared")).size(), 2);
    // An entry without a name attribute is kept under the empty key.
    EXPECT_EQ(map.value(QString()), QLocale::French);
    EXPECT_FALSE(map.contains(QStringLiteral("c")));
    // "Englisch" is not a language name Qt knows, so the whole element is skipped.
    EXPECT_FALSE(map.contains(QStringLiteral("d")));
    EXPECT_FALSE(map.contains(QStringLiteral("e")));
    // The five are "a", "b", the nameless French entry and "shared" counted twice.
    EXPECT_EQ(map.size(), 5);

    RVMessageCapture capture(QtDebugMsg);
    // Well-formed but without a languageMap element, as opposed to the next case, which does not
    // parse at all. Both give an empty map but log different messages.
    tree.write(QStringLiteral("languageMap.xml"), "<root><German/></root>");
    EXPECT_TRUE(RVTranslationInit::readLanguageMapXML().isEmpty());
    EXPECT_EQ(capture.count(QStringLiteral("Kein Knoten fuer Tag")), 1);
    tree.write(QStringLiteral("languageMap.xml"), "<languageMap>");
    EXPECT_TRUE(RVTranslationInit::readLanguageMapXML().isEmpty());
    EXPECT_EQ(capture.count(QStringLiteral("fehlgeschlagen")), 1);

    // An entity that a small file references many times is refused before the map is read.
    tree.write(QStringLiteral("languageMap.xml"),
               "<!DOCTYPE languageMap [<!ENTITY e \"" + QByteArray(4000, 'x') +
                   "\">]><languageMap><English><file name=\"" + QByteArray("&e;").repeated(25000) +
                   "\"/></English></languageMap>");
    // Expanded, the attribute would hold 4000 * 25000 = 100 million characters, from a file of
    // about 79 thousand. The time limit fails a reader that expands first and refuses afterwards.
    RVCpuTimer timer;
    timer.start();
    EXPECT_TRUE(RVTranslationInit::readLanguageMapXML().isEmpty());
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_EQ(capture.count(QStringLiteral("entity references expand")), 1);
    ASSERT_TRUE(directories->setResourcePath(resources));
}

// The map that the build stages, found in the stage's Resources beside the program's folder,
// also when the resource folder points elsewhere.
TEST(RVTranslationInitMapTest, mapPathNamesTheStagedFile)
{
    const QFileInfo staged(QStringLiteral(RV_STAGE_DIR "/Resources/languageMap.xml"));
    // Must hold before the comparison: canonicalFilePath() is empty for a missing file, so two
    // missing files would compare as equal.
    ASSERT_TRUE(staged.isFile()) << staged.filePath().toStdString();
    EXPECT_EQ(QFileInfo(RVTranslationInit::languageMapPath()).canonicalFilePath(), staged.canonicalFilePath());

    // Locals are destroyed in reverse order, so the override ends before the folder it points to
    // is removed.
    const RVTestTree elsewhere;
    const RVResourceOverride override;
    ASSERT_TRUE(override.point(elsewhere.path()));
    EXPECT_EQ(QFileInfo(RVTranslationInit::languageMapPath()).canonicalFilePath(), staged.canonicalFilePath());
}

/*
 * The staged program's set-up, run in this process: the tests live in the stage, so the
 * staged map and translation folder are the program's own. The translators it installs are
 * removed again afterwards.
 */
class RVTranslationInitStagedTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // Deleting a QTranslator also removes it from the application, so later tests see the
        // untranslated texts again. Those present beforehand are left alone.
        for (QTranslator *translator : installedTranslators()) {
            if (!myEarlierTranslators.contains(translator))
                delete translator;
        }
    }

    // Finds translators by parent, so it sees those that are direct children of the application
    // object; installing a translator does not make it one.
    static QList<QTranslator *> installedTranslators()
    {
        return QCoreApplication::instance()->findChildren<QTranslator *>(QString(), Qt::FindDirectChildrenOnly);
    }

    // Filled while the fixture is constructed, before the test body can install anything.
    const QList<QTranslator *> myEarlierTranslators = installedTranslators();
};

// The user interface is German whatever the system language: Qt's own texts too.
TEST_F(RVTranslationInitStagedTest, qtTextsAreGerman)
{
    // Has to come before the widgets below, which fetch their texts when they are set up.
    RVTranslationInit::initTranslation();

    const QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));

    QFileDialog dialog;
    // Makes Qt build the dialog from its own widgets, so that title and label come from Qt's
    // translations and not from the desktop.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Directory mode selects another default title, the one checked below.
    dialog.setFileMode(QFileDialog::Directory);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Verzeichnis suchen"));
    EXPECT_EQ(dialog.labelText(QFileDialog::LookIn), QStringLiteral("Suchen in:"));
}
