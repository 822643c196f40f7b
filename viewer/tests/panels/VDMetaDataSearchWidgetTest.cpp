/*
 * Drives the metadata search dock through its widgets and reads the outcome from two places: the
 * query getResult() builds and the names the main list shows. The fixture copies photos into a
 * folder, shows it, loads one more photo from another folder and then builds the dock. Filling a
 * field changes nothing in the list; a click on Apply filters the current directory, and a click
 * on Reset empties the form, shows the directory again and then emits resetQuery(). The locale
 * test stands apart, as it builds a dock for each locale under a changed program default.
 */
#include "viewer/panels/VDMetaDataSearchWidget.h"

#include "guiwidgets/frame/RVGUIWidgetsConfig.h"
#include "guiwidgets/inputs/RVRatingEdit.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVStagedResources.h"
#include "viewer/tests/VDScreenshot.h"
#include "viewer/tests/panels/VDPanelPhotos.h"
#include "viewer/tests/panels/VDPanelWidgets.h"

#include <QAbstractButton>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Kept in name order, because the tests compare it directly with shownNames(). These are bare file
// names; SetUp() puts the gps/ folder in front when it copies them.
const QStringList ourGps = {
    QStringLiteral("DSCN0010.jpg"), QStringLiteral("DSCN0012.jpg"), QStringLiteral("DSCN0021.jpg"),
    QStringLiteral("DSCN0025.jpg"), QStringLiteral("DSCN0027.jpg"), QStringLiteral("DSCN0029.jpg"),
    QStringLiteral("DSCN0038.jpg"), QStringLiteral("DSCN0040.jpg"), QStringLiteral("DSCN0042.jpg")};

using VDPanelWidgets::child;

// Gives each test eleven photos in the current directory, nine from ourGps and two from other
// cameras, and a twelfth that is loaded but must not turn up in a result.
class VDMetaDataSearchWidgetTest : public VDPanelPhotos
{
protected:
    void SetUp() override
    {
        VDPanelPhotos::SetUp();
        QStringList photos = {QStringLiteral("Canon_40D.jpg"), QStringLiteral("Nikon_D70.jpg")};
        for (const QString &name : ourGps)
            photos.append(QStringLiteral("gps/") + name);
        // The folder is kept because getResult() has to name it as the one directory of the query.
        myFolder = copy(photos);
        // Loaded too, but outside the current directory.
        VDImageCollection::instance()->importPhotosFromDirectory(
            QDir(copy({QStringLiteral("xmp/BlueSquare.jpg")}, QStringLiteral("elsewhere"))),
            QDirIterator::NoIteratorFlags, QString());
        show(myFolder);
        // Built last, when the photos are loaded and their folder is the current one.
        myDock = std::make_unique<VDMetaDataSearchWidget>();
    }
    void TearDown() override
    {
        // The dock goes before the base fixture is torn down, the reverse of the order in SetUp().
        myDock.reset();
        VDPanelPhotos::TearDown();
    }

    QLineEdit *field(const char *theName) const { return child<QLineEdit>(*myDock, theName); }
    // Apply and Reset are reached through their standard role in the button box.
    // QDialogButtonBox::button() gives null for a role the box lacks.
    QAbstractButton *button(QDialogButtonBox::StandardButton theButton) const
    {
        return child<QDialogButtonBox>(*myDock, "buttonBox")->button(theButton);
    }
    // The rating edit is found by its type inside a named holder widget, so theHolder tells the
    // minimum from the maximum.
    RVRatingEdit *stars(const char *theHolder) const
    {
        return child<QWidget>(*myDock, theHolder)->findChild<RVRatingEdit *>();
    }
    // The sort puts Canon_40D.jpg before the DSCN names and Nikon_D70.jpg after them, the order in
    // which shownNames() lists the unfiltered folder.
    QStringList allPhotos() const
    {
        QStringList names = ourGps;
        names << QStringLiteral("Canon_40D.jpg") << QStringLiteral("Nikon_D70.jpg");
        names.sort();
        return names;
    }

    QString myFolder;
    std::unique_ptr<VDMetaDataSearchWidget> myDock;
};

// The resource folder is first pointed at an empty temporary directory. Building the dock has to
// bring it back, so that resource() finds the icon list in the staged folder again.
TEST_F(VDMetaDataSearchWidgetTest, TakesTheProgramsGuiResourcesWhereverTheFolderPointed)
{
    const RVStagedResources staged;
    const QTemporaryDir elsewhere;
    ASSERT_TRUE(RVGUIWidgetsConfig::setResourceDir(elsewhere.path()));
    // Starts after setResourceDir(), so the count below covers messages from building the dock and
    // not from the change of folder.
    const RVMessageCapture log;
    const VDMetaDataSearchWidget dock;
    const QString list = QStringLiteral("icons-liste.xml");
    // canonicalFilePath() resolves links and relative parts, so two spellings of one file compare
    // equal.
    EXPECT_EQ(QFileInfo(RVGUIWidgetsConfig::resource(list)).canonicalFilePath(),
              QFileInfo(QStringLiteral(RV_STAGE_DIR "/Resources/guiwidgets/") + list).canonicalFilePath());
    EXPECT_EQ(log.count(QStringLiteral("GUI resource folder")), 0);
}

TEST_F(VDMetaDataSearchWidgetTest, TheFormCarriesItsGermanTexts)
{
    EXPECT_EQ(myDock->windowTitle(), QStringLiteral(" Filtern nach Metadaten"));
    EXPECT_EQ(myDock->toolTip(),
              QStringLiteral("Filtern Sie Ihre Fotos anhand der Metadaten. Es werden nur die Bilder "
                             "bearbeitet, die Sie bisher geladen haben."));
    // Pairs of object name and text. The object name is also printed on failure, since a wrong
    // text alone would not tell which label is meant.
    const QList<QPair<const char *, QString>> labels = {{"label_9", QStringLiteral("Aufnahmedatum : ")},
                                                        {"label_10", QStringLiteral("Von:")},
                                                        {"label_11", QStringLiteral("Bis:")},
                                                        {"label_18", QStringLiteral("Schlagworte")},
                                                        {"label_12", QStringLiteral("Titel:")},
                                                        {"label_5", QStringLiteral("Beschreibung:")},
                                                        {"label_13", QStringLiteral("Kommentar:")},
                                                        {"label_14", QStringLiteral("Kamerahersteller:")},
                                                        {"label", QStringLiteral("Kameramodell :")},
                                                        {"label_15", QStringLiteral("Fotograf:")},
                                                        {"label_16", QStringLiteral("Software:")},
                                                        {"label_17", QStringLiteral("Dateiname:")},
                                                        {"label_2", QStringLiteral("Minimale Wertung:")},
                                                        {"label_3", QStringLiteral("Maximale Wertung:")}};
    for (const auto &label : labels)
        EXPECT_EQ(child<QLabel>(*myDock, label.first)->text(), label.second) << label.first;
    const QList<QPair<const char *, QString>> tips = {
        {"commentLineEdit",
         QStringLiteral("Wenn Sie hier einen Text eintragen, werden nur Fotos angezeigt, deren "
                        "Kommentar  den vorgegebenen Text enthält.")},
        {"photographerLineEdit",
         QStringLiteral("Wenn Sie hier einen Namen eingeben, werden nur Fotos angezeigt, bei "
                        "denen dieser Name Bestandteil der Liste der Fotografen ist. ")},
        {"softwareLineEdit",
         QStringLiteral("Tragen Sie hier einen Text ein, um nur Fotos anzuzeigen, deren "
                        "Beschreibung im Feld \"Software\"  den vorgegebenen Text enthält.")},
        {"dateTimeOriginalStartDateTimeEdit",
         QStringLiteral("Wählen Sie hier den frühesten Zeitpunkt, an dem das "
                        "Foto erstellt sein worden darf.")},
        {"buttonBox",
         QStringLiteral("Hier können Sie den aktuellen Filter anwenden oder alle Bilder ohne Filterung "
                        "anzeigen.")}};
    // Looked up as plain QWidget, so that line edits, a date edit and the button box can share one
    // table.
    for (const auto &tip : tips)
        EXPECT_EQ(child<QWidget>(*myDock, tip.first)->toolTip(), tip.second) << tip.first;
    EXPECT_EQ(button(QDialogButtonBox::Apply)->toolTip(),
              QStringLiteral("Hiermit wenden Sie den aktuellen Filter an."));
    EXPECT_EQ(button(QDialogButtonBox::Reset)->toolTip(), QStringLiteral("Filter verwerfen und alle Fotos anzeigen."));
    // The date's form is the program locale's (dateFieldsFollowTheProgramLocale), the time's fixed.
    for (const char *edit : {"dateTimeOriginalStartDateTimeEdit", "dateTimeOriginalEndDateTimeEdit"})
        EXPECT_TRUE(child<QDateTimeEdit>(*myDock, edit)->displayFormat().endsWith(QStringLiteral("yyyy HH:mm:ss")));
    // An untouched form spans the full range of ratings, 0 to 5, and so shuts out no photo by its
    // stars.
    EXPECT_EQ(stars("minStarWidget")->value(), 0);
    EXPECT_EQ(stars("maxStarWidget")->value(), 5);
    // The fixed size keeps the picture's dimensions the same from run to run. grab() renders the
    // dock although it was never shown.
    myDock->resize(300, 680);
    EXPECT_TRUE(myDock->grab().save(VDScreenshot::path(QStringLiteral("VDMetaDataSearchWidget.png"))));
}

// Each text field goes into its own key of the query's pattern exactly as typed.
TEST_F(VDMetaDataSearchWidgetTest, EveryTextFieldFillsItsKeyOfThePattern)
{
    const QList<QPair<const char *, QString>> fields = {{"subjectLineEdit", VDMetaData::SUBJECT},
                                                        {"modelLineEdit", VDMetaData::MODEL},
                                                        {"imageDescriptionLineEdit", VDMetaData::IMAGE_DESCRIPTION},
                                                        {"commentLineEdit", VDMetaData::USER_COMMENT},
                                                        {"cameraMakeLineEdit", VDMetaData::MAKE},
                                                        {"photographerLineEdit", VDMetaData::ARTIST},
                                                        {"softwareLineEdit", VDMetaData::SOFTWARE},
                                                        {"titleLineEdit", VDMetaData::TITLE}};
    for (const auto &entry : fields) {
        SCOPED_TRACE(entry.first);
        // Blanks at both ends would reveal any trimming on the way into the query.
        field(entry.first)->setText(QStringLiteral("  mit Blanks "));

        // Read straight from the form; no click on Apply is needed to build a query.
        VDMetaDataQuery query = myDock->getResult();

        const QMap<QString, QString> pattern = query.searchDescription()->data();
        // Walks the whole pattern, so text that leaks into a second key fails as well. With
        // modelLineEdit filled, MODEL must hold the text and the other keys an empty string.
        for (auto it = pattern.cbegin(); it != pattern.cend(); ++it)
            EXPECT_EQ(it.value(), it.key() == entry.second ? QStringLiteral("  mit Blanks ") : QString())
                << qPrintable(it.key());
        EXPECT_EQ(query.directories(), QList<QDir>({QDir(myFolder)}));
        // Without this the next round would find two keys filled and fail on the earlier one.
        field(entry.first)->clear();
    }
}

TEST_F(VDMetaDataSearchWidgetTest, ApplyFiltersTheCurrentDirectoryAndResetShowsItAgain)
{
    button(QDialogButtonBox::Apply)->click();
    EXPECT_EQ(shownNames(), allPhotos()) << "untouched: the whole current directory, nothing from elsewhere";

    // The make has to match as a whole: NIKON finds the nine GPS photos but not the Nikon_D70.jpg,
    // whose make merely begins with that word.
    field("cameraMakeLineEdit")->setText(QStringLiteral("NIKON"));
    button(QDialogButtonBox::Apply)->click();
    EXPECT_EQ(shownNames(), ourGps) << "\"NIKON CORPORATION\" is another make";

    // The file name matches by part and without regard to case: dscn002 finds DSCN0021 to
    // DSCN0029. The make is still filled in, so both conditions apply together.
    field("fileNameLineEdit")->setText(QStringLiteral("dscn002"));
    button(QDialogButtonBox::Apply)->click();
    EXPECT_EQ(shownNames(),
              QStringList({QStringLiteral("DSCN0021.jpg"), QStringLiteral("DSCN0025.jpg"),
                           QStringLiteral("DSCN0027.jpg"), QStringLiteral("DSCN0029.jpg")}));

    // Records what the main list shows at the moment the signal arrives. The connection is direct,
    // so the lambda runs inside the click on Reset and would see the filtered list if the signal
    // came too early.
    QStringList shownAtReset;
    QObject::connect(myDock.get(), &VDMetaDataSearchWidget::resetQuery, myDock.get(),
                     [&shownAtReset] { shownAtReset = shownNames(); });
    // The start date and the maximum rating are changed without Apply, so Reset has to restore
    // fields that never took part in a filter.
    auto *start = child<QDateTimeEdit>(*myDock, "dateTimeOriginalStartDateTimeEdit");
    start->setDateTime(QDateTime(QDate(2008, 1, 1), QTime(0, 0)));
    stars("maxStarWidget")->setValue(2);

    button(QDialogButtonBox::Reset)->click();

    EXPECT_EQ(shownAtReset, allPhotos()) << "resetQuery() comes after the rebuild";
    EXPECT_TRUE(field("cameraMakeLineEdit")->text().isEmpty());
    EXPECT_TRUE(field("fileNameLineEdit")->text().isEmpty());
    // The dates go back to the ends of the valid range, not to an empty value or to today.
    EXPECT_EQ(start->dateTime(), QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
    EXPECT_EQ(child<QDateTimeEdit>(*myDock, "dateTimeOriginalEndDateTimeEdit")->dateTime(),
              QDateTime(QDate(2050, 12, 31), QTime(23, 59, 59)));
    EXPECT_EQ(stars("minStarWidget")->value(), 0);
    EXPECT_EQ(stars("maxStarWidget")->value(), 5);
}

TEST_F(VDMetaDataSearchWidgetTest, TheStarsAndDatesApplyOnlyWithApply)
{
    // Gives one photo a rating above the limit of 3 set below; the others must then drop out.
    photo(QStringLiteral("DSCN0010.jpg"))->vdMetaData()->setAdobePhotoRating(4);

    stars("minStarWidget")->setValue(3);
    EXPECT_EQ(shownNames(), allPhotos()) << "nothing before Apply";

    button(QDialogButtonBox::Apply)->click();
    EXPECT_EQ(shownNames(), QStringList({QStringLiteral("DSCN0010.jpg")}));

    // The rating limit is lifted first, as it would still count beside the date and hide the
    // unrated Canon photo. The end date then separates May from October.
    stars("minStarWidget")->setValue(0);
    auto *end = child<QDateTimeEdit>(*myDock, "dateTimeOriginalEndDateTimeEdit");
    end->setDateTime(QDateTime(QDate(2008, 6, 1), QTime(0, 0)));
    button(QDialogButtonBox::Apply)->click();
    EXPECT_TRUE(shownNames().contains(QStringLiteral("Canon_40D.jpg"))) << "taken 2008-05-30";
    EXPECT_FALSE(shownNames().contains(QStringLiteral("DSCN0010.jpg"))) << "taken 2008-10-22";
}

TEST_F(VDMetaDataSearchWidgetTest, TheDateFieldsStopAtTheValidRange)
{
    // Values outside the range are moved to its nearer end, not refused: 1850 becomes the first
    // moment of 1900, and 2100 the last second of 2050.
    for (const char *name : {"dateTimeOriginalStartDateTimeEdit", "dateTimeOriginalEndDateTimeEdit"}) {
        auto *edit = child<QDateTimeEdit>(*myDock, name);
        edit->setDateTime(QDateTime(QDate(1850, 1, 1), QTime(0, 0)));
        EXPECT_EQ(edit->dateTime(), QDateTime(QDate(1900, 1, 1), QTime(0, 0))) << name;
        edit->setDateTime(QDateTime(QDate(2100, 1, 1), QTime(0, 0)));
        EXPECT_EQ(edit->dateTime(), QDateTime(QDate(2050, 12, 31), QTime(23, 59, 59))) << name;
        EXPECT_GE(edit->minimumWidth(), 150);
    }
}

// The date fields write the program's locale (German unless the texts are in another language),
// never one fixed form.
TEST(VDMetaDataSearchWidgetLocaleTest, dateFieldsFollowTheProgramLocale)
{
    // A default-constructed QLocale copies the present default, which is put back at the end.
    const QLocale before;
    const struct
    {
        QLocale locale;
        const char *start;
        const char *end;
    } rows[] = {
        {QLocale(QLocale::German, QLocale::Germany), "01.01.1900 00:00:00", "31.12.2050 23:59:59"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "1/1/1900 00:00:00", "12/31/2050 23:59:59"},
    };
    for (const auto &row : rows) {
        QLocale::setDefault(row.locale);
        // Built after setDefault() and anew for each row, so the date fields take their form from
        // that row's locale.
        VDMetaDataSearchWidget dock;
        dock.resize(300, 400);
        const auto *start = child<QDateTimeEdit>(dock, "dateTimeOriginalStartDateTimeEdit");
        const auto *end = child<QDateTimeEdit>(dock, "dateTimeOriginalEndDateTimeEdit");
        EXPECT_EQ(start->text(), QString::fromLatin1(row.start)) << qPrintable(row.locale.name());
        EXPECT_EQ(end->text(), QString::fromLatin1(row.end)) << qPrintable(row.locale.name());
        // The width is compared after show(), when the layout has given the fields their real
        // size.
        dock.show();
        EXPECT_GE(start->width(), start->fontMetrics().horizontalAdvance(start->text())) << "the date is whole";
        // The locale's name goes into the file name, so the second picture does not overwrite the
        // first.
        EXPECT_TRUE(dock.grab().save(VDScreenshot::path(QStringLiteral("searchdock-%1.png").arg(row.locale.name()))));
    }
    // The default locale belongs to the whole process and would otherwise stay US English for
    // later tests. The loop checks with EXPECT, which goes on after a failure, so this line is
    // still reached.
    QLocale::setDefault(before);
}

} // namespace
