/*
 * Creates the menu entries and draws the icons of a colour button. Both createColorMenu overloads
 * go through addEntry, which stores the colour in the entry's data, where the button reads it
 * after a choice; the swatch is for display alone. The menu is deleted here, while its entries are
 * children of the button.
 */
#include "guiwidgets/pickers/RVColorSelectionButtonImpl.h"

#include "guiwidgets/frame/RVGUIWidgetsConfig.h"
#include "guiwidgets/pickers/RVColorSelectionButton.h"

#include <QMenu>
#include <QPainter>

RVColorSelectionButtonImpl::RVColorSelectionButtonImpl(RVColorSelectionButton *theOwner, const QPixmap &theOverlay,
                                                       bool theAllowNoColor)
    : myOwner(theOwner)
    , myMenu(new QMenu)
    , myAllowNoColor(theAllowNoColor)
    , myOverlay(theOverlay)
{
}

RVColorSelectionButtonImpl::~RVColorSelectionButtonImpl()
{
    // The action does not own the menu it shows.
    delete myMenu;
}

QColor RVColorSelectionButtonImpl::initialColor() const
{
    return myAllowNoColor ? QColor(Qt::transparent) : QColor(Qt::black);
}

void RVColorSelectionButtonImpl::createColorMenu(const QColor &theInitial)
{
    // Built on each call and not static, so that tr() uses the language in force when the menu is
    // made.
    const struct
    {
        QString label;
        QColor color;
    } entries[] = {
        {RVColorSelectionButton::tr("schwarz"), Qt::black},
        {RVColorSelectionButton::tr("weiß"), Qt::white},
        {RVColorSelectionButton::tr("rot"), QColor(223, 25, 0)},
        {RVColorSelectionButton::tr("blau"), Qt::blue},
        {RVColorSelectionButton::tr("grün"), QColor(30, 164, 77)},
        {RVColorSelectionButton::tr("gelb"), QColor(255, 240, 0)},
    };
    // Qt::transparent is a valid colour, so setColor takes it as it is and does not open the
    // dialog.
    if (myAllowNoColor) {
        addEntry(myOwner->noColorString(), Qt::transparent,
                 RVGUIWidgetsConfig::loadIconById(QStringLiteral("ico_nocolor")), theInitial);
    }
    for (const auto &entry : entries)
        addEntry(entry.label, entry.color, createColorIcon(entry.color), theInitial);
    // The invalid QColor() is what makes setColor open the dialog. It equals neither black nor
    // transparent, so this entry does not become the default for either initial colour.
    addEntry(myOwner->selectColorString(), QColor(),
             RVGUIWidgetsConfig::loadIconById(QStringLiteral("ico_selectcolor")), theInitial);
}

void RVColorSelectionButtonImpl::createColorMenu(const QList<QColor> &theColors, const QStringList &theNames,
                                                 const QColor &theDefault)
{
    // value() gives an empty label when theNames is shorter than theColors; surplus names are
    // ignored.
    for (int i = 0; i < theColors.size(); ++i)
        addEntry(theNames.value(i), theColors.at(i), createColorIcon(theColors.at(i)), theDefault);
}

void RVColorSelectionButtonImpl::addEntry(const QString &theLabel, const QColor &theColor, const QIcon &theIcon,
                                          const QColor &theDefault)
{
    auto *entry = new QAction(theIcon, theLabel, myOwner);
    entry->setData(theColor);
    myMenu->addAction(entry);
    // If several entries have the default colour, the last one added wins; if none has it, the
    // menu gets no default action.
    if (theColor == theDefault)
        myMenu->setDefaultAction(entry);
}

QIcon RVColorSelectionButtonImpl::createColorIcon(const QColor &theColor)
{
    QPixmap swatch(20, 20);
    swatch.fill(theColor);
    return QIcon(swatch);
}

QIcon RVColorSelectionButtonImpl::createColorToolButtonIcon(const QColor &theColor) const
{
    QPixmap picture(20, 20);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    // The bar covers x 0 to 14 and y 15 to 19. The overlay is scaled to the full 20 x 20 and drawn
    // afterwards, so its opaque parts hide the bar.
    if (theColor.isValid())
        painter.fillRect(QRect(0, 15, 15, 5), theColor);
    if (!myOverlay.isNull())
        painter.drawPixmap(QRect(0, 0, 20, 20), myOverlay);
    painter.end();
    return QIcon(picture);
}
