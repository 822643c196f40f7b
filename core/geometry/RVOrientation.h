#pragma once

#include "enums/RVOrientationEnum.h"
#include "rvcore_export.h"

#include <QCoreApplication>
#include <QHashFunctions>
#include <QSizeF>
#include <QString>

/*
 * The orientation class of a format (product page, template, photo area, photo): a set of
 * RVOrientationEnum flags, so that one format may accept several orientations. 0 is the
 * invalid orientation. Files hold it as a comma-separated list of keys; readers OR them.
 */
class RVCORE_EXPORT RVOrientation
{
    Q_DECLARE_TR_FUNCTIONS(RVOrientation)

public:
    RVOrientation();
    RVOrientation(RVOrientationEnum theFlags);
    RVOrientation(const QSizeF &theSize);
    RVOrientation(const QString &theKeys);
    /// The keys, or the class of theSize when they name no orientation.
    RVOrientation(const QString &theKeys, const QSizeF &theSize);

    /// The single flag that classifies theSize by its aspect ratio (and, for landscapes, its
    /// area); sizes that cannot be classified count as landscape.
    RVOrientationEnum fromSize(const QSizeF &theSize) const;

    int value() const;
    int hashValue() const;
    bool isValid() const;
    /// Whether the sets share a flag.
    bool matches(RVOrientationEnum theFlags) const;
    bool matches(const RVOrientation &theOther) const;
    void add(RVOrientationEnum theFlags);
    bool isPortrait() const;
    bool isLandscape() const;
    bool isQuadratic() const;

    bool operator<(const RVOrientation &theOther) const;
    bool operator==(const RVOrientation &theOther) const;
    bool operator!=(const RVOrientation &theOther) const;

    /// The upper-case keys of the set flags, joined by ",".
    QString encode() const;
    /// The German word stem of a single orientation ("Hochkant-", "quadratische "), ready for
    /// a noun; empty for combinations and the invalid orientation.
    QString humanReadable() const;

private:
    int myValue;
};

/// Hashed sets of orientations compare whole flag sets: {1, 2} is another element than 1.
inline uint qHash(const RVOrientation &theOrientation, uint theSeed = 0)
{
    return qHash(theOrientation.hashValue(), theSeed);
}
