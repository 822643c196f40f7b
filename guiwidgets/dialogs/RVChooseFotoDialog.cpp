/*
 * Builds a dialog with a near-square grid of checkable photo buttons and turns the answer into a
 * number. Picking a photo goes through the button group to fotoSelected(), which stores its index
 * and enables Ok. The dialog's buttons arrive in buttonClicked(), which computes the decision and
 * closes the dialog.
 */
#include "guiwidgets/dialogs/RVChooseFotoDialog.h"

#include "guiwidgets/dialogs/RVDecisionDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

RVChooseFotoDialog::RVChooseFotoDialog(QWidget *theParent, const QString &theTitle, const QString &theText,
                                       const QList<QPixmap> &theFotos, const QString &theRememberText)
    : RVDialog(createConfig(QDialogButtonBox::Ok | QDialogButtonBox::Abort, QDialogButtonBox::Abort), theParent)
{
    const QString hint = tr("Sie können diese Einstellung jederzeit unter 'Optionen' wieder ändern.");
    setWindowTitle(theTitle);
    auto *layout = new QVBoxLayout(mainArea());
    layout->setSpacing(5);
    auto *text = new QLabel(theText, mainArea());
    text->setWordWrap(true);
    layout->addWidget(text);

    // The root is rounded down: 10 photos give 3 columns and 4 rows. Without photos it is 0 and
    // the table is skipped, which also avoids dividing by zero there; Ok then stays disabled.
    const int columns = int(std::sqrt(double(theFotos.size())));
    if (columns >= 1)
        createPixmapTable(columns, theFotos);
    if (!theRememberText.isEmpty()) {
        myRememberCheckBox = new QCheckBox(theRememberText, mainArea());
        myRememberCheckBox->setToolTip(hint);
        layout->addWidget(myRememberCheckBox);
    }
    layout->addWidget(new QLabel(QStringLiteral("<small>(%1)</small>").arg(hint), mainArea()));
    enableButton(QDialogButtonBox::Ok, false);
    resize(600, 480);
}

// Static because the constructor calls it to build the argument for the base class, before the
// object itself exists.
RVDialogConfig RVChooseFotoDialog::createConfig(QDialogButtonBox::StandardButtons theButtons,
                                                QDialogButtonBox::StandardButton theDefaultButton)
{
    return RVDecisionDialog::createConfig(theButtons, theDefaultButton);
}

void RVChooseFotoDialog::createPixmapTable(int theColumns, const QList<QPixmap> &theFotos)
{
    auto *grid = new QGridLayout;
    grid->setSpacing(5);
    auto *group = new QButtonGroup(this);
    // Checking one photo unchecks the previous one, so the look matches the single stored index.
    group->setExclusive(true);
    for (int i = 0; i < theFotos.size(); ++i) {
        auto *button = new QPushButton(mainArea());
        button->setCheckable(true);
        button->setIcon(QIcon(theFotos.at(i)));
        button->setIconSize(theFotos.at(i).size() + QSize(20, 20));
        button->setProperty("CreateButtonClass", QStringLiteral("FotoButton"));
        button->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
        // The id is the position in theFotos, and idClicked hands it to fotoSelected() unchanged.
        group->addButton(button, i);
        // Fills row by row: with 3 columns, photo 7 lands in row 2, column 1, both counted from 0.
        grid->addWidget(button, i / theColumns, i % theColumns);
    }
    connect(group, &QButtonGroup::idClicked, this, &RVChooseFotoDialog::fotoSelected);
    // The cast relies on the constructor having installed a QVBoxLayout on the main area. Being
    // called between the text and the check box puts the grid between them.
    static_cast<QVBoxLayout *>(mainArea()->layout())->addLayout(grid);
}

void RVChooseFotoDialog::fotoSelected(int theIndex)
{
    if (theIndex >= 0)
        enableButton(QDialogButtonBox::Ok, true);
    mySelectedFotoIndex = theIndex;
}

void RVChooseFotoDialog::buttonClicked(int theDecision)
{
    if (theDecision == QDialogButtonBox::Ok)
        myDecision = 1;
    else if (theDecision == QDialogButtonBox::Abort)
        myDecision = 2;
    else
        myDecision = 0;
    // The tick box adds 4 to either answer, so Ok becomes 5 and Abort 6. The pointer is null when
    // no remember text was given.
    if (myDecision != 0 && myRememberCheckBox && myRememberCheckBox->isChecked())
        myDecision += 4;
    // Abort is accepted as well, so callers must read currentDecision() and not the dialog's
    // result code to tell the answers apart.
    if (myDecision != 0)
        accept();
}
