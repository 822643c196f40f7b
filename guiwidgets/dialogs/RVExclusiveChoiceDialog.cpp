/*
 * Lets the user pick one of several possibilities and reports the pick with a status. The
 * constructor builds the fixed parts; the caller then adds the buttons with addPossibility()
 * before showing the dialog. A pressed button goes through the signal mapper to decisionMade(),
 * which stores the result and accepts, while the ways of cancelling end in cancelPressed().
 * Callers read result(), which hides QDialog::result() and returns the status and value instead of
 * the dialog code.
 */
#include "guiwidgets/dialogs/RVExclusiveChoiceDialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCommandLinkButton>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

RVExclusiveChoiceDialog::RVExclusiveChoiceDialog(const QString &theTitle, const QString &theHeadline,
                                                 const QString &theSubHeadline,
                                                 RVExclusiveChoiceDialogOptions theOptions,
                                                 const QString &theRememberText, const QPixmap &thePixmap,
                                                 QWidget *theParent)
    : RVDialog(createConfig(theOptions), theParent)
{
    setWindowTitle(theTitle);
    setDialogFlags(theOptions);
    fillMainArea(theOptions, theHeadline, theSubHeadline, thePixmap, theRememberText);
    connect(&mySignalMapper, &QSignalMapper::mappedInt, this, &RVExclusiveChoiceDialog::decisionMade);
    // Cancel and Escape both end in rejected. accept() does not emit it, so a choice stored by
    // decisionMade() is not overwritten.
    connect(this, &QDialog::rejected, this, &RVExclusiveChoiceDialog::cancelPressed);
}

// Without the cancel option both values are NoButton, so the button row is empty and has no
// default button. With it, Cancel is also the default.
RVDialogConfig RVExclusiveChoiceDialog::createConfig(RVExclusiveChoiceDialogOptions theOptions)
{
    const bool cancel = theOptions & EXCLUSIVE_CHOICE_CANCEL_BUTTON;
    return RVDialogConfig(RVHeadlineConfig({}, nullptr, nullptr, 0, 0, -1), DIALOG_CONFIG_NONE,
                          cancel ? QDialogButtonBox::Cancel : QDialogButtonBox::NoButton,
                          cancel ? QDialogButtonBox::Cancel : QDialogButtonBox::NoButton);
}

void RVExclusiveChoiceDialog::setDialogFlags(RVExclusiveChoiceDialogOptions theOptions)
{
    // setWindowFlags() hides a visible widget, so this has to happen before the dialog is shown.
    if (theOptions & EXCLUSIVE_CHOICE_NO_CONTEXT_HELP)
        setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

void RVExclusiveChoiceDialog::fillMainArea(RVExclusiveChoiceDialogOptions theOptions, const QString &theHeadline,
                                           const QString &theSubHeadline, const QPixmap &thePixmap,
                                           const QString &theRememberText)
{
    auto *layout = new QVBoxLayout(mainArea());
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(10);
    layout->addWidget(createInfoArea(mainArea(), theHeadline, theSubHeadline, thePixmap));
    // This stretch and the equal one below the buttons share spare height, which keeps the buttons
    // in the middle.
    layout->addStretch(1);
    layout->addWidget(createCommandLinkBox(mainArea()));
    layout->addStretch(1);
    // Without the option myRememberCheckBox stays null, which decisionMade() takes as not ticked.
    if (theOptions & EXCLUSIVE_CHOICE_SHOW_REMEMBER_BOX)
        layout->addWidget(createRememberBox(mainArea(), theRememberText));
    layout->setSizeConstraint(QLayout::SetMinimumSize);
}

QWidget *RVExclusiveChoiceDialog::createInfoArea(QWidget *theParent, const QString &theHeadline,
                                                 const QString &theSubHeadline, const QPixmap &thePixmap)
{
    auto *area = new QWidget(theParent);
    auto *layout = new QGridLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget *headline = createTextLabel(area, theHeadline, "RVExclusiveChoiceDialogHeadlineLabel");
    if (thePixmap.isNull()) {
        layout->addWidget(headline, 0, 0, 1, 2);
    } else {
        layout->addWidget(createPixmapLabel(area, thePixmap), 0, 0);
        layout->addWidget(headline, 0, 1);
    }
    layout->addWidget(createTextLabel(area, theSubHeadline, "RVExclusiveChoiceDialogHeadlineSubLabel"), 1, 0, 1, 2);
    return area;
}

// An empty text gives a plain widget, so the caller can put the result into its grid either way.
// That placeholder has no object name, so a lookup by name finds nothing.
QWidget *RVExclusiveChoiceDialog::createTextLabel(QWidget *theParent, const QString &theText, const char *theObjectName)
{
    if (theText.isEmpty())
        return new QWidget(theParent);
    auto *label = new QLabel(theText, theParent);
    label->setWordWrap(true);
    label->setObjectName(QLatin1String(theObjectName));
    return label;
}

QWidget *RVExclusiveChoiceDialog::createPixmapLabel(QWidget *theParent, const QPixmap &thePixmap)
{
    auto *label = new QLabel(theParent);
    // Fits the picture into 128 x 128 and keeps its proportions: 256 x 64 becomes 128 x 32.
    // Smaller pictures are enlarged, so 32 x 32 becomes 128 x 128.
    label->setPixmap(thePixmap.scaled(128, 128, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return label;
}

QWidget *RVExclusiveChoiceDialog::createCommandLinkBox(QWidget *theParent)
{
    myCommandLinkBox = new QWidget(theParent);
    myCommandLinkLayout = new QVBoxLayout(myCommandLinkBox);
    myCommandLinkLayout->setContentsMargins(0, 0, 0, 0);
    myCommandLinkLayout->setSizeConstraint(QLayout::SetMinimumSize);
    return myCommandLinkBox;
}

QWidget *RVExclusiveChoiceDialog::createRememberBox(QWidget *theParent, const QString &theRememberText)
{
    auto *box = new QWidget(theParent);
    auto *layout = new QVBoxLayout(box);
    myRememberCheckBox = new QCheckBox(
        theRememberText.isEmpty() ? tr("Diese Entscheidung für die Zukunft merken.") : theRememberText, box);
    layout->addWidget(myRememberCheckBox);
    layout->addWidget(new QLabel(tr("Sie können diese Einstellung jederzeit unter 'Optionen' wieder ändern."), box));
    return box;
}

// The mapper finds the value by the sending button, so two buttons may share a value. The overload
// of map() without arguments drops the checked state that clicked carries. A value of 0 is
// allowed, but a cancelled dialog also reports 0, so callers must check the status first.
void RVExclusiveChoiceDialog::addPossibility(const QString &theText, const QString &theDescription, int theValue)
{
    auto *button = new QCommandLinkButton(theText, theDescription, myCommandLinkBox);
    myCommandLinkLayout->addWidget(button);
    connect(button, &QCommandLinkButton::clicked, &mySignalMapper, qOverload<>(&QSignalMapper::map));
    mySignalMapper.setMapping(button, theValue);
}

void RVExclusiveChoiceDialog::decisionMade(int theDecision)
{
    const bool remember = myRememberCheckBox && myRememberCheckBox->isChecked();
    // Combining two status values yields an int, hence the cast back. Value 7 with the box ticked
    // gives status 5 (1 | 4) and value 7; unticked it gives status 1.
    myResult = RVExclusiveChoiceDialogResult(
        remember
            ? RVExclusiveChoiceDialogResultStatus(EXCLUSIVE_CHOICE_STATUS_CHOSEN | EXCLUSIVE_CHOICE_STATUS_REMEMBER)
            : EXCLUSIVE_CHOICE_STATUS_CHOSEN,
        theDecision);
    accept();
}

void RVExclusiveChoiceDialog::cancelPressed()
{
    myResult = RVExclusiveChoiceDialogResult(EXCLUSIVE_CHOICE_STATUS_CANCELED, 0);
}

void RVExclusiveChoiceDialog::closeEvent(QCloseEvent *theEvent)
{
    // The base handler rejects a visible dialog, which runs cancelPressed() again through
    // rejected; the second call stores the same result.
    cancelPressed();
    RVDialog::closeEvent(theEvent);
}
