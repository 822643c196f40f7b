#pragma once

#include "core/config/RVDecision.h"
#include "rvguiwidgets_export.h"

#include <QMessageBox>
#include <QObject>
#include <QPair>
#include <QPixmap>

class RVChooseFotoDialog;
class RVDecisionDialog;
class RVProgressDialogController;

/// The decision for this time, then the decision to remember (none unless the user asked).
using RVDecisionResult = QPair<RVDecision, RVDecision>;
/// A choice of the two-choice decision: its label and its description.
using RVChoice = QPair<QString, QString>;

/*
 * Tells the user something or asks something, modally: message boxes with standard
 * buttons, yes/no questions, two-way decisions the user may ask to remember, and choice
 * dialogs. Decisions and choices may interrupt long work: they close the caller's
 * progress dialog before the question, open it again afterwards and show the arrow
 * cursor meanwhile. Keeps no state and stores nothing: a caller that keeps a remembered
 * decision skips the question itself the next time. Texts shown as rich text are the
 * caller's: escape outside text (QString::toHtmlEscaped) before passing it. A link in a box
 * opens only when it leads to the web (http, https). GUI thread only.
 */
class RVGUIWIDGETS_EXPORT RVRequest : public QObject
{
    Q_OBJECT

public:
    RVRequest();
    ~RVRequest() override;

    /// The core of every box; without a parent the active modal widget becomes the parent.
    /// Returns the standard button that closed the box.
    int messageBox(const QString &theTitle, const QString &theText, const QString &theDetail, QMessageBox::Icon theIcon,
                   int theButton0, int theButton1 = QMessageBox::NoButton, int theButton2 = QMessageBox::NoButton,
                   QMessageBox::StandardButton theDefaultButton = QMessageBox::NoButton, QWidget *theParent = nullptr,
                   const QString &theButtonText0 = QString(), const QString &theButtonText1 = QString(),
                   const QString &theButtonText2 = QString(), const QString &theObjectName = QString()) const;

    void information(const QString &theTitle, const QString &theText, const QString &theDetail = QString()) const;
    /// True when Ok closed the box.
    bool informationOC(const QString &theTitle, const QString &theText, const QString &theDetail = QString()) const;
    void warning(const QString &theTitle, const QString &theText, const QString &theDetail = QString(),
                 QWidget *theParent = nullptr, const QString &theObjectName = QString()) const;
    /// True when Retry closed the box.
    bool warningRC(const QString &theTitle, const QString &theText, const QString &theDetail = QString()) const;
    /// True when Yes closed the box; closing it answers No.
    bool yesNoQuestion(const QString &theTitle, const QString &theText, const QString &theDetail = QString(),
                       bool theDefaultYes = true, const QString &theObjectName = QString()) const;

    /// Runs an RVAutoCloseDialog; returns the standard button that closed it.
    int showAutoCloseDialog(const QString &theTitle, const QString &theText, int theSeconds, QMessageBox::Icon theIcon,
                            QMessageBox::StandardButtons theButtons, QMessageBox::StandardButton theDefaultButton,
                            QMessageBox::StandardButton theEscapeButton, bool theDefaultButtonEnabled,
                            QWidget *theParent);

    /// Yes (1) or No (2), 0 when closed; the second value repeats the first when the user ticked remember.
    RVDecisionResult decide(const QString &theQuestion, const QString &theRememberText,
                            RVProgressDialogController *theProgress, const QPixmap &thePixmap = QPixmap(),
                            const QString &theWindowTitle = QString()) const;
    /// The first choice (1) or the second (2), 0 when closed; remember as in the yes/no form.
    RVDecisionResult decide(const QString &theQuestion, const RVChoice &theFirstChoice, const RVChoice &theSecondChoice,
                            const QString &theRememberText, RVProgressDialogController *theProgress,
                            const QPixmap &thePixmap = QPixmap()) const;

    /// Runs the caller's dialog inside the request frame; returns its currentDecision().
    int choose(RVDecisionDialog &theDialog, RVProgressDialogController *theProgress) const;
    int choose(RVChooseFotoDialog &theDialog, RVProgressDialogController *theProgress) const;

    QString hintString() const;
    QString attentionString() const;
    QString writeErrorString() const;

    /// Arrow cursor over everything, progress dialog closed.
    void preChooseTask(RVProgressDialogController *theProgress) const;
    /// Progress dialog open again as it was, the earlier cursor back.
    void postChooseTask(RVProgressDialogController *theProgress) const;

private:
    template <class Dialog>
    int runInFrame(Dialog &theDialog, RVProgressDialogController *theProgress) const;
    QString rememberTextOrDefault(const QString &theRememberText) const;
};
