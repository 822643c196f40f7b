#pragma once

#include "rvtemplates_export.h"

#include <QHash>
#include <QMap>
#include <QString>

#include <vector>

class RVTemplate;
class RVTemplateList;

/*
 * The names of the registered templates, each with the first template in registration order
 * that carries it, so that a name search never walks the templates. The names are taken as
 * a template is added. Not thread-safe: the registry searches it under its read lock.
 */
class RVTEMPLATES_EXPORT RVTemplateNameIndex
{
    struct Roles;

public:
    /// A text looked up once; valid while the index is unchanged.
    class Text
    {
    public:
        /// The first template whose name or unique name is the text.
        RVTemplate *firstNamed() const;

    private:
        friend class RVTemplateNameIndex;
        Text(const QString &theText, const Roles *theRoles);

        QString myText;
        const Roles *myRoles;
    };

    /// theAppend false puts the template in front of every template added before.
    void add(RVTemplate *theTemplate, bool theAppend);
    /// The templates again, in registration order.
    void rebuild(const RVTemplateList &theTemplates);
    void clear();

    /// theText looked up once, for the questions that take a Text.
    Text text(const QString &theText) const;
    /// Whether a template of that unique name was added.
    bool hasUniqueName(const QString &theUniqueName) const;
    /// The first template whose unique name starts with thePrefix (case-sensitive).
    RVTemplate *firstWithUniqueNamePrefix(const QString &thePrefix) const;
    /// The first template with the text among its name variants, or that text read back from
    /// Latin-1 as UTF-8 (RVTemplate::matchesNameVariants).
    RVTemplate *firstWithNameVariant(const Text &theText) const;

private:
    struct Entry
    {
        qint64 order = 0;
        RVTemplate *value = nullptr;
    };

    // The first template for a text in each role it has: one table, so that a search that
    // asks for the same text as a name and then as a variant looks it up once.
    struct Roles
    {
        Entry named;
        Entry unique;
        Entry variant;
    };

    // Two bits for each hash added, in a table small enough to stay in the processor's cache:
    // a text never added mostly stops here, before the cold walk of the large tables.
    class Filter
    {
    public:
        void add(uint theHash);
        bool mayHold(uint theHash) const;
        void clear();

    private:
        std::vector<quint64> myWords;
    };

    /// The roles of theText, made when new.
    Roles &roles(const QString &theText);
    const Roles *rolesOf(const QString &theText) const;

    // Appending counts up, putting in front counts down: order compares as registration does.
    qint64 myFront = 0;
    qint64 myBack = 0;
    QHash<QString, Roles> myTexts;
    Filter myTextHashes;
    QMap<QString, Entry> myUniqueNames;
    // The first characters of every unique name: most prefixes that miss stop here, before
    // the walk down the sorted names.
    Filter myUniqueNameStarts;
};
