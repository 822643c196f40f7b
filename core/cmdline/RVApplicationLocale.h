#pragma once

#include "rvcore_export.h"

#include <QLocale>
#include <QString>

#include <mutex>

/*
 * The locale that formatting code of the process uses: the system locale until the
 * program sets another one. Independent of the installed translation.
 */
class RVCORE_EXPORT RVApplicationLocale
{
public:
    static RVApplicationLocale *instance();

    QLocale locale() const;
    /// Also makes theLocale Qt's default locale.
    void setLocale(const QLocale &theLocale);
    /// Language and country, such as "de_DE".
    QString name() const;
    /// Whether the locale measures in metric units.
    bool isMetric() const;

private:
    RVApplicationLocale();
    Q_DISABLE_COPY(RVApplicationLocale)

    mutable std::mutex myMutex;
    QLocale myLocale;
};
