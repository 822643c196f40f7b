/*
 * Drives the settings dock through its child widgets, found by object name, and checks what
 * reaches VDPhotoToolConfig and the QSettings store behind it. Values flow from the configuration
 * into the dock when it is made, and back through the Apply button, a direct apply() or a Yes to
 * the question asked on hiding. A test therefore sets the configuration before it makes its dock.
 * The configuration is one process-wide object and the store outlives a test, so the fixture
 * resets both first. Questions are modal and block hide(), so whatever answers them must be ready
 * before the dock is hidden.
 */
#include "viewer/panels/VDPhotoToolConfigureWidget.h"

#include "testsupport/RVModalAnswer.h"
#include "testsupport/RVTestEnvironment.h"
#include "viewer/config/VDPhotoToolConfig.h"
#include "viewer/tests/VDScreenshot.h"
#include "viewer/tests/panels/VDPanelWidgets.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QSpinBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The dock with its folder dialog answered by the test: a path, or empty for a cancel.
class AnsweredDock : public VDPhotoToolConfigureWidget
{
public:
    // Starts empty, so a test that sets nothing exercises the cancel path.
    QString myAnswer;
    // Lets a test prove that a button click really went through askForDirectory().
    int myAsked = 0;

protected:
    // Overrides the virtual call behind the folder buttons, so no real dialog opens and waits for
    // a user.
    QString askForDirectory() override
    {
        ++myAsked;
        return myAnswer;
    }
};

// How many questions theAction asks; each is answered No. Unlike RVModalAnswer it expects
// none, and a question that should not come fails the check instead of blocking.
int questionsDuring(const std::function<void()> &theAction)
{
    // Declared before the timer and therefore destroyed after it, so the reference held by the
    // lambda stays valid as long as the timer can fire.
    int asked = 0;
    QTimer timer;
    timer.setInterval(5);
    // The timer fires inside the event loop that a modal message box runs while theAction is still
    // blocked in it. It repeats, so a second box in the same action is answered and counted too.
    // Modal widgets other than a QMessageBox are left alone, and the box must offer a No button.
    QObject::connect(&timer, &QTimer::timeout, [&asked] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            ++asked;
            box->button(QMessageBox::No)->click();
        }
    });
    timer.start();
    theAction();
    return asked;
}

// The stored value of theKey as text, so that numbers and flags compare as strings such as "60" or
// "false". A missing key gives an empty string.
QString storedText(const QString &theKey)
{
    return QSettings(QStringLiteral("RuMa Color"), QStringLiteral("Orlavo")).value(theKey).toString();
}

using VDPanelWidgets::child;

// Starts each test from an empty store and the defaults that read() then yields. Tests rely on
// some of them, such as a slide show delay of 5 and a cache size of 256.
class VDPhotoToolConfigureWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Must come before read(), which would otherwise pick up what an earlier test applied.
        QSettings(QStringLiteral("RuMa Color"), QStringLiteral("Orlavo")).clear();
        myConfig = VDPhotoToolConfig::instance();
        myConfig->read();
        // Set separately after read(), so that a save-in folder left by another test cannot
        // remain, whatever read() does with it.
        myConfig->setSaveInDirectory(QString());
    }

    // Reloads the shared configuration but leaves the store as it is; applied values stay there
    // until the next SetUp() clears them.
    void TearDown() override { myConfig->read(); }

    // The shared instance, not owned by the fixture.
    VDPhotoToolConfig *myConfig = nullptr;
};

TEST_F(VDPhotoToolConfigureWidgetTest, untouchedDockAsksNothing)
{
    AnsweredDock dock;
    // Showing is counted together with hiding, so filling the controls from the configuration must
    // not mark the dock as changed either.
    EXPECT_EQ(questionsDuring([&dock] {
                  dock.show();
                  dock.hide();
              }),
              0);
}

TEST_F(VDPhotoToolConfigureWidgetTest, folderButtonMarksChangedEvenWhenCancelled)
{
    const RVTestTree tree;
    ASSERT_TRUE(QDir().mkpath(tree.path(QStringLiteral("ziel"))));
    AnsweredDock dock;
    dock.show();
    auto *startEdit = child<QLineEdit>(dock, "startDirLineEdit");
    const QString before = startEdit->text();
    child<QPushButton>(dock, "startDirButton")->click();
    EXPECT_EQ(dock.myAsked, 1);
    EXPECT_EQ(startEdit->text(), before);
    // The click alone counts as a change: the text is the same as before, yet hiding asks once.
    EXPECT_EQ(questionsDuring([&dock] { dock.hide(); }), 1);

    // A chosen folder fills the row's line edit.
    dock.myAnswer = tree.path(QStringLiteral("ziel"));
    // The dock is hidden by now, but click() needs only an enabled button. As it is not shown and
    // hidden again, the new change raises no further question.
    child<QPushButton>(dock, "saveInDirButton")->click();
    EXPECT_EQ(child<QLineEdit>(dock, "saveInDirLineEdit")->text(), tree.path(QStringLiteral("ziel")));
}

TEST_F(VDPhotoToolConfigureWidgetTest, outOfRangeCacheSizeIsAppliedAsTheLimit)
{
    // Has to precede the dock, whose spin box ends at 1024. QSpinBox clamps what it is given, so
    // 2000 becomes 1024 while the dock is being made. Apply then writes the control's value back,
    // and both configuration and store end at 1024 without any edit by the user.
    myConfig->setMaxImageCacheSize(2000);
    AnsweredDock dock;
    EXPECT_EQ(child<QSpinBox>(dock, "imageCacheSizeSpinBox")->value(), 1024);
    child<QDialogButtonBox>(dock, "buttonBox")->button(QDialogButtonBox::Apply)->click();
    EXPECT_EQ(myConfig->maxImageCacheSize(), 1024);
    EXPECT_EQ(storedText(QStringLiteral("MTmyMaxImageCacheSize")), QStringLiteral("1024"));
}

TEST_F(VDPhotoToolConfigureWidgetTest, questionComesAgainUntilAnswered)
{
    AnsweredDock dock;
    dock.show();
    // Differs from the default of 5, so the dock counts as changed.
    child<QSpinBox>(dock, "slideShowDelaySpinBox")->setValue(9);
    RVModalAnswer answers;
    // Queued before the first hide(), which does not return until its question is answered. The
    // answers are used in order, one for each hide; only the first also checks the wording and
    // buttons of the box.
    answers
        .then([](QWidget *theBox) {
            auto *box = qobject_cast<QMessageBox *>(theBox);
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Neue Konfiguration"));
            EXPECT_EQ(box->text(), QStringLiteral("Möchten Sie die Änderungen in der Konfiguration übernehmen ?"));
            EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
            RVModalAnswer::pressButton(theBox, QMessageBox::No);
        })
        .press(QMessageBox::No)
        .press(QMessageBox::Yes);
    // No keeps 5 in the configuration but discards nothing in the dock: the spin box still holds 9
    // and the change stays pending. The three rounds thus leave the delay at 5, 5 and 9.
    dock.hide();
    EXPECT_EQ(myConfig->slideShowDelay(), 5);
    // Needed before each further hide(), since hiding a hidden widget does nothing and would ask
    // nothing.
    dock.show();
    dock.hide();
    EXPECT_EQ(myConfig->slideShowDelay(), 5);
    dock.show();
    dock.hide();
    EXPECT_EQ(answers.answered(), 3);
    EXPECT_EQ(myConfig->slideShowDelay(), 9);
    EXPECT_EQ(storedText(QStringLiteral("MTmySlideShowDelay")), QStringLiteral("9"));
    // Applied: hiding again asks nothing.
    dock.show();
    // Counted with questionsDuring() because no question is expected here; an unwanted one is
    // answered and fails the check.
    EXPECT_EQ(questionsDuring([&dock] { dock.hide(); }), 0);
}

TEST_F(VDPhotoToolConfigureWidgetTest, applyTakesExistingFoldersAndKeepsTheHiddenValues)
{
    const RVTestTree tree;
    const QString start = tree.path(QStringLiteral("start"));
    const QString saveIn = tree.path(QStringLiteral("speichern"));
    ASSERT_TRUE(QDir().mkpath(start) && QDir().mkpath(saveIn));
    // A folder that exists, so that it can be told apart from the missing one typed into the dock
    // below.
    myConfig->setStartDirectory(start);
    // These values belong to options the user does not see. They are set before the dock is made,
    // because apply() has to hand them back unchanged.
    myConfig->setEmptyFullCacheTo(60);
    myConfig->setInitCache(true);
    myConfig->setTransformationMode(Qt::SmoothTransformation);
    myConfig->setImageSaveQuality(90);
    myConfig->setUseSigmoidalContrast(true);
    myConfig->setRecursiveDirectoryRead(true);
    myConfig->setFadingIsStandard(true);
    myConfig->setAppendOnLoad(true);
    // A path the test never creates. Unlike the missing start folder below, it must come through
    // apply() as it is.
    myConfig->setAbsolutePathToVKH(QStringLiteral("kein/Ordner"));

    AnsweredDock dock;
    // Read-only line edits refuse typing but still accept setText(). This folder is never created,
    // so apply() must pass it over and keep the start folder already configured.
    child<QLineEdit>(dock, "startDirLineEdit")->setText(tree.path(QStringLiteral("fehlt")));
    child<QLineEdit>(dock, "saveInDirLineEdit")->setText(saveIn);
    // The box is checked by default, so this is a real change.
    child<QCheckBox>(dock, "overwriteWithoutEnquiryCheckBox")->setChecked(false);
    // A save-in folder chosen elsewhere after the dock was made gives way to the dock's.
    myConfig->setSaveInDirectory(QStringLiteral("/anderswo"));
    // Called directly, so the dock need not be shown and no question is involved.
    dock.apply();

    EXPECT_EQ(myConfig->startDirectory(), start);
    EXPECT_EQ(myConfig->saveInDirectory(), saveIn);
    EXPECT_FALSE(myConfig->overwriteWithoutFurtherEnquiry());
    EXPECT_EQ(myConfig->emptyFullCacheTo(), 60);
    EXPECT_TRUE(myConfig->initCache());
    EXPECT_EQ(myConfig->transformationMode(), Qt::SmoothTransformation);
    EXPECT_EQ(myConfig->imageSaveQuality(), 90);
    EXPECT_TRUE(myConfig->useSigmoidalContrast());
    EXPECT_TRUE(myConfig->recursiveDirectoryRead());
    EXPECT_TRUE(myConfig->fadingIsStandard());
    EXPECT_TRUE(myConfig->appendOnLoad());
    EXPECT_EQ(myConfig->absolutePathToVKH(), QStringLiteral("kein/Ordner"));
    // The store must hold the kept folder as well, not the missing one from the line edit.
    EXPECT_EQ(storedText(QStringLiteral("picturesHome")), start);
    EXPECT_EQ(storedText(QStringLiteral("MTmyEmptyFullCacheTo")), QStringLiteral("60"));
    EXPECT_EQ(storedText(QStringLiteral("MTmyOverwriteWithoutFurtherEnquiry")), QStringLiteral("false"));
}

TEST_F(VDPhotoToolConfigureWidgetTest, formAsDesigned)
{
    AnsweredDock dock;
    const QString cacheTip =
        QStringLiteral("Stellen Sie hier ein, wieviel Speicher die Marenta als Zwischenspeicher verwenden darf.\n"
                       "Wählen Sie hohe Werte für hohe Leistung oder geringe Werte für niedrigeren Speicherverbrauch.");
    // Each row names a child widget, one of its Qt properties and the expected value, so a further
    // check needs only a further row.
    const struct
    {
        const char *object;
        const char *property;
        QVariant value;
    } rows[] = {
        {"label", "text", QStringLiteral("Maximale Größe des Zwischenspeichers:")},
        {"imageCacheSizeSpinBox", "minimum", 128},
        {"imageCacheSizeSpinBox", "maximum", 1024},
        {"imageCacheSizeSpinBox", "suffix", QStringLiteral("MB")},
        {"imageCacheSizeSpinBox", "toolTip", cacheTip},
        {"startDirLabel", "text", QStringLiteral("Startverzeichnis:")},
        {"startDirButton", "text", QStringLiteral("Verzeichnis wählen")},
        {"startDirButton", "toolTip",
         QStringLiteral("Wählen Sie hier das Verzeichnis aus, dessen Fotos standardmäßig beim Programmstart angezeigt "
                        "werden sollen.")},
        {"startDirLineEdit", "readOnly", true},
        {"saveInDirLabel", "text", QStringLiteral("Fotos speichern in:")},
        {"saveInDirButton", "text", QStringLiteral("Verzeichnis wählen")},
        {"saveInDirButton", "toolTip",
         QStringLiteral("Wählen Sie hier das Verzeichnis aus, in dem Fotos standardmäßig gespeichert werden sollen.")},
        {"saveInDirLineEdit", "readOnly", true},
        {"label_7", "text", QStringLiteral("Verzögerung in der Diaschau:")},
        {"slideShowDelaySpinBox", "minimum", 0},
        {"slideShowDelaySpinBox", "maximum", 999},
        {"slideShowDelaySpinBox", "suffix", QStringLiteral("s")},
        {"slideShowDelaySpinBox", "toolTip",
         QStringLiteral("Geben Sie hier ein, wieviele Sekunden es dauern soll, bis in der Diaschau das nächste Bild "
                        "angezeigt wird.")},
        {"overwriteWithoutEnquiryCheckBox", "text", QStringLiteral("Original bei Metadatenänderung\nüberschreiben")},
        {"overwriteWithoutEnquiryCheckBox", "toolTip",
         QStringLiteral("Falls nur die Metadaten geändert werden müssen (die Bilddaten bleiben unverändert), \n wird "
                        "die Änderung ohne weitere Nachfrage im Original vorgenommen.")},
        {"developerOptionsWidget", "enabled", true},
        {"developerOptionsWidget", "maximumSize", QSize(16777215, 1)},
        {"label_2", "text", QStringLiteral("Bei vollem Cache diesen leeren auf :")},
        {"emptyFullCacheToSpinBox", "minimum", 0},
        {"emptyFullCacheToSpinBox", "maximum", 100},
        {"emptyFullCacheToSpinBox", "suffix", QStringLiteral("%")},
        {"initCacheCheckBox", "text", QStringLiteral("Cache beim Laden von \nFotos initialisieren")},
        {"initCacheCheckBox", "layoutDirection", int(Qt::LeftToRight)},
        {"recursiveDirectoryReadCheckBox", "text", QStringLiteral("Verzeichnisse rekursiv einlesen")},
        {"bilinearFilteringCheckBox", "text", QStringLiteral("Bilineare Filterung verwenden")},
        {"label_4", "text", QStringLiteral("Qualität der gespeicherten Fotos :")},
        {"imageSaveQualtiySpinBox", "minimum", 0},
        {"imageSaveQualtiySpinBox", "maximum", 100},
        {"useSigmoidalContrastCheckBox", "text", QStringLiteral("Verbesserte Kontrasteinstellung\nverwenden")},
        {"useSigmoidalContrastCheckBox", "layoutDirection", int(Qt::LeftToRight)},
        {"fadingIsStandardCheckBox", "text", QStringLiteral("Fading ermöglichen")},
        {"appendOnLoadCheckBox", "text", QStringLiteral("Beim laden alte Photos beibehalten")},
        {"label_5", "text", QStringLiteral("Pfad zum VKH:")},
        {"vkhPathLineEdit", "readOnly", false},
        {"dockWidgetContents", "objectName", QStringLiteral("dockWidgetContents")},
    };
    // A wrong value is reported and the loop goes on, whereas a missing widget ends the test, as
    // the next lines dereference it. The dockWidgetContents row reads back the name it was found
    // by and so checks only that the widget exists.
    for (const auto &row : rows) {
        const QWidget *widget = dock.findChild<QWidget *>(QString::fromLatin1(row.object));
        ASSERT_TRUE(widget) << row.object;
        QVariant value = widget->property(row.property);
        // Enum properties such as layoutDirection arrive as their own type while the table holds
        // an int. Converting to the table's type makes the two comparable.
        if (value.userType() != row.value.userType())
            value.convert(row.value.userType());
        EXPECT_EQ(value, row.value) << row.object << "." << row.property;
    }
    for (const char *line : {"line_2", "line_3", "line_4", "line_5"}) {
        const auto *frame = child<QFrame>(dock, line);
        // child() records a failure but still returns null, so the test has to stop here before
        // the pointer is used.
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->frameShape(), QFrame::HLine) << line;
        EXPECT_EQ(frame->frameShadow(), QFrame::Sunken) << line;
        EXPECT_EQ(frame->lineWidth(), 2) << line;
    }
    const auto *grid = dock.findChild<QGridLayout *>(QStringLiteral("gridLayout_2"));
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->columnCount(), 1);
    EXPECT_EQ(grid->rowCount(), 12);
    const auto *panelGrid = dock.findChild<QGridLayout *>(QStringLiteral("gridLayout"));
    ASSERT_TRUE(panelGrid);
    EXPECT_EQ(panelGrid->columnCount(), 2);
    EXPECT_EQ(panelGrid->rowCount(), 11);
    // Rows and columns count from 0: (10, 1) is the last of the 11 rows and the second of the 2
    // columns.
    EXPECT_EQ(panelGrid->itemAtPosition(10, 1)->widget()->objectName(), QStringLiteral("vkhPathLineEdit"));
    EXPECT_EQ(child<QDialogButtonBox>(dock, "buttonBox")->standardButtons(), QDialogButtonBox::Apply);

    EXPECT_EQ(dock.objectName(), QStringLiteral("RVPhotoToolConfigureDockWidget"));
    EXPECT_EQ(dock.windowTitle(), QStringLiteral(" Programmoptionen"));
    EXPECT_EQ(dock.toolTip(), QStringLiteral("Hier können Sie verschiedene Programmeinstellungen vornehmen."));
    EXPECT_EQ(dock.minimumSize(), QSize(270, 611));
    EXPECT_EQ(dock.font().weight(), 75);
    EXPECT_EQ(dock.features(),
              QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    // The dock is never shown in this test, so isVisible() would be false for every child.
    // isHidden() singles out a child that was hidden itself and would stay so when the dock is
    // shown.
    EXPECT_TRUE(child<QWidget>(dock, "developerOptionsWidget")->isHidden());
    // Qt gives this name to the close button of a dock's own title bar. The button's class is
    // private to Qt, hence the search by its public base class.
    const auto *close = dock.findChild<QAbstractButton *>(QStringLiteral("qt_dockwidget_closebutton"));
    ASSERT_TRUE(close);
    EXPECT_EQ(close->toolTip(), QStringLiteral("Programmoptionen schließen"));
}

// The dock shows the settings it was made with; grabbed to look at.
TEST_F(VDPhotoToolConfigureWidgetTest, grabbedDockShowsTheSettings)
{
    // Set before the dock is made and different from the default 5, so "7s" below proves that the
    // dock read the configuration.
    myConfig->setSlideShowDelay(7);
    AnsweredDock dock;
    dock.show();
    // text() includes the suffix, unlike value(); 256 is the default cache size.
    EXPECT_EQ(child<QSpinBox>(dock, "imageCacheSizeSpinBox")->text(), QStringLiteral("256MB"));
    EXPECT_EQ(child<QSpinBox>(dock, "slideShowDelaySpinBox")->text(), QStringLiteral("7s"));
    EXPECT_EQ(child<QLineEdit>(dock, "startDirLineEdit")->text(), myConfig->startDirectory());
    EXPECT_TRUE(child<QCheckBox>(dock, "overwriteWithoutEnquiryCheckBox")->isChecked());
    // RGB32 has no transparency, so the colours counted below are opaque ones.
    const QImage image = dock.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString file = VDScreenshot::path(QStringLiteral("VDPhotoToolConfigureWidget.png"));
    ASSERT_TRUE(image.save(file));
    // Loaded back from disk, so that the checks cover the written file and not just the image in
    // memory. grab() scales with the device pixel ratio, so the sizes agree at a ratio of 1.
    const QImage saved(file);
    EXPECT_EQ(saved.size(), dock.size());
    // Labels, frames and fields were painted, not one flat background.
    QSet<QRgb> colours;
    // Every second pixel in both directions is enough: at the minimum size of 270 by 611 that is
    // 135 times 306, or 41310 samples.
    for (int y = 0; y < saved.height(); y += 2)
        for (int x = 0; x < saved.width(); x += 2)
            colours.insert(saved.pixel(x, y));
    // At least nine different colours are required.
    EXPECT_GT(colours.size(), 8);
}

} // namespace
