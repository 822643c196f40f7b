#pragma once

#include "guiwidgets/dialogs/RVDialog.h"
#include "rvguiwidgets_export.h"

#include <QList>
#include <QPixmap>

class QCheckBox;

/*
 * A question with a grid of photos to pick one from, answered with Ok (enabled once a
 * photo is picked) or Abort. Decision: 1 Ok, 2 Abort, plus 4 when the remember box was
 * ticked; 0 when the window was closed without a button.
 */
class RVGUIWIDGETS_EXPORT RVChooseFotoDialog : public RVDialog
{
    Q_OBJECT

public:
    RVChooseFotoDialog(QWidget *theParent, const QString &theTitle, const QString &theText,
                       const QList<QPixmap> &theFotos, const QString &theRememberText);

    static RVDialogConfig createConfig(QDialogButtonBox::StandardButtons theButtons,
                                       QDialogButtonBox::StandardButton theDefaultButton);

    int currentDecision() const { return myDecision; }
    /// -1 until a photo is picked.
    int selectedFotoIndex() const { return mySelectedFotoIndex; }

public Q_SLOTS:
    void buttonClicked(int theDecision) override;
    void fotoSelected(int theIndex);

private:
    void createPixmapTable(int theColumns, const QList<QPixmap> &theFotos);

    int myDecision = 0;
    int mySelectedFotoIndex = -1;
    QCheckBox *myRememberCheckBox = nullptr;
};
