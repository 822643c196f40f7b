#pragma once

#include <QList>
#include <QtGlobal>

#include <type_traits>

/*
 * The single flags of a flag value, smallest first: 5 gives [1, 4]. A value that is 0 or
 * negative as a signed 32-bit integer gives an empty list, so the top bit is never split.
 */
template <typename E>
QList<E> splitEnumType(E theValue)
{
    static_assert(std::is_enum<E>::value && sizeof(E) == sizeof(qint32),
                  "splitEnumType splits 32-bit flag enumerations");
    QList<E> flags;
    qint32 remaining = qint32(theValue);
    for (int bit = 0; bit < 31 && remaining > 0; ++bit) {
        const qint32 flag = qint32(1) << bit;
        if (remaining & flag) {
            flags.append(E(flag));
            remaining -= flag;
        }
    }
    return flags;
}
