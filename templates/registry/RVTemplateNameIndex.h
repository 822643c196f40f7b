#pragma once

#include "rvtemplates_export.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>

class RVTemplate;
class RVTemplateList;

/*
 * The names of the registered templates, each with the first template in registration order
 * that carries it, so that a name search never walks the templates. The names are taken as
 * a template is added. Not thread-safe: the registry searches it under its read lock.
 */
class RVTEMPLATES_EXPORT RVTemplateNameIndex
{
public:
    /// theAppend false puts the template in front of every template added before.
    void add(RVTemplate *theTemplate, bool theAppend);
    /// The templates again, in registration order.
    void rebuild(const RVTemplateList &theTemplates);
    void clear();

    /// Whether a template of that unique name was added.
    bool hasUniqueName(const QString &theUniqueName) const;
    /// The first template whose name or unique name is theText.
    RVTemplate *firstNamed(const QString &theText) const;
    /// The first template whose unique name starts with thePrefix (case-sensitive).
    RVTemplate *firstWithUniqueNamePrefix(const QString &thePrefix) const;
    /// The first template with theText among its name variants, or that text read back from
    /// Latin-1 as UTF-8 (RVTemplate::matchesNameVariants).
    RVTemplate *firstWithNameVariant(const QString &theText) const;

private:
    struct Entry
    {
        qint64 order = 0;
        RVTemplate *value = nullptr;
    };

    // The first template for a text in each role it has: one table, so that a search that
    // asks for the same text as a name and then as a variant finds it where it looked before.
    struct Roles
    {
        Entry named;
        Entry unique;
        Entry variant;
    };

    // Appending counts up, putting in front counts down: order compares as registration does.
    qint64 myFront = 0;
    qint64 myBack = 0;
    QHash<QString, Roles> myTexts;
    QMap<QString, Entry> myUniqueNames;
    // Hashes of the first characters of every unique name: most prefixes that miss stop
    // here, before the walk down the sorted names.
    QSet<uint> myUniqueNameStarts;
};
