#pragma once

#include <QByteArray>
#include <QRandomGenerator>

/// Outside bytes for a parser's fuzz loop: theContent with 1 to theMostEdits random byte
/// changes, cuts of up to theLongestCut bytes and pieces of itself of up to theLongestCopy
/// bytes copied elsewhere, drawn from theRandom.
inline QByteArray rvMangled(QByteArray theContent, QRandomGenerator &theRandom, int theMostEdits = 9,
                            int theLongestCut = 19, int theLongestCopy = 79)
{
    for (int i = 0, n = theRandom.bounded(1, theMostEdits + 1); i < n && !theContent.isEmpty(); ++i) {
        const int at = theRandom.bounded(theContent.size());
        switch (theRandom.bounded(3)) {
        case 0:
            theContent[at] = char(theRandom.bounded(256));
            break;
        case 1:
            theContent.remove(at, theRandom.bounded(1, theLongestCut + 1));
            break;
        default:
            theContent.insert(
                at, theContent.mid(theRandom.bounded(theContent.size()), theRandom.bounded(1, theLongestCopy + 1)));
        }
    }
    return theContent;
}

/// The same for one seed: the same seed, the same bytes.
inline QByteArray rvMangled(const QByteArray &theContent, quint32 theSeed)
{
    QRandomGenerator random(theSeed);
    return rvMangled(theContent, random);
}
