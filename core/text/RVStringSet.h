#pragma once

#include "rvcore_export.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

/*
 * An observable set of texts (exact, case-sensitive membership) that announces every text
 * that enters or leaves it, one at a time, so that a view can update just that row.
 *
 * The order of the two signals per text differs between operations, and views rely on it:
 *  - insert: statusChanged, inserted;  remove: statusChanged, removed;
 *  - clear: statusChanged, removed, while the text is still in the set;
 *  - operator=: after the new texts are in place, first every text that left (removed,
 *    statusChanged), then every text that came (inserted, statusChanged);
 *  - unite: after all texts are in, each new one with statusChanged, inserted.
 */
class RVCORE_EXPORT RVStringSet : public QObject
{
    Q_OBJECT

public:
    RVStringSet();
    explicit RVStringSet(const QSet<QString> &theSet);

    const QSet<QString> &set() const;
    bool isEmpty() const;
    bool contains(const QString &theString) const;
    QStringList toList() const;

    void insert(const QString &theString);
    void remove(const QString &theString);
    /// Removes theString when it is in the set, inserts it otherwise.
    void toggle(const QString &theString);
    void clear();

    /// Takes over the texts only; identity and connections stay this object's.
    RVStringSet &operator=(const RVStringSet &theOther);
    RVStringSet &operator=(const QSet<QString> &theSet);
    RVStringSet &unite(const RVStringSet &theOther);
    RVStringSet &unite(const QSet<QString> &theSet);

Q_SIGNALS:
    void statusChanged(const QString &theString);
    void removed(const QString &theString);
    void inserted(const QString &theString);

private:
    QSet<QString> mySet;
};
