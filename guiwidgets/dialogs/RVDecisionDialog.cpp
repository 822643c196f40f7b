/*
 * Asks the user a question and keeps the pressed button as a decision code. The constructor hands
 * a frame configuration to RVDialog, then fills mainArea() with the text, picture, check box and
 * hint. A button press arrives through the base class's clicked signal at buttonClicked(), which
 * stores the code that currentDecision() and permanentDecision() later return.
 */
#include "guiwidgets/dialogs/RVDecisionDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

RVDecisionDialog::RVDecisionDialog(const QString &theText, const QString &theRememberText, QWidget *theParent,
                                   const QPixmap &thePixmap, const QString &theTitle,
                                   QDialogButtonBox::StandardButtons theButtons,
                                   QDialogButtonBox::StandardButton theDefaultButton)
    : RVDialog(createConfig(theButtons, theDefaultButton), theParent)
{
    const QString hint = tr("Sie können diese Einstellung jederzeit unter 'Optionen' wieder ändern.");
    auto *layout = new QGridLayout(mainArea());
    layout->setSpacing(5);
    layout->setRowStretch(0, 1);

    auto *text = new QLabel(theText, mainArea());
    text->setWordWrap(true);
    if (thePixmap.isNull()) {
        layout->addWidget(text, 0, 0, 1, 2, Qt::AlignTop);
    } else {
        auto *picture = new QLabel(mainArea());
        picture->setPixmap(thePixmap);
        layout->addWidget(picture, 0, 0, Qt::AlignTop);
        layout->addWidget(text, 0, 1, Qt::AlignTop);
    }
    if (!theRememberText.isEmpty()) {
        myRememberCheckBox = new QCheckBox(theRememberText, mainArea());
        myRememberCheckBox->setToolTip(hint);
        layout->addWidget(myRememberCheckBox, 1, 0, 1, 2, Qt::AlignBottom);
    }
    layout->addWidget(new QLabel(QStringLiteral("<small>(%1)</small>").arg(hint), mainArea()), 2, 0, 1, 2);

    renameButton(QDialogButtonBox::YesToAll, tr("Ja, und nicht wieder fragen."));
    renameButton(QDialogButtonBox::NoToAll, tr("Nein, und nicht wieder fragen."));
    setWindowTitle(theTitle.isEmpty() ? tr("Frage") : theTitle);
}

// Runs before the base class is constructed, so it must stay static. With DIALOG_CONFIG_NONE the
// frame creates neither the header bar nor its own check boxes; the remember box of this class is
// a separate one that isRememberCheckBoxChecked() does not see.
RVDialogConfig RVDecisionDialog::createConfig(QDialogButtonBox::StandardButtons theButtons,
                                              QDialogButtonBox::StandardButton theDefaultButton)
{
    const RVHeadlineConfig headline(
        {RVHeadlineItem(HEADLINE_ITEM_STRETCH, Qt::AlignCenter), RVHeadlineItem(HEADLINE_ITEM_HELP, Qt::AlignCenter)},
        nullptr, nullptr, 0, 0, -1);
    return RVDialogConfig(headline, DIALOG_CONFIG_NONE, theButtons, theDefaultButton);
}

int RVDecisionDialog::permanentDecision() const
{
    return myRememberCheckBox && myRememberCheckBox->isChecked() ? myDecision : 0;
}

// Each button accepts the dialog, No included, so an Accepted result from exec() does not mean
// Yes; callers must read the code. Escape bypasses this slot and leaves the code as it was.
void RVDecisionDialog::buttonClicked(int theDecision)
{
    switch (theDecision) {
    case QDialogButtonBox::Yes:
        myDecision = 1;
        break;
    case QDialogButtonBox::No:
        myDecision = 2;
        break;
    case QDialogButtonBox::YesToAll:
        myDecision = 5;
        break;
    case QDialogButtonBox::NoToAll:
        myDecision = 6;
        break;
    default:
        myDecision = 0;
        break;
    }
    accept();
}
