#include "RVApplicationLocale.h"

RVApplicationLocale *RVApplicationLocale::instance()
{
    static RVApplicationLocale theInstance;
    return &theInstance;
}

RVApplicationLocale::RVApplicationLocale()
    : myLocale(QLocale::system())
{
}

QLocale RVApplicationLocale::locale() const
{
    QMutexLocker lock(&myMutex);
    return myLocale;
}

void RVApplicationLocale::setLocale(const QLocale &theLocale)
{
    {
        QMutexLocker lock(&myMutex);
        myLocale = theLocale;
    }
    QLocale::setDefault(theLocale);
}

QString RVApplicationLocale::name() const
{
    return locale().name();
}

bool RVApplicationLocale::isMetric() const
{
    return locale().measurementSystem() == QLocale::MetricSystem;
}
