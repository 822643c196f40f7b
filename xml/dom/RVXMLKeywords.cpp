/*
 * Fills one shared table that pairs lower-case layout words with Qt alignment flags, then answers
 * both kinds of lookup from it. The constructor does all the filling, and the two const methods
 * hand their argument to the table, one to read a comma-separated list, one to write flags back.
 */
#include "xml/dom/RVXMLKeywords.h"

RVXMLKeywords *RVXMLKeywords::instance()
{
    // Built on the first call; the language guarantees that concurrent first calls construct it
    // once. Callers must not delete the pointer.
    static RVXMLKeywords keywords;
    return &keywords;
}

RVXMLKeywords::RVXMLKeywords()
{
    initAlignments();
}

void RVXMLKeywords::initAlignments()
{
    myAlignments.insert(QStringLiteral("alignleft"), Qt::AlignLeft);
    // Qt gives AlignLeading the value of AlignLeft, and AlignTrailing that of AlignRight, so two
    // words share one flag.
    myAlignments.insert(QStringLiteral("alignleading"), Qt::AlignLeading);
    myAlignments.insert(QStringLiteral("alignright"), Qt::AlignRight);
    myAlignments.insert(QStringLiteral("aligntrailing"), Qt::AlignTrailing);
    myAlignments.insert(QStringLiteral("alignhcenter"), Qt::AlignHCenter);
    myAlignments.insert(QStringLiteral("alignjustify"), Qt::AlignJustify);
    myAlignments.insert(QStringLiteral("alignabsolute"), Qt::AlignAbsolute);
    myAlignments.insert(QStringLiteral("alignhorizontal_mask"), Qt::AlignHorizontal_Mask);
    myAlignments.insert(QStringLiteral("aligntop"), Qt::AlignTop);
    myAlignments.insert(QStringLiteral("alignbottom"), Qt::AlignBottom);
    myAlignments.insert(QStringLiteral("alignvcenter"), Qt::AlignVCenter);
    // The layout files' mask is top, bottom and vcenter; Qt 5.15's own mask adds AlignBaseline.
    myAlignments.insert(QStringLiteral("alignvertical_mask"), Qt::AlignTop | Qt::AlignBottom | Qt::AlignVCenter);
    myAlignments.insert(QStringLiteral("aligncenter"), Qt::AlignCenter);
    myAlignments.setDefaults(QStringLiteral("unknown"), Qt::AlignLeft);
}

Qt::Alignment RVXMLKeywords::alignment(const QString &theText) const
{
    return myAlignments.fromCommaSeparatedString(theText);
}

QString RVXMLKeywords::alignmentString(Qt::Alignment theFlags) const
{
    return myAlignments.toCommaSeparatedString(theFlags);
}
