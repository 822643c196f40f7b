#pragma once

#include "rvcore_export.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class QDebug;

/*
 * One typed argument of a command-line option: it takes some of the words that follow
 * the option, converts each to its type and keeps the converted values.
 *
 * Directories and files are kept as the QDir and QFileInfo meta types of
 * RVMetaTypeCoreRegistry (set the type to QVariant::UserType with one of those ids); any
 * other type converts through QVariant::convert. A plain copyable value.
 */
class RVCORE_EXPORT RVCommandLineOptionArgument
{
public:
    RVCommandLineOptionArgument();
    /// theMaxCount < 0 takes any number of words.
    RVCommandLineOptionArgument(const QString &theName, QVariant::Type theType, int theMinCount, int theMaxCount,
                                bool theOptional);

    void setName(const QString &theName);
    QString name() const;

    /// theUserType is the meta-type id when theType is QVariant::UserType, else -1.
    void setType(QVariant::Type theType, int theUserType);
    QVariant::Type type() const;

    void setRange(int theMinCount, int theMaxCount);
    int minParameterCount() const;
    int maxParameterCount() const;

    /// A failing optional argument does not make its option fail.
    bool isOptional() const;
    QString error() const;

    /**
     * Converts the leading words, at most the maximum, up to the first that does not
     * convert, and hands back the words after the last converted one in theRest.
     * Succeeds when at least the minimum converted; otherwise the value is invalid.
     */
    bool parseParameters(const QStringList &theWords, QStringList &theRest);

    /**
     * The parsed value: the scalar when the maximum is exactly 1 and one word was taken;
     * otherwise the QList<QVariant> of the values, or a QFileInfoList for a list of files;
     * invalid before a successful parse.
     */
    QVariant value() const;

    /// The QFileInfo elements of theList as a QVariant holding a QFileInfoList.
    QVariant toFileInfoVariantList(const QList<QVariant> &theList) const;

private:
    bool convert(const QString &theWord, QVariant &theValue) const;

    QVariant myValue;
    QVariant::Type myType = QVariant::Invalid;
    int myUserType = -1;
    QString myError;
    int myMinParameterCount = 0;
    int myMaxParameterCount = 0;
    bool myOptional = false;
    QString myName;
};

RVCORE_EXPORT QDebug operator<<(QDebug theDebug, const RVCommandLineOptionArgument &theArgument);
