#pragma once

#include "guiwidgets/dialogs/RVDialog.h"
#include "rvguiwidgets_export.h"

#include <QPixmap>

class QCheckBox;

/*
 * A question with an optional picture, answered with standard buttons, and an optional
 * check box to remember the answer. Decision codes: 0 none (or any other button), 1 Yes,
 * 2 No, 5 YesToAll, 6 NoToAll. The dialog stores nothing; the caller keeps what is to be
 * remembered. The text goes into a label that guesses rich text: escape outside text.
 */
class RVGUIWIDGETS_EXPORT RVDecisionDialog : public RVDialog
{
    Q_OBJECT

public:
    /// An empty rememberText shows no check box; an empty title shows "Frage".
    RVDecisionDialog(const QString &theText, const QString &theRememberText, QWidget *theParent,
                     const QPixmap &thePixmap, const QString &theTitle, QDialogButtonBox::StandardButtons theButtons,
                     QDialogButtonBox::StandardButton theDefaultButton);

    static RVDialogConfig createConfig(QDialogButtonBox::StandardButtons theButtons,
                                       QDialogButtonBox::StandardButton theDefaultButton);

    int currentDecision() const { return myDecision; }
    /// The decision when the remember box exists and is ticked, else 0.
    int permanentDecision() const;

public Q_SLOTS:
    void buttonClicked(int theDecision) override;

private:
    int myDecision = 0;
    QCheckBox *myRememberCheckBox = nullptr;
};
