#include "RVColorSelectionButton.h"

#include "RVColorDialog.h"
#include "RVColorSelectionButtonImpl.h"

#include <QMenu>

RVColorSelectionButton::RVColorSelectionButton(QObject *theParent)
    : QAction(theParent)
    , myImpl(new RVColorSelectionButtonImpl(this, QPixmap(), false))
{
    init();
}

RVColorSelectionButton::RVColorSelectionButton(const QString &theText, const QPixmap &theOverlay, QObject *theParent,
                                               bool theAllowNoColor, bool)
    : QAction(theText, theParent)
    , myImpl(new RVColorSelectionButtonImpl(this, theOverlay, theAllowNoColor))
{
    init();
}

RVColorSelectionButton::RVColorSelectionButton(const QList<QColor> &theColors, const QStringList &theNames,
                                               const QPixmap &theOverlay, QObject *theParent)
    : QAction(theParent)
    , myImpl(new RVColorSelectionButtonImpl(this, theOverlay, false))
{
    init(theColors, theNames);
}

RVColorSelectionButton::~RVColorSelectionButton()
{
    delete myImpl;
}

void RVColorSelectionButton::init()
{
    myImpl->createColorMenu(myImpl->initialColor());
    attachMenu();
}

void RVColorSelectionButton::init(const QList<QColor> &theColors, const QStringList &theNames)
{
    myImpl->createColorMenu(theColors, theNames, Qt::white);
    attachMenu();
}

void RVColorSelectionButton::attachMenu()
{
    connect(this, &QAction::triggered, this, &RVColorSelectionButton::handleOwnActionTriggered);
    connect(myImpl->myMenu, &QMenu::triggered, this, &RVColorSelectionButton::handleColorChangedByPopUp);
    setMenu(myImpl->myMenu);
    setIcon(myImpl->createColorToolButtonIcon(myImpl->myAllowNoColor ? QColor() : QColor(Qt::black)));
    myImpl->myColor = myImpl->initialColor();
}

QColor RVColorSelectionButton::currentColor() const
{
    return myImpl->myColor;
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
        QColor preset = myImpl->myColor;
        if (preset.alpha() == 0)
            preset.setAlpha(255);
        RVColorDialog dialog(preset, nullptr);
        color = dialog.exec() == QDialog::Accepted ? dialog.selectedColor() : myImpl->myColor;
    }
    if (color == myImpl->myColor)
        return;
    setIcon(myImpl->createColorToolButtonIcon(color));
    myImpl->myColor = color;
}

void RVColorSelectionButton::handleColorChangedByPopUp(QAction *theAction)
{
    setColor(qvariant_cast<QColor>(theAction->data()));
    Q_EMIT colorButtonTriggered(currentColor());
}

void RVColorSelectionButton::handleOwnActionTriggered(bool)
{
    Q_EMIT colorButtonTriggered(currentColor());
}
