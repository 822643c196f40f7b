#pragma once

#include "rvstartscreen_export.h"

#include <QHash>
#include <QString>
#include <QStringList>

/*
 * The XML of one cell with "[name]" placeholders, comments removed, cut into literal text
 * and placeholder names, alternating and beginning and ending with literal text.
 */
class RVSTARTSCREEN_EXPORT RVStartScreenCellLayoutTemplate
{
public:
    explicit RVStartScreenCellLayoutTemplate(const QString &theText);

    QString value() const { return myValue; }
    QStringList parts() const { return myParts; }
    /// Every placeholder replaced by its XML-escaped value; a missing one by nothing.
    QString interpreted(const QHash<QString, QString> &theReplacements) const;
    bool definesInfoButton() const;

private:
    QString myValue;
    QStringList myParts;
};
