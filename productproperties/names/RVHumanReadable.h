#pragma once

#include "productbase/types/RVLookUpTable.h"
#include "productproperties/names/RVFotoPaperType.h"
#include "rvproductproperties_export.h"

#include <QHash>
#include <QObject>
#include <QString>

/*
 * The German display names of photo paper finishes and of the frame and finish models of
 * wall decor, for the whole process. Both tables are translated once, when the object is
 * made on the first call of instance(), and never change; read them from any thread.
 */
class RVPRODUCTPROPERTIES_EXPORT RVHumanReadable : public QObject
{
    Q_OBJECT

public:
    static RVHumanReadable *instance();

    /// The paper's display name; empty for a value without one.
    QString fotoPaperTypeName(RVFotoPaperType thePaperType) const;
    /// The display name of a model key (exact match), or the key itself when it has none.
    QString frameName(const QString &theKey) const;

private:
    RVHumanReadable();
    Q_DISABLE_COPY(RVHumanReadable)

    RVLookUpTable<RVFotoPaperType, QString> myFotoPaperNames;
    QHash<QString, QString> myFrameNames;
};
