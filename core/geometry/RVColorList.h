#pragma once

#include "core/geometry/RVColor.h"
#include "rvcore_export.h"

#include <QList>
#include <QMetaType>
#include <QSet>

/*
 * Colours in their order (duplicates allowed) with a set of selected ones. Only colours
 * the list holds are ever selected, and nothing unselects them. Travels in QVariant as the
 * meta type "RVColorList".
 */
class RVCORE_EXPORT RVColorList : public QList<RVColor>
{
public:
    RVColorList();
    RVColorList(const RVColorList &theOther);
    RVColorList &operator=(const RVColorList &theOther);
    ~RVColorList();

    /// Whether the selection holds the colour under the same name.
    bool isSelected(const RVColor &theColor) const;
    /// Selects the colour when the list holds it; otherwise nothing happens.
    void setSelected(const RVColor &theColor);
    /// Selects the first entry of that colour, whatever its name.
    void setSelected(const QColor &theColor);
    /// The first entry of that colour; an invalid colour named "#000000" when there is none.
    RVColor toRVColor(const QColor &theColor) const;
    QSet<RVColor> selected() const;

private:
    QSet<RVColor> mySelected;
};

Q_DECLARE_METATYPE(RVColorList)
