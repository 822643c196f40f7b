/*
 * Checks the table model that presents one photo's metadata as one row per key, with the key's
 * German name in the vertical header and its value in the single column. The model follows the
 * main list: a new current photo or a changed list resets it, and a destroyed photo empties it.
 * Edits come in through setData(), which either stores the text and emits dataChanged() or keeps
 * the old value and emits editRefused() with a message. Tests find rows by their header name, not
 * by number, wherever the order itself is not the subject.
 */
#include "viewer/panels/VDMetaDataTableModel.h"

#include "viewer/photos/VDMetaData.h"
#include "viewer/tests/panels/VDPanelPhotos.h"

#include <QIcon>
#include <QSignalSpy>
#include <QSize>

#include <gtest/gtest.h>

namespace {

// Shows two photos before the model is built, so the model starts out with the first of them, the
// Canon photo.
class VDMetaDataTableModelTest : public VDPanelPhotos
{
protected:
    void SetUp() override
    {
        VDPanelPhotos::SetUp();
        show(copy({QStringLiteral("Canon_40D.jpg"), QStringLiteral("Nikon_D70.jpg")}));
        myModel = std::make_unique<VDMetaDataTableModel>();
    }
    void TearDown() override
    {
        // The model follows the main list and the photos, so it goes before the base fixture is
        // torn down.
        myModel.reset();
        VDPanelPhotos::TearDown();
    }

    /// The row of theKey.
    int row(const QString &theKey) const
    {
        for (int row = 0; row < myModel->rowCount(); ++row)
            if (myModel->headerData(row, Qt::Vertical).toString() == theKey)
                return row;
        // No row bears the name. An index made from -1 is invalid, which the edit test catches
        // with its ASSERT.
        return -1;
    }

    // The first photo of the list, which need not be the current one once a test has moved on.
    const VDPhoto *shown() const { return mainList()->photoList().first(); }

    std::unique_ptr<VDMetaDataTableModel> myModel;
};

TEST_F(VDMetaDataTableModelTest, SeventeenRowsInKeyOrderWithTheirGermanNames)
{
    // Stops here on a wrong count, as the checks below rely on fixed row numbers.
    ASSERT_EQ(myModel->rowCount(), 17);
    EXPECT_EQ(myModel->columnCount(), 1);
    const QStringList names = {QStringLiteral("Schlagworte"),        QStringLiteral("Titel"),
                               QStringLiteral("Fotograf"),           QStringLiteral("Copyright"),
                               QStringLiteral("Änderungsdatum"),     QStringLiteral("Erstelldatum"),
                               QStringLiteral("Aufnahmedatum"),      QStringLiteral("Breitengrad"),
                               QStringLiteral("Längengrad"),         QStringLiteral("Beschreibung"),
                               QStringLiteral("Kamerahersteller"),   QStringLiteral("Kameramodell"),
                               QStringLiteral("Programmname"),       QStringLiteral("Kommentare"),
                               QStringLiteral("RUMA:ABOProhibited"), QStringLiteral("RUMA:RedEyeCorrectionUsed"),
                               QStringLiteral("Bewertung")};
    for (int row = 0; row < names.size(); ++row)
        EXPECT_EQ(myModel->headerData(row, Qt::Vertical).toString(), names.at(row)) << row;
    EXPECT_EQ(myModel->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Tag Name"));
    EXPECT_EQ(myModel->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Wert"));
    EXPECT_FALSE(myModel->headerData(0, Qt::Vertical, Qt::ToolTipRole).isValid());

    // Row 6, counted from 0, is Aufnahmedatum in the list of names above. The value is the Canon
    // photo's, given as ISO text with a T between date and time.
    const QModelIndex captured = myModel->index(6, 0);
    EXPECT_EQ(captured.data().toString(), QStringLiteral("2008-05-30T15:56:01"));
    // An editor opens with the same value the cell displays.
    EXPECT_EQ(captured.data(Qt::EditRole), captured.data());
    EXPECT_TRUE(captured.data(Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_EQ(captured.data(Qt::SizeHintRole).toSize(), QSize(0, 0));
    EXPECT_FALSE(captured.data(Qt::ToolTipRole).isValid());
    // Rows run from 0 to 16, so 17 is the first one past the end and yields no value.
    EXPECT_FALSE(myModel->index(17, 0).data().isValid());
    // The invalid index is enabled and nothing else, so it cannot be edited.
    EXPECT_EQ(myModel->flags(QModelIndex()), Qt::ItemIsEnabled);
}

TEST_F(VDMetaDataTableModelTest, EditsAreCheckedAgainstTheFormTheirKeyIsReadIn)
{
    // One edit: the row's header name, the text entered and whether setData() has to accept it.
    struct Case
    {
        const char *row;
        QString text;
        bool valid;
    };
    // A date or an angle may be emptied, a rating may not. Seconds may be left out of a time. The
    // limits depend on the key: 100° is refused as a latitude, while 170° passes as a longitude
    // and 190° does not. Titel takes any form, so the date refused above is a valid title.
    const QList<Case> cases = {
        {"Aufnahmedatum", QStringLiteral("2014-05-01T12:00:00"), true},
        {"Aufnahmedatum", QStringLiteral("1.5.2014"), false},
        {"Aufnahmedatum", QString(), true},
        {"Änderungsdatum", QStringLiteral("2014-05-01T12:00"), true},
        {"Erstelldatum", QStringLiteral("gestern"), false},
        {"Bewertung", QStringLiteral("3"), true},
        {"Bewertung", QStringLiteral("0"), true},
        {"Bewertung", QStringLiteral("drei"), false},
        {"Bewertung", QStringLiteral("9"), false},
        {"Bewertung", QStringLiteral("-1"), false},
        {"Bewertung", QString(), false},
        {"Breitengrad", QString(), true},
        {"Breitengrad", QStringLiteral("50°, 6', 36\" N"), true},
        {"Breitengrad", QStringLiteral("north"), false},
        {"Breitengrad", QStringLiteral("100°, 0', 0\" N"), false},
        {"Längengrad", QStringLiteral("170°, 30', 0\" W"), true},
        {"Längengrad", QStringLiteral("190°, 0', 0\" E"), false},
        {"Titel", QStringLiteral("1.5.2014"), true},
        {"Schlagworte", QStringLiteral("drei;vier;"), true},
    };
    // The expected text by row name. Titel and Schlagworte have no entry, because their cases are
    // all accepted.
    const QMap<QString, QString> messages = {
        {QStringLiteral("Aufnahmedatum"),
         QStringLiteral("Bitte Datum und Uhrzeit in der Form 2014-05-01T12:00:00 eingeben.")},
        {QStringLiteral("Änderungsdatum"),
         QStringLiteral("Bitte Datum und Uhrzeit in der Form 2014-05-01T12:00:00 eingeben.")},
        {QStringLiteral("Erstelldatum"),
         QStringLiteral("Bitte Datum und Uhrzeit in der Form 2014-05-01T12:00:00 eingeben.")},
        {QStringLiteral("Bewertung"), QStringLiteral("Bitte eine Bewertung von 0 bis 5 eingeben.")},
        {QStringLiteral("Breitengrad"), QStringLiteral("Bitte den Winkel in der Form 50°, 6', 36\" N eingeben.")},
        {QStringLiteral("Längengrad"), QStringLiteral("Bitte den Winkel in der Form 50°, 6', 36\" N eingeben.")},
    };
    for (const Case &edit : cases) {
        // Some names contain umlauts, so the char literal has to be read as UTF-8 to equal the
        // header text.
        const QString name = QString::fromUtf8(edit.row);
        SCOPED_TRACE(name.toStdString() + " = " + edit.text.toStdString());
        const QModelIndex index = myModel->index(row(name), 0);
        ASSERT_TRUE(index.isValid());
        ASSERT_TRUE(myModel->flags(index) & Qt::ItemIsEditable);
        // Taken anew for each case, since the edits build up on one photo: after 3 and 0 are
        // accepted as ratings, the refused drei must leave 0 behind.
        const QString before = index.data().toString();
        // Both spies are created inside the loop, so their counts start from zero for each case.
        QSignalSpy changed(myModel.get(), &QAbstractItemModel::dataChanged);
        QSignalSpy refused(myModel.get(), &VDMetaDataTableModel::editRefused);

        EXPECT_EQ(myModel->setData(index, edit.text), edit.valid);

        if (edit.valid) {
            // The cell gives back the text as entered; 2014-05-01T12:00 does not gain seconds.
            EXPECT_EQ(index.data().toString(), edit.text);
            ASSERT_EQ(changed.count(), 1);
            // Both corners of the changed range are the edited cell, so a view repaints that cell
            // and not the whole table.
            EXPECT_EQ(changed.at(0).at(0).toModelIndex(), index);
            EXPECT_EQ(changed.at(0).at(1).toModelIndex(), index);
            EXPECT_EQ(refused.count(), 0);
        } else {
            EXPECT_EQ(index.data().toString(), before);
            EXPECT_EQ(changed.count(), 0);
            ASSERT_EQ(refused.count(), 1);
            // The second argument of editRefused() carries the message for the user.
            EXPECT_EQ(refused.at(0).at(1).toString(), messages.value(name));
        }
    }
    // Even an editable cell refuses a write under the display role.
    EXPECT_FALSE(
        myModel->setData(myModel->index(row(QStringLiteral("Titel")), 0), QStringLiteral("x"), Qt::DisplayRole));
    EXPECT_FALSE(myModel->setData(QModelIndex(), QStringLiteral("x")));
}

TEST_F(VDMetaDataTableModelTest, TheViewersMarksCannotBeEdited)
{
    for (const QString &name : {QStringLiteral("RUMA:ABOProhibited"), QStringLiteral("RUMA:RedEyeCorrectionUsed")}) {
        const QModelIndex index = myModel->index(row(name), 0);
        const QString before = index.data().toString();
        // The flag keeps a view from opening an editor, while setData() must refuse by itself for
        // callers that do not ask for flags. The rows stay enabled, so they are not greyed out.
        EXPECT_FALSE(myModel->flags(index) & Qt::ItemIsEditable) << qPrintable(name);
        EXPECT_TRUE(myModel->flags(index) & Qt::ItemIsEnabled) << qPrintable(name);
        EXPECT_FALSE(myModel->setData(index, QStringLiteral("1"))) << qPrintable(name);
        EXPECT_EQ(index.data().toString(), before);
    }
}

TEST_F(VDMetaDataTableModelTest, FollowsTheCurrentPhotoOfTheMainList)
{
    const VDPhoto *first = shown();
    const VDPhoto *second = mainList()->photoList().last();
    QSignalSpy resets(myModel.get(), &QAbstractItemModel::modelReset);
    const QString make = QStringLiteral("Kamerahersteller");

    // Neither call may reset the model: the first photo is already shown, and null is not an order
    // to clear the table.
    mainList()->setCurrentPhotoTo(first);
    myModel->setCurrentPhotoTo(nullptr);
    EXPECT_EQ(resets.count(), 0) << "the photo already shown";

    mainList()->setCurrentPhotoTo(second);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(myModel->index(row(make), 0).data().toString(), second->vdMetaData()->make());

    // The second photo is shown at this point, so a return to the first one's make proves that the
    // model reacted to the list.
    mainList()->emitListChanged();
    EXPECT_EQ(myModel->index(row(make), 0).data().toString(), first->vdMetaData()->make())
        << "a new list shows its first photo";

    // Counted again from here, because the changed list may have reset the model as well.
    const int before = resets.count();
    // Lives on the stack and was never put in the list; a model that took it over would keep a
    // pointer beyond the end of this test.
    VDPhoto stranger;
    myModel->setCurrentPhotoTo(&stranger);
    EXPECT_EQ(resets.count(), before) << "a photo the list lacks is ignored";
}

TEST_F(VDMetaDataTableModelTest, APhotoTheCollectionDropsIsNeverReadAgain)
{
    const VDPhoto *first = shown();
    // Makes sure that the photo removed next is the very one the model shows.
    mainList()->setCurrentPhotoTo(first);

    VDImageCollection::instance()->removePhoto(first);

    ASSERT_EQ(myModel->rowCount(), 17) << "the list's next photo";
    EXPECT_EQ(myModel->index(row(QStringLiteral("Kameramodell")), 0).data().toString(),
              mainList()->currentPhoto()->vdMetaData()->cameraModel());

    // Deleted behind the list's back: the model forgets it at once.
    const VDPhoto *last = mainList()->currentPhoto();
    // The list is not told and still holds the pointer, so the model has to learn of the deletion
    // from elsewhere.
    VDImageCollection::instance()->removePhotoFromMemory(last);
    EXPECT_EQ(myModel->rowCount(), 0);
    EXPECT_FALSE(myModel->index(0, 0).data().isValid());
    EXPECT_FALSE(myModel->headerData(0, Qt::Vertical).isValid());
    // Drops the list's pointer to the deleted photo before TearDown() works with the list.
    mainList()->setPhotos({});
}

} // namespace
