/*
 * Ties an action to a colour menu and keeps its icon and current colour in step. Construction
 * fills the menu first and then attaches it. A chosen entry brings its colour in its data, which
 * goes through setColor before colorButtonTriggered reports the result; an invalid colour there
 * stands for the request to open the dialog.
 */
#include "guiwidgets/pickers/RVColorSelectionButton.h"

#include "guiwidgets/pickers/RVColorDialog.h"
#include "guiwidgets/pickers/RVColorSelectionButtonImpl.h"

#include <QMenu>

RVColorSelectionButton::RVColorSelectionButton(QObject *theParent)
    : QAction(theParent)
    , d(std::make_unique<RVColorSelectionButtonImpl>(this, QPixmap(), false))
{
    init();
}

RVColorSelectionButton::RVColorSelectionButton(const QString &theText, const QPixmap &theOverlay, QObject *theParent,
                                               bool theAllowNoColor, bool)
    : QAction(theText, theParent)
    , d(std::make_unique<RVColorSelectionButtonImpl>(this, theOverlay, theAllowNoColor))
{
    init();
}

RVColorSelectionButton::RVColorSelectionButton(const QList<QColor> &theColors, const QStringList &theNames,
                                               const QPixmap &theOverlay, QObject *theParent)
    : QAction(theParent)
    , d(std::make_unique<RVColorSelectionButtonImpl>(this, theOverlay, false))
{
    init(theColors, theNames);
}

RVColorSelectionButton::~RVColorSelectionButton() = default;

void RVColorSelectionButton::init()
{
    d->createColorMenu(d->initialColor());
    attachMenu();
}

void RVColorSelectionButton::init(const QList<QColor> &theColors, const QStringList &theNames)
{
    d->createColorMenu(theColors, theNames, Qt::white);
    attachMenu();
}

void RVColorSelectionButton::attachMenu()
{
    connect(this, &QAction::triggered, this, &RVColorSelectionButton::handleOwnActionTriggered);
    connect(d->myMenu, &QMenu::triggered, this, &RVColorSelectionButton::handleColorChangedByPopUp);
    setMenu(d->myMenu);
    // Where no colour is allowed the icon gets no bar, which fits the transparent colour stored
    // next; otherwise both are black.
    setIcon(d->createColorToolButtonIcon(d->myAllowNoColor ? QColor() : QColor(Qt::black)));
    d->myColor = d->initialColor();
}

QColor RVColorSelectionButton::currentColor() const
{
    return d->myColor;
}

QString RVColorSelectionButton::noColorString() const
{
    return tr("keine Farbe");
}

QString RVColorSelectionButton::selectColorString() const
{
    return tr("Farbe wählen...");
}

void RVColorSelectionButton::setColor(const QColor &theColor)
{
    QColor color = theColor;
    if (!color.isValid()) {
        // The dialog is handed an opaque preset: Qt::transparent, which is black with alpha 0,
        // becomes plain black with alpha 255.
        QColor preset = d->myColor;
        if (preset.alpha() == 0)
            preset.setAlpha(255);
        RVColorDialog dialog(preset, nullptr);
        // A cancelled dialog yields the current colour, which the comparison below treats as no
        // change.
        color = dialog.exec() == QDialog::Accepted ? dialog.selectedColor() : d->myColor;
    }
    if (color == d->myColor)
        return;
    setIcon(d->createColorToolButtonIcon(color));
    d->myColor = color;
}

void RVColorSelectionButton::handleColorChangedByPopUp(QAction *theAction)
{
    setColor(qvariant_cast<QColor>(theAction->data()));
    // Reports currentColor() and not the entry's data, which is invalid for the entry that opens
    // the dialog.
    Q_EMIT colorButtonTriggered(currentColor());
}

void RVColorSelectionButton::handleOwnActionTriggered(bool)
{
    Q_EMIT colorButtonTriggered(currentColor());
}
