#pragma once

#include <QByteArray>
#include <QRandomGenerator>

// Outside bytes for the parsers of the calendar's files: theContent with one to nine random
// byte changes, cuts and copied pieces, the same for the same seed.
inline QByteArray mangled(const QByteArray &theContent, quint32 theSeed)
{
    QRandomGenerator random(theSeed);
    QByteArray content = theContent;
    for (int i = 0, n = random.bounded(1, 10); i < n && !content.isEmpty(); ++i) {
        const int at = random.bounded(content.size());
        switch (random.bounded(3)) {
        case 0:
            content[at] = char(random.bounded(256));
            break;
        case 1:
            content.remove(at, random.bounded(1, 20));
            break;
        default:
            content.insert(at, content.mid(random.bounded(content.size()), random.bounded(1, 80)));
        }
    }
    return content;
}
