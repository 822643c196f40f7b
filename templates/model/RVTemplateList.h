#pragma once

#include "productproperties/themes/RVThematicCategorySet.h"
#include "rvtemplates_export.h"

#include <QDebug>
#include <QList>

class QMimeData;
class RVJig;
class RVTemplate;
class RVTemplateFilterAbstract;

/*
 * Template pointers in order, duplicates kept; the list does not own them, except that
 * deleteEntriesAndClear frees them for a creator that does. Every query skips null entries.
 */
class RVTEMPLATES_EXPORT RVTemplateList : public QList<RVTemplate *>
{
public:
    RVTemplateList() = default;
    RVTemplateList(const QList<RVTemplate *> &theTemplates);
    explicit RVTemplateList(RVTemplate *theTemplate);
    /// The registered templates named in theData's drag data, in order; unknown names add nothing.
    explicit RVTemplateList(const QMimeData *theData);
    virtual ~RVTemplateList();

    /// "text/template-list"
    static const QString ourMimeFormat;
    static bool containsTemplates(const QMimeData *theData);
    /// Drag data of the unique names in list order; the caller owns it.
    QMimeData *toMimeData() const;

    /// Deletes each distinct template once, however often the list holds it, then empties the list.
    void deleteEntriesAndClear();

    /// The templates that theFilter accepts; empty for no filter.
    RVTemplateList filter(const RVTemplateFilterAbstract *theFilter) const;
    /// The templates sharing a subcategory (category type 0) with theCategories.
    RVTemplateList filter(const RVThematicCategorySet &theCategories) const;
    RVTemplateList filterUserLayout() const;
    /// The union of the templates' subcategories.
    RVThematicCategorySet thematicCategories() const;

    RVTemplate *findBackground() const;
    /// True for an empty list.
    bool hasOnlyTextAreas() const;
    bool hasSomeTemplateLayout() const;
    bool isSomeTemplateThemeContent() const;
    /// Pages needed by the templates' bundles, summed.
    int usedPages() const;
    QStringList toStringList() const;
    /// The same pointers, nulls included.
    QList<RVJig *> toJigList() const;
};

RVTEMPLATES_EXPORT QDebug operator<<(QDebug theStream, const RVTemplateList &theList);
