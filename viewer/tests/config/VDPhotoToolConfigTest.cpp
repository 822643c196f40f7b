/*
 * Drives the settings object through read(), its setters and write(), and compares the result with
 * the raw text of the store file. The settings object is one shared instance, so values set by one
 * test stay in memory until the next read(). The fixture therefore empties the store before each
 * test, and a test that depends on the starting values calls read() first. One test runs again in
 * a child process, where the file is the only source of the values. The later tests cover
 * defaults, damaged values, setters that refuse input, and the image suffix lists.
 */
#include "viewer/config/VDPhotoToolConfig.h"

#include "imageloader/formats/RVMediaFormatList.h"
#include "imageloader/loader/RVImageLoader.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The INI file of the store, in the sandbox's configuration folder (QStandardPaths' test
// mode puts that below the sandbox's home).
QString storePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
        QStringLiteral("/RuMa Color/Orlavo.conf");
}

// The key=value lines of the store file as text, as the host or a person sees them.
QMap<QString, QString> storedLines()
{
    // Later lines win when a key occurs twice, because insert() replaces the earlier value.
    QMap<QString, QString> lines;
    const QList<QByteArray> raw = RVTestEnvironment::readFile(storePath()).split('\n');
    for (const QByteArray &line : raw) {
        // Only the first equals sign separates key from value, so "a=b=c" gives key "a" and value
        // "b=c". Section headers and blank lines have no equals sign, give -1 and are skipped, as
        // is a line that starts with one. Values stay as written, with the escapes of the INI
        // format not decoded.
        const int equals = line.indexOf('=');
        if (equals > 0)
            lines.insert(QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
    }
    return lines;
}

// Puts a raw text into the store behind the back of the settings object, as an edit by hand would.
// The local QSettings writes its change out when it is destroyed at the end of the function, so
// the text is in the file before the caller goes on to read().
void store(const QString &theKey, const QString &theText)
{
    QSettings settings(QStringLiteral("RuMa Color"), QStringLiteral("Orlavo"));
    settings.setValue(theKey, theText);
}

// The permission bits including setuid, setgid and sticky, hence the mask 07777 and not 0777. A
// path that cannot be examined gives 0, which equals none of the expected modes, so a missing file
// fails the comparison.
mode_t modeOf(const QString &thePath)
{
    struct stat info;
    return ::stat(QFile::encodeName(thePath).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Hands each test the shared settings object over an emptied store. Only the file is reset here;
// the object keeps its values in memory until read() is called.
class VDPhotoToolConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A child reads what its parent stored.
        if (!RVTestChild::isChild())
            QSettings(QStringLiteral("RuMa Color"), QStringLiteral("Orlavo")).clear();
        myConfig = VDPhotoToolConfig::instance();
    }

    VDPhotoToolConfig *myConfig = nullptr;
};

// Key and expected file text of what the round trip test sets. The numbers and flags differ from
// the defaults checked in emptyStoreGivesTheDefaults, for example 80 against 100 and 512 against
// 256, so a setting that is not written cannot pass by accident. A setting added to write() needs
// a row here, or the final check for leftover lines fails.
const char *const ourChangedSettings[][2] = {
    {"MTmyTransformationMode", "1"},
    {"MTmyPreviewWithAntialiasing", "true"},
    {"MTmyPreviewWithSmoothPixmapTransformation", "true"},
    {"MTmyPreviewWithHighQualityAntialiasing", "true"},
    {"MTmyImageSaveQuality", "80"},
    {"MTmyMaxImageCacheSize", "512"},
    {"MTmyEmptyFullCacheTo", "50"},
    {"MTmyInitCache", "true"},
    {"MTmyImageWriteFormat", "png"},
    {"MTmyUseSigmoidalContrast", "true"},
    {"MTmySlideShowDelay", "12"},
    {"MTmyRecursiveDirectoryRead", "true"},
    {"MTmyFadingIsStandard", "true"},
    {"MTmyAppendOnLoad", "true"},
    {"MTmyOverwriteWithoutFurtherEnquiry", "false"},
    {"MTmyShowMarkForOrderInfoBox", "false"},
    {"MTmyShowSaveInUserSpecifiedDirInfoBox", "false"},
    {"MTmyShowMarkForOrderButtonInNavbar", "false"},
    {"MTmyShowBWDialog", "false"},
    {"MTmyShowWeakConturDialog", "false"},
    {"MTmyShowStrongConturDialog", "false"},
    {"MTmyShowGrayscaleDialog", "false"},
    {"MTmyShowShadeDialog", "false"},
    {"MTmyShowPosterizeDialog", "false"},
    {"MTmyShowBGImageDialog", "false"},
    {"MTmyShowRotationImpossibleDialog", "false"},
    {"MTmyVKHPath", "/opt/vkh"},
};

// Every setting changed in memory, written, then read by a fresh process from the file.
TEST_F(VDPhotoToolConfigTest, settingsRoundTripThroughTheStoreFile)
{
    // Worked out separately in parent and child, so both must see the same home directory for the
    // child's comparison to hold.
    const QString pictures = QDir::homePath() + QStringLiteral("/Bilder/Urlaub");
    // The child runs this same test body and must leave before the setters, or it would compare
    // values it had just set itself.
    if (RVTestChild::isChild()) {
        myConfig->read();
        EXPECT_EQ(myConfig->transformationMode(), Qt::SmoothTransformation);
        EXPECT_TRUE(myConfig->previewWithAntialiasing());
        EXPECT_TRUE(myConfig->previewWithSmoothPixmapTransformation());
        EXPECT_TRUE(myConfig->previewWithHighQualityAntialiasing());
        EXPECT_EQ(myConfig->imageSaveQuality(), 80);
        EXPECT_EQ(myConfig->maxImageCacheSize(), 512);
        EXPECT_EQ(myConfig->emptyFullCacheTo(), 50);
        EXPECT_TRUE(myConfig->initCache());
        EXPECT_EQ(myConfig->imageWriteFormat(), QStringLiteral("png"));
        EXPECT_TRUE(myConfig->useSigmoidalContrast());
        EXPECT_EQ(myConfig->slideShowDelay(), 12);
        EXPECT_TRUE(myConfig->recursiveDirectoryRead());
        EXPECT_TRUE(myConfig->fadingIsStandard());
        EXPECT_TRUE(myConfig->appendOnLoad());
        EXPECT_FALSE(myConfig->overwriteWithoutFurtherEnquiry());
        EXPECT_FALSE(myConfig->showMarkForOrderInfoBox());
        EXPECT_FALSE(myConfig->showSaveInUserSpecifiedDirInfoBox());
        EXPECT_FALSE(myConfig->showMarkForOrderButtonInNavbar());
        for (bool shown :
             {myConfig->showBWDialog(), myConfig->showWeakConturDialog(), myConfig->showStrongConturDialog(),
              myConfig->showGrayscaleDialog(), myConfig->showShadeDialog(), myConfig->showPosterizeDialog(),
              myConfig->showBGImageDialog(), myConfig->showRotationImpossibleDialog()})
            EXPECT_FALSE(shown);
        EXPECT_EQ(myConfig->startDirectory(), pictures);
        // Stored, but every start begins without them.
        EXPECT_EQ(myConfig->saveInDirectory(), QString());
        // The stored "/opt/vkh" does not come back: after read() the path is the folder of the
        // running program.
        EXPECT_EQ(myConfig->absolutePathToVKH(), QCoreApplication::applicationDirPath());
        return;
    }

    // The folder has to exist first, because setStartDirectory() ignores a missing one and the
    // start directory would keep its old value.
    ASSERT_TRUE(QDir().mkpath(pictures));
    myConfig->read();
    myConfig->setTransformationMode(Qt::SmoothTransformation);
    myConfig->setPreviewWithAntialiasing(true);
    myConfig->setPreviewWithSmoothPixmapTransformation(true);
    myConfig->setPreviewWithHighQualityAntialiasing(true);
    myConfig->setImageSaveQuality(80);
    myConfig->setMaxImageCacheSize(512);
    myConfig->setEmptyFullCacheTo(50);
    myConfig->setInitCache(true);
    myConfig->setImageWriteFormat(QStringLiteral("png"));
    myConfig->setUseSigmoidalContrast(true);
    myConfig->setSlideShowDelay(12);
    myConfig->setRecursiveDirectoryRead(true);
    myConfig->setFadingIsStandard(true);
    myConfig->setAppendOnLoad(true);
    myConfig->setOverwriteWithoutFurtherEnquiry(false);
    myConfig->setShowMarkForOrderInfoBox(false);
    myConfig->setShowSaveInUserSpecifiedDirInfoBox(false);
    // This setter takes a mode and not a flag: MARK_FOR_ORDER hides the button and is stored as
    // "false".
    myConfig->setShowMarkForOrderButtonInNavbar(VDCommunicationWithVKH::MARK_FOR_ORDER);
    myConfig->setShowBWDialog(false);
    myConfig->setShowWeakConturDialog(false);
    myConfig->setShowStrongConturDialog(false);
    myConfig->setShowGrayscaleDialog(false);
    myConfig->setShowShadeDialog(false);
    myConfig->setShowPosterizeDialog(false);
    myConfig->setShowBGImageDialog(false);
    myConfig->setShowRotationImpossibleDialog(false);
    myConfig->setAbsolutePathToVKH(QStringLiteral("/opt/vkh"));
    myConfig->setStartDirectory(pictures);
    myConfig->setSaveInDirectory(QStringLiteral("/srv/fotos"));
    myConfig->write();

    // The checks below read the file by its path, so they mean something only if QSettings uses
    // that very file.
    ASSERT_EQ(QSettings(QStringLiteral("RuMa Color"), QStringLiteral("Orlavo")).fileName(), storePath());
    ASSERT_TRUE(storePath().startsWith(RVTestEnvironment::sandboxPath()));
    // Only the owner may read or write the settings, and only the owner may enter their folder.
    EXPECT_EQ(modeOf(storePath()), 0600u);
    EXPECT_EQ(modeOf(QFileInfo(storePath()).absolutePath()), 0700u);
    // take() removes each line as it is checked, and a missing key yields an empty text that fails
    // the comparison. What is left at the end are lines nobody expected, so the isEmpty() check
    // shows that write() stores nothing else.
    QMap<QString, QString> lines = storedLines();
    for (const auto &setting : ourChangedSettings)
        EXPECT_EQ(lines.take(QString::fromLatin1(setting[0])), QString::fromLatin1(setting[1])) << setting[0];
    EXPECT_EQ(lines.take(QStringLiteral("MTmyStartDirectory")), pictures);
    // The start directory is stored under two keys with the same value.
    EXPECT_EQ(lines.take(QStringLiteral("picturesHome")), pictures);
    EXPECT_EQ(lines.take(QStringLiteral("MTmySaveInDirectory")), QStringLiteral("/srv/fotos"));
    EXPECT_TRUE(lines.isEmpty()) << lines.keys().join(QLatin1Char(' ')).toStdString();

    // Comes last, since the child finds only what write() has already put into the file.
    RVTestChild::inFreshProcess({}, true);
}

TEST_F(VDPhotoToolConfigTest, emptyStoreGivesTheDefaults)
{
    myConfig->read();
    EXPECT_EQ(myConfig->transformationMode(), Qt::FastTransformation);
    EXPECT_EQ(myConfig->imageSaveQuality(), 100);
    EXPECT_EQ(myConfig->maxImageCacheSize(), 256);
    // The limit in KB is the size in MB times 1024: 256 * 1024 = 262144.
    EXPECT_EQ(myConfig->maxImageCacheSizeKB(), 262144);
    // The default fill level of 75 percent applied to that limit: 262144 * 75 / 100 = 196608.
    EXPECT_EQ(myConfig->emptyFullCacheToKiloByte(), 196608);
    EXPECT_EQ(myConfig->slideShowDelay(), 5);
    EXPECT_EQ(myConfig->imageWriteFormat(), QStringLiteral("jpg"));
    EXPECT_EQ(myConfig->startDirectory(), QDir::homePath() + QStringLiteral("/Pictures"));
    EXPECT_TRUE(myConfig->overwriteWithoutFurtherEnquiry());
    for (bool off :
         {myConfig->previewWithAntialiasing(), myConfig->previewWithSmoothPixmapTransformation(),
          myConfig->previewWithHighQualityAntialiasing(), myConfig->initCache(), myConfig->useSigmoidalContrast(),
          myConfig->recursiveDirectoryRead(), myConfig->fadingIsStandard(), myConfig->appendOnLoad()})
        EXPECT_FALSE(off);
    for (bool on :
         {myConfig->showMarkForOrderInfoBox(), myConfig->showSaveInUserSpecifiedDirInfoBox(),
          myConfig->showMarkForOrderButtonInNavbar(), myConfig->showBWDialog(), myConfig->showWeakConturDialog(),
          myConfig->showStrongConturDialog(), myConfig->showGrayscaleDialog(), myConfig->showShadeDialog(),
          myConfig->showPosterizeDialog(), myConfig->showBGImageDialog(), myConfig->showRotationImpossibleDialog()})
        EXPECT_TRUE(on);
}

// A hand-edited or damaged store: numbers that are none take the default, the rest is held
// to the dock's ranges, and the next write() stores the sound value.
TEST_F(VDPhotoToolConfigTest, badStoredNumbersGiveDefaultsOrClampedValues)
{
    // Each row takes one text through read() and write(). "abc" is no number and gives the default
    // 256, while "-5" is a number and is raised to the lower bound 128. The row with 2097152
    // matters because times 1024 it is 2147483648, one more than a signed 32-bit integer holds;
    // the value has to be clamped to 1024 before any such product is formed.
    const struct
    {
        const char *key;
        const char *stored;
        // What the getter returns after read(); the transformation mode is compared as its enum
        // number, 0 for fast and 1 for smooth.
        int value;
        const char *written;
    } rows[] = {
        {"MTmyMaxImageCacheSize", "abc", 256, "256"},
        {"MTmyMaxImageCacheSize", "-5", 128, "128"},
        {"MTmyMaxImageCacheSize", "99999999", 1024, "1024"},
        {"MTmyMaxImageCacheSize", "2097152", 1024, "1024"},
        {"MTmyImageSaveQuality", "abc", 100, "100"},
        {"MTmyImageSaveQuality", "250", 100, "100"},
        {"MTmyEmptyFullCacheTo", "-1", 0, "0"},
        {"MTmyEmptyFullCacheTo", "", 75, "75"},
        {"MTmySlideShowDelay", "1000", 999, "999"},
        {"MTmyTransformationMode", "5", 1, "1"},
        {"MTmyTransformationMode", "x", 0, "0"},
    };
    // Finds the getter that belongs to a row's key. A row with a key that is not listed here would
    // get an empty function, and calling that throws, so new keys need an entry in both places.
    const QHash<QString, std::function<int()>> getters {
        {QStringLiteral("MTmyMaxImageCacheSize"), [this] { return myConfig->maxImageCacheSize(); }},
        {QStringLiteral("MTmyImageSaveQuality"), [this] { return myConfig->imageSaveQuality(); }},
        {QStringLiteral("MTmyEmptyFullCacheTo"), [this] { return myConfig->emptyFullCacheTo(); }},
        {QStringLiteral("MTmySlideShowDelay"), [this] { return myConfig->slideShowDelay(); }},
        {QStringLiteral("MTmyTransformationMode"), [this] { return int(myConfig->transformationMode()); }},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.key) + " = " + row.stored);
        const QString key = QString::fromLatin1(row.key);
        // Replaces the value the previous row left behind. Since that row ended with write(), the
        // other keys hold sound values and just this one is bad.
        store(key, QString::fromLatin1(row.stored));
        myConfig->read();
        EXPECT_EQ(getters.value(key)(), row.value);
        myConfig->write();
        EXPECT_EQ(storedLines().value(key), QString::fromLatin1(row.written));
    }
}

TEST_F(VDPhotoToolConfigTest, storedBooleansInAnyCase)
{
    // Apart from "yes", these texts ask for the opposite of the default, so a value that was
    // ignored would show. "yes" is not understood and becomes false, which is also the default of
    // that setting; the warning is what proves it was looked at.
    store(QStringLiteral("MTmyInitCache"), QStringLiteral("TRUE"));
    store(QStringLiteral("MTmyFadingIsStandard"), QStringLiteral("1"));
    store(QStringLiteral("MTmyAppendOnLoad"), QStringLiteral("yes"));
    store(QStringLiteral("MTmyShowBWDialog"), QStringLiteral("False"));
    store(QStringLiteral("MTmyShowShadeDialog"), QStringLiteral("0"));
    // Has to exist before read(), which is where the warning is issued. The comparison covers the
    // whole list, so the four texts that are understood must not cause any message.
    const RVMessageCapture capture(QtDebugMsg);
    myConfig->read();
    EXPECT_TRUE(myConfig->initCache());
    EXPECT_TRUE(myConfig->fadingIsStandard());
    EXPECT_FALSE(myConfig->appendOnLoad());
    EXPECT_FALSE(myConfig->showBWDialog());
    EXPECT_FALSE(myConfig->showShadeDialog());
    EXPECT_EQ(capture.messages(),
              QStringList({QStringLiteral("Warnung : "),
                           QStringLiteral("bool VDPhotoToolConfig::qStringToBool(const QString& string) :"),
                           QStringLiteral("Konnte QString : \"yes\" nicht als boolschen Wert interpretieren. "
                                          "Verwende false.")}));
}

TEST_F(VDPhotoToolConfigTest, startCompleteIsStoredAsTrue)
{
    // Reaches the file without a call of write(), which does not store this key itself, as the
    // leftover check of the round trip test shows.
    myConfig->writeMTStartComplete();
    EXPECT_EQ(storedLines().value(QStringLiteral("MTHasStarted")), QStringLiteral("true"));
}

TEST_F(VDPhotoToolConfigTest, settersThatCheckTheirValue)
{
    const RVTestTree tree;
    const QString existing = tree.path(QStringLiteral("fotos"));
    ASSERT_TRUE(QDir().mkpath(existing));
    myConfig->setStartDirectory(existing);
    // A missing folder is refused and the earlier one stays. The text and the QDir overload are
    // both tried, since each could skip the check.
    myConfig->setStartDirectory(tree.path(QStringLiteral("fehlt")));
    EXPECT_EQ(myConfig->startDirectory(), existing);
    myConfig->setStartDirectory(QDir(tree.path(QStringLiteral("fehlt"))));
    EXPECT_EQ(myConfig->startDirectory(), existing);

    // Blanks around the name are removed before it is looked up among the known names.
    myConfig->setPreferredDockWidget(QStringLiteral("  EffectsDockWidget "));
    EXPECT_EQ(myConfig->preferredDockWidget(), QStringLiteral("EffectsDockWidget"));
    // The lookup respects upper and lower case: "RedEyeDockWidget" is known, this spelling is not,
    // so the previous choice stays.
    myConfig->setPreferredDockWidget(QStringLiteral("redeyedockwidget"));
    EXPECT_EQ(myConfig->preferredDockWidget(), QStringLiteral("EffectsDockWidget"));
    EXPECT_EQ(myConfig->knownDockWidgets(),
              QStringList({QStringLiteral("NoDockWidget"), QStringLiteral("DirectoryViewDockWidget"),
                           QStringLiteral("MetaDataViewDockWidget"), QStringLiteral("MetaDataSearchDockWidget"),
                           QStringLiteral("EffectsDockWidget"), QStringLiteral("EditImageDockWidget"),
                           QStringLiteral("RotateFlipScaleDockWidget"), QStringLiteral("ProgramOptionsDockWidget"),
                           QStringLiteral("RedEyeDockWidget")}));

    for (auto mode : {VDCommunicationWithVKH::ORDER_IMAGE, VDCommunicationWithVKH::EDIT_IMAGE}) {
        // Hides the button first, so that a visible button afterwards is the work of the mode
        // under test and not left over from the previous round.
        myConfig->setShowMarkForOrderButtonInNavbar(VDCommunicationWithVKH::MARK_FOR_ORDER);
        myConfig->setShowMarkForOrderButtonInNavbar(mode);
        EXPECT_TRUE(myConfig->showMarkForOrderButtonInNavbar()) << mode;
    }
    myConfig->setShowMarkForOrderButtonInNavbar(VDCommunicationWithVKH::MARK_FOR_ORDER);
    EXPECT_FALSE(myConfig->showMarkForOrderButtonInNavbar());

    // Without a file name, the folder and its closing slash remain.
    myConfig->setStartFileName(QString());
    EXPECT_EQ(myConfig->startFileNameWithPath(), existing + QLatin1Char('/'));
}

// Set through the setter (unchecked), a large cache size must not overflow the KB limit.
TEST_F(VDPhotoToolConfigTest, cacheLimitsIn64Bits)
{
    // Far above the 1024 that read() would allow. 3000000 * 1024 = 3072000000 exceeds the 32-bit
    // limit of 2147483647, and 50 percent of it is 1536000000.
    myConfig->setMaxImageCacheSize(3000000);
    myConfig->setEmptyFullCacheTo(50);
    EXPECT_EQ(myConfig->maxImageCacheSizeKB(), Q_INT64_C(3072000000));
    EXPECT_EQ(myConfig->emptyFullCacheToKiloByte(), Q_INT64_C(1536000000));
    // The store is still empty, so this brings back the defaults; otherwise the shared object
    // would carry the huge cache size into later tests.
    myConfig->read();
}

TEST_F(VDPhotoToolConfigTest, imageSuffixesFollowTheLoader)
{
    const QStringList loaderReads = RVImageLoader::instance()->supportedMediaFormats().fileExtensions();
    const QStringList reads = myConfig->supportedImageReadFormats();
    // With an empty list the loop below would check nothing and the test would pass.
    ASSERT_FALSE(reads.isEmpty());
    // The lower case suffix is left out even if the loader offers it, whereas "ICO" is listed
    // exactly when the loader has it.
    EXPECT_FALSE(reads.contains(QStringLiteral("ico")));
    EXPECT_EQ(reads.contains(QStringLiteral("ICO")), loaderReads.contains(QStringLiteral("ICO")));
    // Every suffix must come from the loader and appear in both cases, so "jpg" needs "JPG" beside
    // it. "ICO" is the one exception, with no lower case partner.
    for (const QString &suffix : reads) {
        SCOPED_TRACE(suffix.toStdString());
        EXPECT_TRUE(loaderReads.contains(suffix));
        EXPECT_TRUE(reads.contains(suffix.toUpper()));
        EXPECT_TRUE(reads.contains(suffix.toLower()) || suffix == QLatin1String("ICO"));
    }
    // The writable suffixes are taken over unfiltered and in the loader's order.
    EXPECT_EQ(myConfig->supportedImageWriteFormats(),
              RVImageLoader::instance()->writableMediaFormats().fileExtensions());
}

} // namespace
