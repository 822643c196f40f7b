#pragma once

#include "testsupport/RVResourceOverride.h"
#include "testsupport/RVTestEnvironment.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

/*
 * A small resource tree of product type descriptions, "products" and "products/legacy",
 * with one file per case the registries must tell apart:
 *  - ALB6: a book with spines for 24 to 30 pages, horizontal pages, replacing ALB13;
 *  - ALB7: a book without spine entries; ALB9: a book with two spine entries;
 *  - CAL6 (simplex) and CAL7 (duplex, in a file ending in ".XML");
 *  - ABC123S10: a card of two normal pages;
 *  - CUPCOLOR and ANIMALPENDANT: gifts with variants, one variant string without a name;
 *  - 20x30AGP and 30x45AGP: wall decor with a classification;
 *  - ALB14 in a ".txt" file, which is no description;
 *  - legacy/ALB13: the replaced book, vertical pages of two sizes.
 */
namespace RVDescriptionFixtureTree {

inline const char *spineBook()
{
    return "<products><product name=\"ALB6\" binding=\"hardcover\" paper=\"glossy\" bleedmargin=\"30\" "
           "coverextrahorizontal=\"100\" coverextravertical=\"40\" safetymargin=\"50\" legacy=\"ALB13\">"
           "<usablesize width=\"2000\" height=\"1500\" orientation=\"landscape\" space=\"600cm2\"/>"
           "<pages>cover,spine,normalpages,cover</pages>"
           "<spines><spine pages=\"24\" width=\"60\"/><spine pages=\"26\" width=\"62\"/>"
           "<spine pages=\"28\" width=\"64\"/><spine pages=\"30\" width=\"66\"/></spines>"
           "<productionnumbering>3,1,2</productionnumbering>"
           "</product></products>";
}

struct File
{
    const char *relativePath;
    const char *content;
};

/// The files of the tree, below "products".
inline const QList<File> &files()
{
    static const QList<File> theFiles = {
        {"book.xml", spineBook()},
        {"nospine.xml",
         "<p><product name=\"ALB7\" binding=\"softcover\"><usablesize width=\"1000\" height=\"1400\" "
         "orientation=\"portrait\"/><pages>cover,spine,normalpages,cover</pages></product></p>"},
        {"twospines.xml",
         "<p><product name=\"ALB9\" binding=\"hardcover\"><usablesize width=\"1000\" height=\"1400\" "
         "orientation=\"portrait\"/><spines><spine pages=\"24\" width=\"0\"/><spine pages=\"26\" width=\"8\"/>"
         "</spines></product></p>"},
        {"simplex.xml",
         "<p><product name=\"CAL6\" binding=\"CALENDAR_SIMPLEX\"><usablesize width=\"2100\" height=\"2970\" "
         "orientation=\"portrait\"/><pages>calendarfront,simplexmonthcalendar</pages></product></p>"},
        {"duplex.XML",
         "<p><product name=\"CAL7\" binding=\"CALENDAR_DUPLEX\"><usablesize width=\"2970\" height=\"2100\" "
         "orientation=\"landscape\"/><pages>calendarfront,duplexmonthcalendar</pages></product></p>"},
        {"card.xml",
         "<p><product name=\"ABC123S10\" numOfNormalPages=\"2\" cardStyleAlignment=\"yes\">"
         "<usablesize width=\"1480\" height=\"1050\" orientation=\"landscape\"/></product></p>"},
        {"cup.xml",
         "<p><product name=\"CUPCOLOR\"><usablesize width=\"2000\" height=\"900\" orientation=\"landscape\"/>"
         "<variants type=\"Innenfarbe\"><v>color:red</v><v>color:blue</v><v>color:black</v><v>color:purple</v>"
         "<v>color:green</v><v>color:yellow</v></variants></product></p>"},
        {"pendant.xml",
         "<p><product name=\"ANIMALPENDANT\"><usablesize width=\"300\" height=\"300\" orientation=\"quadratic\"/>"
         "<variants type=\"Art\"><v>figure:mouse</v><v>figure:teddy</v><v>figure:dog</v><v>figure:monkey</v>"
         "</variants></product></p>"},
        {"canvas-small.xml",
         "<p><product name=\"20x30AGP\"><usablesize width=\"2000\" height=\"3000\" orientation=\"portrait\"/>"
         "<classification group=\"canvas\" cm=\"20x30\" inch=\"8x12\"/></product></p>"},
        {"canvas-large.xml",
         "<p><product name=\"30x45AGP\"><usablesize width=\"3000\" height=\"4500\" orientation=\"portrait\"/>"
         "<classification group=\"canvas\" cm=\"30x45\" inch=\"12x18\"/></product></p>"},
        {"notes.txt",
         "<p><product name=\"ALB14\" binding=\"hardcover\"><usablesize width=\"1\" "
         "height=\"1\" orientation=\"portrait\"/></product></p>"},
        {"legacy/old.xml",
         "<p><product name=\"ALB13\" binding=\"softcover\" horizontalPages=\"no\">"
         "<usablesize width=\"100\" height=\"200\" orientation=\"portrait\"/></product></p>"},
    };
    return theFiles;
}

/// Writes the tree's "products" folder below theRoot of theTree ("" for its top).
inline void write(const RVTestTree &theTree, const QString &theRoot)
{
    for (const File &file : files())
        ASSERT_FALSE(
            theTree.write(theRoot + QStringLiteral("products/") + QLatin1String(file.relativePath), file.content)
                .isEmpty());
}

/// Writes the tree below theTree's "res" and points the resources at it.
inline void writeAndPoint(const RVTestTree &theTree, const RVResourceOverride &theOverride)
{
    write(theTree, QStringLiteral("res/"));
    ASSERT_TRUE(theOverride.point(theTree.path(QStringLiteral("res")), theTree.path(QStringLiteral("writable"))));
}

} // namespace RVDescriptionFixtureTree
