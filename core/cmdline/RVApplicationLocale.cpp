#include "core/cmdline/RVApplicationLocale.h"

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
    const std::lock_guard<std::mutex> lock(myMutex);
    return myLocale;
}

void RVApplicationLocale::setLocale(const QLocale &theLocale)
{
    {
        const std::lock_guard<std::mutex> lock(myMutex);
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
