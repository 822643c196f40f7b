#pragma once

#include "core/geometry/RVColorList.h"
#include "rvguiwidgets_export.h"

#include <QColor>
#include <QComboBox>
#include <QList>

/*
 * A combo box of named colours; each item paints its colour as a swatch (the QColor under
 * Qt::DecorationRole). colorChanged follows every change of the current item, refills
 * included.
 */
class RVGUIWIDGETS_EXPORT RVColorListEditor : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor USER true)
    Q_PROPERTY(RVColorList colorList READ colorList WRITE setColorList USER true)

public:
    explicit RVColorListEditor(QWidget *theParent = nullptr);

    /// Refills the box; the current colour stays current when the new list holds it.
    void setAvailableColors(const RVColorList &theColors);
    /// Each colour named by its "#rrggbb" form.
    void setAvailableColors(const QList<QColor> &theColors);

    /// Invalid when no item is current.
    QColor color() const;
    /// No current item when the box lacks theColor.
    void setColor(const QColor &theColor);
    /// Selects the list's first colour; black for an empty list.
    void setColorList(const RVColorList &theColors);
    /// The current colour alone, named by its "#rrggbb" form.
    RVColorList colorList() const;

Q_SIGNALS:
    void colorChanged(const QColor &theNewColor);

private Q_SLOTS:
    void indexChanged(int theIndex);
};
