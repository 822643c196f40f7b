/*
 * Fills the dialog's form, adapts it to what the caller permits and turns the chosen radio button
 * into a result code. init() must run first, because the other methods work on the widgets it
 * creates. Both file names live in the line edits, so whatever the user types there is what gets
 * checked and returned. The result starts as discard and changes to a write only after the target
 * name and the transparency question have passed.
 */
#include "guiwidgets/dialogs/RVSaveModifiedImageOptionsImpl.h"

#include "guiwidgets/dialogs/RVSaveModifiedImageOptions.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

RVSaveModifiedImageOptionsImpl::RVSaveModifiedImageOptionsImpl(RVSaveModifiedImageOptions *theDialog)
    : myDialog(theDialog)
{
}

void RVSaveModifiedImageOptionsImpl::init(bool theAllowCancel, bool theOfferDiscard, bool theHasTransparency,
                                          bool theOriginalWritable)
{
    myUi.setupUi(myDialog);
    if (!theOfferDiscard)
        myUi.discardRadioButton->hide();
    if (!theOriginalWritable) {
        myUi.overwriteOriginalRadioButton->setEnabled(false);
        myUi.overwriteOriginalRadioButton->setToolTip(
            RVSaveModifiedImageOptions::tr("Leider kann das Originaldateiformat nicht geschrieben werden."));
    }
    connect(myUi.chooseFilePushButton, &QPushButton::clicked, this, &RVSaveModifiedImageOptionsImpl::selectNewFileName);
    if (!theAllowCancel) {
        // removeButton() takes the button out of the box without deleting it, hence the explicit
        // delete. button() gives null when the form has no Cancel.
        if (QPushButton *cancel = myUi.buttonBox->button(QDialogButtonBox::Cancel)) {
            myUi.buttonBox->removeButton(cancel);
            delete cancel;
        }
    }
    myHasTransparency = theHasTransparency;
}

QString RVSaveModifiedImageOptionsImpl::originalFileName() const
{
    return myUi.originalNameLineEdit->text();
}

QString RVSaveModifiedImageOptionsImpl::newFileName() const
{
    return myUi.newNameLineEdit->text();
}

void RVSaveModifiedImageOptionsImpl::setOriginalFileName(const QString &theName)
{
    myUi.originalNameLineEdit->setText(theName);
}

void RVSaveModifiedImageOptionsImpl::setSuggestionForNewName(const QString &theName)
{
    myUi.newNameLineEdit->setText(theName);
}

void RVSaveModifiedImageOptionsImpl::selectNewFileName()
{
    // The current new name serves as the starting folder and file name of the file dialog.
    const QString chosen = QFileDialog::getSaveFileName(myDialog, RVSaveModifiedImageOptions::tr("Speichern als"),
                                                        myUi.newNameLineEdit->text());
    // A cancelled file dialog keeps the name there was.
    if (!chosen.isEmpty())
        myUi.newNameLineEdit->setText(chosen);
}

bool RVSaveModifiedImageOptionsImpl::takeChoice()
{
    // Discard is decided first because it writes no file, so neither an empty name nor lost
    // transparency matters.
    if (myUi.discardRadioButton->isChecked()) {
        myResult = 2;
        return true;
    }
    const bool overwrite = myUi.overwriteOriginalRadioButton->isChecked();
    const QString fileToWrite = overwrite ? originalFileName() : newFileName();
    // Closing with nothing to write to would lose the edit.
    if (fileToWrite.trimmed().isEmpty())
        return false;
    // Has to follow the choice of the target, since the format is judged by that file's name.
    // Answering No leaves myResult as it was.
    if (!confirmLossOfTransparency(fileToWrite))
        return false;
    myResult = overwrite ? 0 : 1;
    return true;
}

bool RVSaveModifiedImageOptionsImpl::confirmLossOfTransparency(const QString &theFileToWrite) const
{
    // suffix() is the part after the last dot: "foto.PNG" passes without a question, while
    // "foto.png.jpg" and a name without extension ask.
    if (!myHasTransparency ||
        QFileInfo(theFileToWrite).suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) == 0)
        return true;
    const QString text = RVSaveModifiedImageOptions::tr(
        "Das Foto enthält Transparenzen, die im von Ihnen gewählten Format nicht gespeichert werden können.\n"
        "Wollen sie die Transparenzen verwerfen, drücken Sie bitte \"Ja\" und das Foto wird gespeichert.\n"
        "Andernfalls drücken Sie bitte \"Nein\" und wählen ein Format, das Transparenzen unterstützt, zum Beispiel "
        "\"png\".");
    // Closing the box with Escape counts as No, so the dialog stays open.
    return QMessageBox::question(myDialog, RVSaveModifiedImageOptions::tr("Transparenz verwerfen ?"), text,
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}
