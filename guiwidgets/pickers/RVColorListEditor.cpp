/*
 * Keeps the colour in the items themselves: each one carries its QColor under Qt::DecorationRole,
 * and color() reads that of the current item. The setters look up an item by colour and move the
 * current index, and indexChanged turns each index change into colorChanged. Setting the colour
 * that is already current therefore emits nothing.
 */
#include "guiwidgets/pickers/RVColorListEditor.h"

#include "core/kernel/RVMetaTypeCoreRegistry.h"

#include <QStandardItemModel>

RVColorListEditor::RVColorListEditor(QWidget *theParent)
    : QComboBox(theParent)
{
    RVMetaTypeCoreRegistry::instance();
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &RVColorListEditor::indexChanged);
}

void RVColorListEditor::setAvailableColors(const RVColorList &theColors)
{
    // Read before clear(), which removes the items and with them the only record of the current
    // colour.
    const QColor current = color();
    clear();
    // Each item carries its colour before it is inserted, so that the first one becomes
    // current with its colour.
    auto *items = qobject_cast<QStandardItemModel *>(model());
    for (const RVColor &entry : theColors) {
        auto *item = new QStandardItem(entry.name());
        item->setData(entry.color(), Qt::DecorationRole);
        items->appendRow(item);
    }
    // Without a match the index is -1 and the first item, made current while filling, stays
    // current.
    const int index = findData(current, Qt::DecorationRole, Qt::MatchExactly);
    if (index >= 0)
        setCurrentIndex(index);
}

void RVColorListEditor::setAvailableColors(const QList<QColor> &theColors)
{
    RVColorList colors;
    for (const QColor &color : theColors)
        colors.append(RVColor(color, color.name()));
    setAvailableColors(colors);
}

QColor RVColorListEditor::color() const
{
    return qvariant_cast<QColor>(currentData(Qt::DecorationRole));
}

void RVColorListEditor::setColor(const QColor &theColor)
{
    setCurrentIndex(findData(theColor, Qt::DecorationRole, Qt::MatchExactly));
}

void RVColorListEditor::setColorList(const RVColorList &theColors)
{
    setColor(theColors.isEmpty() ? QColor(Qt::black) : theColors.first().color());
}

RVColorList RVColorListEditor::colorList() const
{
    const QColor current = color();
    RVColorList colors;
    colors.append(RVColor(current, current.name()));
    return colors;
}

void RVColorListEditor::indexChanged(int)
{
    Q_EMIT colorChanged(color());
}
