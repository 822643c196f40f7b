#pragma once

#include "rvstartscreen_export.h"

#include <QString>

/*
 * The product code forms the start screen recognises in tile ids: photo-book codes with an
 * optional variant suffix ("ALB12_3") and the codes of the two ten-card set families.
 */
class RVSTARTSCREEN_EXPORT RVStartScreenProductCodes
{
public:
    /// The first photo-book code in theText (prefix and digits) without its "_<number>"
    /// suffix; empty when theText holds none. theSuffixRequired asks for a suffix.
    static QString bookCode(const QString &theText, bool theSuffixRequired);
    /// Whether theText holds a card code of the set of ten identical cards.
    static bool isIdenticalCardSet(const QString &theText);
    /// Whether theText holds a card code of the set of up to ten different cards.
    static bool isMixedCardSet(const QString &theText);
};
