#pragma once

#include "rvcustomer_export.h"

#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

/*
 * One delivery country of the ordering details: display name, ISO code, postal-code
 * pattern and provinces. The pattern is server text: it is compiled when it is first
 * used, not when the list is read (few countries' patterns are ever asked for), and one
 * that is too long or does not compile counts as no check. Read on the GUI thread only.
 */
class RVCUSTOMER_EXPORT RVCountryDescription
{
public:
    /// Longer patterns are refused: the server has no need for them, and each costs compile time.
    static constexpr int ourMaximumPatternLength = 200;
    /// Longer postal codes never match: this bounds what any pattern can cost on one input.
    static constexpr int ourMaximumZipLength = 20;

    QString name() const { return myName; }
    void setName(const QString &theName) { myName = theName; }
    QString isoCode() const { return myIsoCode; }
    void setIsoCode(const QString &theIsoCode) { myIsoCode = theIsoCode; }
    /// Empty when none was given or the given one was refused.
    QString zipRegExp() const { return hasZipCheck() ? myZipPattern : QString(); }
    /// Keeps thePattern uncompiled; one longer than ourMaximumPatternLength is refused at once.
    void setZipRegExp(const QString &thePattern);
    /// The compiled pattern; one with an empty pattern when there is no check.
    QRegularExpression zipCheck() const { return compiledZipCheck(); }
    bool hasZipCheck() const { return !compiledZipCheck().pattern().isEmpty(); }
    /// True without a check; false for a code longer than ourMaximumZipLength.
    bool matchesZip(const QString &theZip) const;

    void setProvince(const QString &theCode, const QString &theName) { myProvinces.insert(theCode, theName); }
    QString provinceName(const QString &theCode) const { return myProvinces.value(theCode); }
    QString provinceCode(const QString &theName) const;
    QStringList provincesLongNames() const { return myProvinces.values(); }
    bool hasListOfProvinces() const { return !myProvinces.isEmpty(); }

private:
    /// Compiles the pattern on the first call; one that does not compile is logged then and
    /// left empty.
    const QRegularExpression &compiledZipCheck() const;

    QString myName;
    QString myIsoCode;
    QString myZipPattern;
    mutable bool myZipCompiled = false;
    mutable QRegularExpression myZipCheck;
    QHash<QString, QString> myProvinces;
};
