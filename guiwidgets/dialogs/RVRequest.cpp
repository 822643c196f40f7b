/*
 * Shows modal boxes and dialogs and turns the way they were closed into a return value. The simple
 * boxes are thin calls of messageBox, and those with a bool result compare the returned button
 * with the agreeing one. decide and choose instead wrap their dialog in preChooseTask and
 * postChooseTask, which must come in pairs, since the first pushes an override cursor that the
 * second pops. showAutoCloseDialog uses neither messageBox nor this frame.
 */
#include "guiwidgets/dialogs/RVRequest.h"

#include "core/gui/RVProgressDialogController.h"
#include "guiwidgets/controls/RVWebLinks.h"
#include "guiwidgets/dialogs/RVAutoCloseDialog.h"
#include "guiwidgets/dialogs/RVChooseFotoDialog.h"
#include "guiwidgets/dialogs/RVDecisionDialog.h"
#include "guiwidgets/dialogs/RVExclusiveChoiceDialog.h"
#include "guiwidgets/log/RVGUIWidgetsLog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDebug>

RVRequest::RVRequest()
    : QObject(nullptr)
{
}

RVRequest::~RVRequest() = default;

int RVRequest::messageBox(const QString &theTitle, const QString &theText, const QString &theDetail,
                          QMessageBox::Icon theIcon, int theButton0, int theButton1, int theButton2,
                          QMessageBox::StandardButton theDefaultButton, QWidget *theParent,
                          const QString &theButtonText0, const QString &theButtonText1, const QString &theButtonText2,
                          const QString &theObjectName) const
{
    qCDebug(rvGuiWidgetsLog) << QStringLiteral("RVRequest::messageBox(%1,%2)").arg(theTitle, theText);
    // With another modal dialog open, the box becomes its child and stays in front of it; with
    // none, activeModalWidget returns null and the box has no parent.
    QWidget *parent = theParent ? theParent : QApplication::activeModalWidget();
    auto *box = new QMessageBox(theIcon, theTitle, theText, QMessageBox::NoButton, parent,
                                Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box->setCursor(Qt::ArrowCursor);
    box->setObjectName(theObjectName);
    RVWebLinks::openOnlyWebLinks(box);
    if (!theDetail.isEmpty())
        box->setDetailedText(theDetail);

    // The two arrays run in parallel: texts[i] belongs to buttons[i], and NoButton marks an unused
    // slot. An empty text keeps Qt's own label.
    const int buttons[] = {theButton0, theButton1, theButton2};
    const QString texts[] = {theButtonText0, theButtonText1, theButtonText2};
    for (int button : buttons)
        if (button != QMessageBox::NoButton)
            box->addButton(QMessageBox::StandardButton(button));
    // Set after the buttons are added, because the default has to be a button the box already
    // holds.
    if (theDefaultButton != QMessageBox::NoButton)
        box->setDefaultButton(theDefaultButton);
    // Only the label changes, not the code: a No button labelled OK still makes exec return
    // QMessageBox::No.
    for (int i = 0; i < 3; ++i)
        if (buttons[i] != QMessageBox::NoButton && !texts[i].isEmpty())
            if (QAbstractButton *button = box->button(QMessageBox::StandardButton(buttons[i])))
                button->setText(texts[i]);

    box->setModal(true);
    // Because of this attribute exec deletes the box before it returns, so box must not be used
    // after the next line.
    box->setAttribute(Qt::WA_DeleteOnClose);
    return box->exec();
}

void RVRequest::information(const QString &theTitle, const QString &theText, const QString &theDetail) const
{
    messageBox(theTitle, theText, theDetail, QMessageBox::Information, QMessageBox::Ok);
}

bool RVRequest::informationOC(const QString &theTitle, const QString &theText, const QString &theDetail) const
{
    return messageBox(theTitle, theText, theDetail, QMessageBox::Information, QMessageBox::Ok, QMessageBox::Cancel) ==
        QMessageBox::Ok;
}

void RVRequest::warning(const QString &theTitle, const QString &theText, const QString &theDetail, QWidget *theParent,
                        const QString &theObjectName) const
{
    messageBox(theTitle, theText, theDetail, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::NoButton,
               QMessageBox::NoButton, QMessageBox::NoButton, theParent, QString(), QString(), QString(), theObjectName);
}

bool RVRequest::warningRC(const QString &theTitle, const QString &theText, const QString &theDetail) const
{
    return messageBox(theTitle, theText, theDetail, QMessageBox::Warning, QMessageBox::Retry, QMessageBox::Cancel) ==
        QMessageBox::Retry;
}

bool RVRequest::yesNoQuestion(const QString &theTitle, const QString &theText, const QString &theDetail,
                              bool theDefaultYes, const QString &theObjectName) const
{
    // theDefaultYes only picks the button that Enter presses; it does not change what closing the
    // box returns.
    return messageBox(theTitle, theText, theDetail, QMessageBox::Question, QMessageBox::Yes, QMessageBox::No,
                      QMessageBox::NoButton, theDefaultYes ? QMessageBox::Yes : QMessageBox::No, nullptr, QString(),
                      QString(), QString(), theObjectName) == QMessageBox::Yes;
}

int RVRequest::showAutoCloseDialog(const QString &theTitle, const QString &theText, int theSeconds,
                                   QMessageBox::Icon theIcon, QMessageBox::StandardButtons theButtons,
                                   QMessageBox::StandardButton theDefaultButton,
                                   QMessageBox::StandardButton theEscapeButton, bool theDefaultButtonEnabled,
                                   QWidget *theParent)
{
    RVAutoCloseDialog dialog(theTitle, theText, theSeconds, theIcon, theButtons, theDefaultButton, theEscapeButton,
                             theDefaultButtonEnabled, theParent);
    return dialog.exec();
}

// The default speaks of further photos, so questions about other things need their own text.
QString RVRequest::rememberTextOrDefault(const QString &theRememberText) const
{
    return theRememberText.isEmpty() ? tr("Alle weiteren Fotos genauso behandeln.") : theRememberText;
}

RVDecisionResult RVRequest::decide(const QString &theQuestion, const QString &theRememberText,
                                   RVProgressDialogController *theProgress, const QPixmap &thePixmap,
                                   const QString &theWindowTitle) const
{
    preChooseTask(theProgress);
    RVDecisionDialog dialog(theQuestion, rememberTextOrDefault(theRememberText), nullptr, thePixmap, QString(),
                            QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::Yes);
    if (!theWindowTitle.isEmpty())
        dialog.setWindowTitle(theWindowTitle);
    dialog.exec();
    postChooseTask(theProgress);
    return {RVDecision(dialog.currentDecision()), RVDecision(dialog.permanentDecision())};
}

RVDecisionResult RVRequest::decide(const QString &theQuestion, const RVChoice &theFirstChoice,
                                   const RVChoice &theSecondChoice, const QString &theRememberText,
                                   RVProgressDialogController *theProgress, const QPixmap &thePixmap) const
{
    preChooseTask(theProgress);
    RVExclusiveChoiceDialog dialog(QString(), theQuestion, QString(), EXCLUSIVE_CHOICE_SHOW_REMEMBER_BOX,
                                   rememberTextOrDefault(theRememberText), thePixmap, nullptr);
    // The values 0 and 1 given here are the ones that result.value() is compared with below, so
    // both places must change together.
    dialog.addPossibility(theFirstChoice.first, theFirstChoice.second, 0);
    dialog.addPossibility(theSecondChoice.first, theSecondChoice.second, 1);
    dialog.exec();
    postChooseTask(theProgress);

    const RVExclusiveChoiceDialogResult result = dialog.result();
    // Tested before value(), so that a closed dialog gives none instead of being taken for one of
    // the two choices.
    if (!result.isChoosen())
        return {RVDecisionNone, RVDecisionNone};
    const RVDecision decision = result.value() == 0 ? RVDecisionYes : RVDecisionNo;
    // For example, the second choice with the remember box ticked has value 1 and gives {No, No};
    // unticked it gives {No, None}.
    return {decision, result.shouldRemember() ? decision : RVDecisionNone};
}

// The template can stay in this source file because only the two choose overloads below use it. A
// dialog type needs exec() and currentDecision(); the decision is read after the frame is closed,
// which works because the dialog belongs to the caller and still exists.
template <class Dialog>
int RVRequest::runInFrame(Dialog &theDialog, RVProgressDialogController *theProgress) const
{
    preChooseTask(theProgress);
    theDialog.exec();
    postChooseTask(theProgress);
    return theDialog.currentDecision();
}

int RVRequest::choose(RVDecisionDialog &theDialog, RVProgressDialogController *theProgress) const
{
    return runInFrame(theDialog, theProgress);
}

int RVRequest::choose(RVChooseFotoDialog &theDialog, RVProgressDialogController *theProgress) const
{
    return runInFrame(theDialog, theProgress);
}

QString RVRequest::hintString() const
{
    return tr("Hinweis");
}

QString RVRequest::attentionString() const
{
    return tr("Achtung");
}

QString RVRequest::writeErrorString() const
{
    return tr("Schreibfehler");
}

// Qt keeps override cursors on a stack, so each call needs its postChooseTask, or the arrow stays
// for the whole application. theProgress may be null; then only the cursor changes.
void RVRequest::preChooseTask(RVProgressDialogController *theProgress) const
{
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    if (theProgress)
        theProgress->closeProgress(0);
}

// Undoes preChooseTask in reverse order and must get the same theProgress, otherwise the dialog
// closed there is not the one reopened here.
void RVRequest::postChooseTask(RVProgressDialogController *theProgress) const
{
    if (theProgress)
        theProgress->reopenProgress();
    QApplication::restoreOverrideCursor();
}
