#pragma once

#include <QList>
#include <QtGlobal>

/*
 * The book and calendar values of the product range, written out for the tests of the code
 * table and of the product types, independently of the table they are checked against.
 */
namespace RVTestProductRange {

/// theFirst to theLast, both included.
inline QList<qint32> range(qint32 theFirst, qint32 theLast)
{
    QList<qint32> values;
    for (qint32 value = theFirst; value <= theLast; ++value)
        values.append(value);
    return values;
}

inline const QList<qint32> &bookValues()
{
    static const QList<qint32> values = range(6, 9) + range(13, 19) + range(28, 32) + QList<qint32> {35} +
        range(37, 42) + range(44, 46) + range(62, 64) + QList<qint32> {66, 67} + range(69, 79) + range(82, 84) +
        range(86, 89);
    return values;
}

inline const QList<qint32> &calendarValues()
{
    static const QList<qint32> values = range(106, 117) + range(120, 129);
    return values;
}

} // namespace RVTestProductRange
