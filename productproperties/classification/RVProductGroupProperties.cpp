/*
 * Sets the default photo index text once, at construction, with the date in the default locale's
 * long format.
 */
#include "productproperties/classification/RVProductGroupProperties.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>

RVProductGroupProperties::RVProductGroupProperties()
    : myFotoIndex(QCoreApplication::translate("QObject", "Bestellung vom %1")
                      .arg(QLocale().toString(QDate::currentDate(), QLocale::LongFormat)))
{
}
