#pragma once

#include "rvcore_export.h"

#include <QColor>
#include <QString>

/// A colour with a display name. Equal colours under different names are different entries,
/// but neither sorts before the other.
class RVCORE_EXPORT RVColor
{
public:
    RVColor(const QColor &theColor, const QString &theName);
    /// Named by QColor::name(), "#rrggbb" ("#000000" for an invalid colour).
    explicit RVColor(const QColor &theColor);
    RVColor(const RVColor &theOther);
    RVColor &operator=(const RVColor &theOther);
    ~RVColor();

    QColor color() const;
    QString name() const;

    /// Same colour and same name.
    bool operator==(const RVColor &theOther) const;
    /// By the RGBA value alone.
    bool operator<(const RVColor &theOther) const;

private:
    QString myName;
    QColor myColor;
};

/// The RGBA value mixed with the seed.
RVCORE_EXPORT uint qHash(const RVColor &theColor, uint theSeed = 0);
