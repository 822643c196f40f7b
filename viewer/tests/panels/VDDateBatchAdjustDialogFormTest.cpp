/*
 * Checks the German texts, field states, grid layout and buttons of the date correction form, then
 * the help that the finished dialog adds to it. The fixture sets the form up on a bare QDialog, so
 * its tests see the form without any code of the dialog class. The last test needs that code and
 * therefore builds the real dialog and finds its widgets by object name. Both parts compare
 * against the same expected help texts, which are built once as constants.
 */
#include "guiwidgets/controls/RVPixmapButton.h"
#include "testsupport/RVStagedResources.h"
#include "ui_VDDateBatchAdjustDialog.h"
#include "viewer/panels/VDDateBatchAdjustDialog.h"
#include "viewer/tests/photos/VDPhotoFixtures.h"

#include <QSignalSpy>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

// Builds the expected help text with one element per line, because the comparisons are exact down
// to the line breaks. Two items and one break give 2 + 2 + 1 + 2 = 7 lines joined by six newlines,
// with none at the end.
QString tip(const QStringList &theItems, int theBreaks)
{
    QStringList parts {
        QStringLiteral("<body style=\"margin-top:0px\">"),
        QStringLiteral("<ul style=\"margin-right:20px; margin-top:20px;padding-top:20px;font-size:12pt;\">")};
    for (const QString &item : theItems)
        parts.append(QStringLiteral("<li>") + item + QStringLiteral("</li>"));
    // The breaks follow the last item but still stand inside the list, before its closing tag.
    for (int i = 0; i < theBreaks; ++i)
        parts.append(QStringLiteral("<br>"));
    parts += {QStringLiteral("</ul>"), QStringLiteral("</body>")};
    return parts.join(QLatin1Char('\n'));
}

const QString ourTipOne = tip(
    {QStringLiteral("Wählen Sie zunächst den Ordner mit den Referenzfotos aus.Darin dürfen sich auch die zu ändernden "
                    "Fotos befinden."),
     QStringLiteral("Über die Filter-Funktion können Sie die Auswahl auf ein Kameramodell oder anhand der Dateinamen "
                    "einschränken."),
     QStringLiteral(
         "Klicken Sie auf ein Foto, das ungefähr zur gleichen Zeit aufgenommen wurde wie das Foto, dessen Zeit "
         "Sie nun einstellen wollen.")},
    1);
const QString ourTipTwo = tip(
    {QStringLiteral("Wählen Sie hier die Fotos aus dem Ordner, für die Sie Datum und Uhrzeit neu einstellen wollen."),
     QStringLiteral("Verwenden Sie die Filter-Funktion, um die Auswahl anhand des Kameramodells oder des Dateinamens "
                    "einzuschränken."),
     QStringLiteral("Klicken Sie auf das Foto, das ungefähr zur gleichen Zeit aufgenommen wurde wie das Referenzfoto "
                    "in der oberen Fotostrecke.")},
    2);
const QString ourTipThree = tip(
    {QStringLiteral("Die neue Zeit für die zu ändernden Fotos wird durch die Wahl des Referenzfotos voreingestellt."),
     QStringLiteral("Sie können hier aber auch manuell den neuen Wert festlegen.")},
    1);

// GoogleTest makes a new fixture object for each test, so a dialog changed or closed by one test
// does not affect the next.
class VDDateBatchAdjustDialogFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VDPhotoFixtures::startUp();
        myForm.setupUi(&myDialog);
    }

    // Constructed with the fixture, before SetUp runs, so the QApplication must already exist by
    // then.
    QDialog myDialog;
    // Holds only pointers; the widgets belong to myDialog and are deleted with it.
    Ui_DateBatchAdjustDialog myForm;
};

// The German texts, exactly.
TEST_F(VDDateBatchAdjustDialogFormTest, Texts)
{
    // The fixture gives the dialog no name, and setupUi sets one only when the name is empty.
    EXPECT_EQ(myDialog.objectName(), QStringLiteral("DateBatchAdjustDialog"));
    EXPECT_EQ(myDialog.windowTitle(), QStringLiteral("Aufnahmedaten korrigieren"));
    // Each entry must be a QLabel: the loop below casts it and uses the result without a null
    // check.
    const QList<std::pair<QWidget *, QString>> texts = {
        {myForm.label_14, QStringLiteral("Referenzfotos auswählen")},
        {myForm.label_15, QStringLiteral("Zu ändernde Fotos auswählen")},
        {myForm.label_16, QStringLiteral("Neue Zeit einstellen")},
        {myForm.label, QStringLiteral("Kamerahersteller")},
        {myForm.label_6, QStringLiteral("Kamerahersteller")},
        {myForm.label_2, QStringLiteral("Kameramodell")},
        {myForm.label_7, QStringLiteral("Kameramodell")},
        {myForm.label_3, QStringLiteral("Dateiname")},
        {myForm.label_8, QStringLiteral("Dateiname")},
        {myForm.label_4, QStringLiteral("Referenzdatum:")},
        {myForm.label_5, QStringLiteral("Referenzzeit:")},
        {myForm.label_9, QStringLiteral("Aktuelles Datum:")},
        {myForm.label_10, QStringLiteral("Aktuelle Zeit")},
        {myForm.label_12, QStringLiteral("Neues Datum:")},
        {myForm.label_11, QStringLiteral("Neue Zeit:")},
        {myForm.iconOneLabel, QStringLiteral("TextLabel")},
        {myForm.iconTwoLabel, QStringLiteral("TextLabel")},
        {myForm.iconThreeLabel, QStringLiteral("TextLabel")},
    };
    for (const auto &text : texts)
        EXPECT_EQ(qobject_cast<QLabel *>(text.first)->text(), text.second) << text.first->objectName().toStdString();
    for (QPushButton *button : {myForm.pushButtonApplySourceFilter, myForm.pushButtonApplyTargetFilter})
        EXPECT_EQ(button->text(), QStringLiteral("Anwenden"));
    for (QPushButton *button : {myForm.pushButtonResetSourceFilter, myForm.pushButtonResetTargetFilter})
        EXPECT_EQ(button->text(), QStringLiteral("Zurücksetzen"));
    EXPECT_EQ(myForm.groupBoxReferenceFilter->title(), QStringLiteral("Filter"));
    EXPECT_EQ(myForm.groupBoxTargetDateTime->title(), QStringLiteral("Datum und Uhrzeit"));
    // The qualified call reads the tooltip stored by QWidget itself, whatever the button class
    // declares under that name.
    EXPECT_EQ(myForm.infoOnePushButton->QWidget::toolTip(), ourTipOne);
    EXPECT_EQ(myForm.infoTwoPushButton->QWidget::toolTip(), ourTipTwo);
    EXPECT_EQ(myForm.infoThreePushButton->QWidget::toolTip(), ourTipThree);
}

// Only the new date and time can be edited; of the four disabled fields only the target
// time is not read-only.
TEST_F(VDDateBatchAdjustDialogFormTest, DateAndTimeFields)
{
    struct Field
    {
        // The common base of QDateEdit and QTimeEdit, so one loop can check both kinds.
        QAbstractSpinBox *field;
        bool enabled;
        bool readOnly;
    };
    for (const Field &f : {Field {myForm.dateEditSource, false, true}, Field {myForm.timeEditSource, false, true},
                           Field {myForm.dateEditTarget, false, true}, Field {myForm.timeEditTarget, false, false},
                           Field {myForm.dateEditResult, true, false}, Field {myForm.timeEditResult, true, false}}) {
        SCOPED_TRACE(f.field->objectName().toStdString());
        EXPECT_EQ(f.field->isEnabled(), f.enabled);
        EXPECT_EQ(f.field->isReadOnly(), f.readOnly);
        // The arrows go with the enabled state, not with read-only: the target time is writable
        // but disabled, so it has no buttons.
        EXPECT_EQ(f.field->buttonSymbols(), f.enabled ? QAbstractSpinBox::UpDownArrows : QAbstractSpinBox::NoButtons);
        EXPECT_EQ(f.field->minimumWidth(), 90);
    }
}

// The reference filter's boxes and file name span two columns of their grid, the target's one.
TEST_F(VDDateBatchAdjustDialogFormTest, FilterGrids)
{
    // The second value of each pair is the column span expected in all three rows.
    for (const auto &grid : {std::make_pair(myForm.gridLayout_3, 2), std::make_pair(myForm.gridLayout_4, 1)}) {
        for (int row = 0; row < 3; ++row) {
            int r, c, rowSpan, columnSpan;
            // getItemPosition takes an index, so the item covering column 1 is first traced back
            // to its index through its widget. That cell must hold a widget, or the chain
            // dereferences null. Only the column span is compared; the other outputs are required
            // by the call.
            grid.first->getItemPosition(grid.first->indexOf(grid.first->itemAtPosition(row, 1)->widget()), &r, &c,
                                        &rowSpan, &columnSpan);
            EXPECT_EQ(columnSpan, grid.second) << grid.first->objectName().toStdString() << " row " << row;
        }
    }
}

// Cancel rejects; Apply emits neither accepted nor rejected.
TEST_F(VDDateBatchAdjustDialogFormTest, ButtonBox)
{
    QSignalSpy accepted(&myDialog, &QDialog::accepted);
    QSignalSpy rejected(&myDialog, &QDialog::rejected);
    myForm.buttonBox->button(QDialogButtonBox::Apply)->click();
    // Sizes cannot be negative, so a sum of 0 means that neither signal came.
    EXPECT_EQ(accepted.size() + rejected.size(), 0);
    myForm.buttonBox->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(rejected.size(), 1);
    // Rejected is 0, which is also the result of a new dialog, so the spy count above is what
    // shows that the click took effect.
    EXPECT_EQ(myDialog.result(), QDialog::Rejected);
}

// The dialog puts the step pictures in place of "TextLabel", and a click on an info button
// shows its help text at once.
TEST(VDDateBatchAdjustDialogHelpTest, StepPicturesAndHelpOnClick)
{
    VDPhotoFixtures::startUp();
    // Declared before the dialog so that it exists while the dialog is constructed and outlives
    // it.
    RVStagedResources resources;
    VDDateBatchAdjustDialog dialog(nullptr);
    for (const char *name : {"iconOneLabel", "iconTwoLabel", "iconThreeLabel"}) {
        auto *label = dialog.findChild<QLabel *>(QLatin1String(name));
        EXPECT_TRUE(label->text().isEmpty()) << name;
        // Setting a pixmap on a QLabel clears its text, so the two checks together show that the
        // picture replaced the placeholder.
        EXPECT_FALSE(label->pixmap(Qt::ReturnByValue).isNull()) << name;
    }
    dialog.show();
    for (const auto &help :
         {std::make_pair("infoOnePushButton", ourTipOne), std::make_pair("infoTwoPushButton", ourTipTwo),
          std::make_pair("infoThreePushButton", ourTipThree)}) {
        auto *button = dialog.findChild<RVPixmapButton *>(QLatin1String(help.first));
        EXPECT_FALSE(button->icon().isNull()) << help.first;
        // click() runs the connected slots before it returns, so the tooltip is checked without
        // waiting for events.
        button->click();
        EXPECT_TRUE(QToolTip::isVisible()) << help.first;
        EXPECT_EQ(QToolTip::text(), help.second) << help.first;
        // Dismisses this tip before the next button's turn. The three help texts differ, so the
        // text check also tells a new tip from the previous one.
        QToolTip::hideText();
    }
    dialog.hide();
}

} // namespace
