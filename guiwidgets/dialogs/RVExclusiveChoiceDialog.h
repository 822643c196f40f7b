#pragma once

#include "guiwidgets/dialogs/RVDialog.h"
#include "guiwidgets/dialogs/RVExclusiveChoiceDialogResult.h"
#include "rvguiwidgets_export.h"

#include <QPixmap>
#include <QSignalMapper>

class QCheckBox;
class QVBoxLayout;

/*
 * A headline, a sub-headline and an optional picture above a column of command-link
 * buttons, one per possibility; pressing one closes the dialog with its value. Escape,
 * Cancel and closing the window cancel it. The texts go into labels that guess rich
 * text: escape outside text.
 */
class RVGUIWIDGETS_EXPORT RVExclusiveChoiceDialog : public RVDialog
{
    Q_OBJECT

public:
    RVExclusiveChoiceDialog(const QString &theTitle, const QString &theHeadline, const QString &theSubHeadline,
                            RVExclusiveChoiceDialogOptions theOptions, const QString &theRememberText,
                            const QPixmap &thePixmap, QWidget *theParent);

    /// Appends one command-link button; values need not be distinct.
    void addPossibility(const QString &theText, const QString &theDescription, int theValue);
    RVExclusiveChoiceDialogResult result() const { return myResult; }

public Q_SLOTS:
    void decisionMade(int theDecision);
    void cancelPressed();

protected:
    void closeEvent(QCloseEvent *theEvent) override;

private:
    static RVDialogConfig createConfig(RVExclusiveChoiceDialogOptions theOptions);
    void setDialogFlags(RVExclusiveChoiceDialogOptions theOptions);
    void fillMainArea(RVExclusiveChoiceDialogOptions theOptions, const QString &theHeadline,
                      const QString &theSubHeadline, const QPixmap &thePixmap, const QString &theRememberText);
    QWidget *createInfoArea(QWidget *theParent, const QString &theHeadline, const QString &theSubHeadline,
                            const QPixmap &thePixmap);
    QWidget *createTextLabel(QWidget *theParent, const QString &theText, const char *theObjectName);
    QWidget *createPixmapLabel(QWidget *theParent, const QPixmap &thePixmap);
    QWidget *createCommandLinkBox(QWidget *theParent);
    QWidget *createRememberBox(QWidget *theParent, const QString &theRememberText);

    QWidget *myCommandLinkBox = nullptr;
    QVBoxLayout *myCommandLinkLayout = nullptr;
    QCheckBox *myRememberCheckBox = nullptr;
    RVExclusiveChoiceDialogResult myResult {EXCLUSIVE_CHOICE_STATUS_NONE, 0};
    QSignalMapper mySignalMapper;
};
