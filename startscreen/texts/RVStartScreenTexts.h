#pragma once

#include "rvstartscreen_export.h"

#include <QHash>
#include <QObject>
#include <QString>

/*
 * The display name, headline ("_HEAD") and description ("_DESC") of every product the start
 * screen offers, as translated rich text. Built once on first use, read-only afterwards.
 */
class RVSTARTSCREEN_EXPORT RVStartScreenTexts : public QObject
{
    Q_OBJECT

public:
    static RVStartScreenTexts *instance();

    /// The text stored under theKey (exact); theKey itself when there is none.
    QString startScreenName(const QString &theKey) const;

    /// The key of the set of ten identical cards and of the set of up to ten different cards.
    static QString identicalCardSetKey();
    static QString mixedCardSetKey();

private:
    RVStartScreenTexts();
    void initStartScreenNames();

    QHash<QString, QString> myNames;
};
