#pragma once

#include "rvstartscreen_export.h"
#include "startscreen/objects/RVStartScreenCellLayoutTemplate.h"

#include <QMap>
#include <QString>

#include <memory>

/*
 * The templates of "startscreen/celllayout.xml" by cell name + "_" + cell layout type, and
 * the choice of the nearest cell size when a cell has no template of its own. A found
 * template stays valid until the next update(). GUI thread only.
 */
class RVSTARTSCREEN_EXPORT RVStartScreenCellLayoutTemplateRegistry
{
public:
    static RVStartScreenCellLayoutTemplateRegistry *instance();

    /// Null when there is none.
    const RVStartScreenCellLayoutTemplate *findTemplate(const QString &theKey) const;
    /// The exact template, else the nearest one; theCellName may become the nearest size's.
    const RVStartScreenCellLayoutTemplate *findTemplate(QString &theCellName, const QString &theType) const;
    const RVStartScreenCellLayoutTemplate *findNearestTemplate(QString &theCellName, const QString &theType) const;
    void load();
    /// Forgets all templates and reads the file again.
    void update();

private:
    RVStartScreenCellLayoutTemplateRegistry();

    // Ordered, so that equal scores choose the same template in every run.
    QMap<QString, std::shared_ptr<const RVStartScreenCellLayoutTemplate>> myTemplates;
};
