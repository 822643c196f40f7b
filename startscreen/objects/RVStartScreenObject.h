#pragma once

#include "rvstartscreen_export.h"

#include <QHash>
#include <QString>
#include <QStringList>

class QDomElement;

/// One entry of the objects file: named texts and the product images of one product.
class RVSTARTSCREEN_EXPORT RVStartScreenObject
{
public:
    RVStartScreenObject() = default;
    /// Reads the "element" children (name, value) of theElement; the last of a name wins.
    explicit RVStartScreenObject(const QDomElement &theElement);

    bool isNull() const { return myReplacements.isEmpty() && myProductImages.isEmpty(); }
    QString value(const QString &theName) const { return myReplacements.value(theName); }
    QHash<QString, QString> replacements() const { return myReplacements; }
    QStringList productImages() const { return myProductImages; }
    QStringList keys() const { return myReplacements.keys(); }

    /// A state picture's name ("x_b") as the name of its picture set ("x.png").
    static QString buttonSetName(const QString &theValue);

private:
    QHash<QString, QString> myReplacements;
    QStringList myProductImages;
};
