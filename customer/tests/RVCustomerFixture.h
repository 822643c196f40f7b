/*
 * Sets up what the customer tests read and gives them ways to build and damage it. An Edition
 * writes its files to a tree of its own, points the resource lookup there and selects the test
 * account, so the Edition has to exist before the code under test loads anything. The text helpers
 * supply its content, and a test may replace the ordering details later, which a list already
 * loaded shows only after a reload. answer() and mutate() work on plain text and need no Edition.
 */
#pragma once

#include "core/config/RVKeyAccount.h"
#include "core/config/RVXMLLoader.h"
#include "testsupport/RVResourceOverride.h"
#include "testsupport/RVTestEnvironment.h"

#include <QByteArray>
#include <QDomDocument>
#include <QRandomGenerator>
#include <QString>

/*
 * An edition in a temporary resource tree: its ordering details with countries (one with
 * a postal-code pattern, one without, one with provinces) and a customer card, and an
 * optional customer.xml. Server answers are parsed as the order client parses them.
 */
namespace RVCustomerFixture {

const int ACCOUNT = 41;

inline QByteArray countries()
{
    // The two escapes are the UTF-8 bytes of the capital O umlaut; the second ends at the "s",
    // which is no hex digit.
    return QByteArrayLiteral("<countries>"
                             "<c id=\"DE\" name=\"Deutschland\" zip_pattern=\"^[0-9]{5}$\"/>"
                             "<c id=\"LU\" name=\"Luxemburg\"/>"
                             "<c id=\"AT\" name=\"\xc3\x96sterreich\" zip_pattern=\"^[0-9]{4}$\">"
                             "<states><s id=\"W\" name=\"Wien\"/><s id=\"T\" name=\"Tirol\"/></states></c>"
                             "</countries>");
}

inline QByteArray orderingDetails(const QByteArray &theCountries = countries(),
                                  const QByteArray &theCard = QByteArrayLiteral("<customer_card id=\"13\" "
                                                                                "name=\"Ferrocard\"/>"))
{
    return "<content timestamp=\"2026-03-01T10:00:00\"><doi>true</doi><address_check>Yes</address_check>" +
        theCountries + theCard + "</content>";
}

class Edition
{
public:
    explicit Edition(const QByteArray &theDetails = orderingDetails(), const QByteArray &theCustomerXml = QByteArray())
    {
        // The empty files bring both directories into being before the override is pointed at
        // them.
        myTree.write(QStringLiteral("shipped/.keep"), QByteArray());
        myTree.write(QStringLiteral("writable/.keep"), QByteArray());
        // Null means no customer.xml at all; an empty but non-null array would still write an
        // empty file.
        if (!theCustomerXml.isNull())
            myTree.write(QStringLiteral("shipped/customer.xml"), theCustomerXml);
        myPointed = myOverride.point(myTree.path(QStringLiteral("shipped")), myTree.path(QStringLiteral("writable")));
        // The account comes before the write below, which asks the key account for the file name.
        RVKeyAccount::instance()->setKeyAccountNumber(ACCOUNT);
        writeOrderingDetails(theDetails);
    }

    bool isPointed() const { return myPointed; }
    const RVTestTree &tree() const { return myTree; }

    void writeOrderingDetails(const QByteArray &theContent) const
    {
        // Only the name part is taken from the key account; the directory is the tree's own.
        myTree.write(QStringLiteral("writable/") +
                         RVKeyAccount::instance()->orderingDetailsXMLFileInfo(true).fileName(),
                     theContent);
    }

    void writeShipped(const QString &theName, const QByteArray &theContent) const
    {
        myTree.write(QStringLiteral("shipped/") + theName, theContent);
    }

private:
    // Declared before the override, so it is destroyed after it and the directories outlast their
    // use.
    RVTestTree myTree;
    RVResourceOverride myOverride;
    bool myPointed = false;
};

/// The root element of a server answer, parsed as the order client does; null when refused.
inline QDomElement answer(const QByteArray &theText)
{
    QDomDocument document;
    if (!RVXMLLoader::parse(theText, QStringLiteral("answer"), &document))
        return QDomElement();
    return document.documentElement();
}

/// theText with a few random bytes changed, cut, repeated or swapped for markup.
inline QByteArray mutate(QByteArray theText, QRandomGenerator *theRandom)
{
    static const QByteArray pieces[] = {"<",   ">",     "&",           "\"",  "</content>",
                                        "<x>", "&amp;", "\xff\xfe",    "]]>", "<!ENTITY a \"aaaaaaaa\">",
                                        "0",   "-1",    "99999999999", " ",   "\0"};
    // One to four steps, as bounded() excludes its limit. The loop also stops once the text is
    // empty, because there is no position left to choose.
    const int steps = 1 + int(theRandom->bounded(4));
    for (int step = 0; step < steps && !theText.isEmpty(); ++step) {
        const int at = int(theRandom->bounded(theText.size()));
        switch (theRandom->bounded(4)) {
        case 0:
            theText[at] = char(theRandom->bounded(256));
            break;
        case 1:
            // Cuts 0 to 7 bytes, fewer at the end of the text, so a step may change nothing.
            theText.remove(at, int(theRandom->bounded(8)));
            break;
        case 2:
            theText.insert(at, pieces[theRandom->bounded(int(sizeof(pieces) / sizeof(pieces[0])))]);
            break;
        default:
            // Doubles up to 31 bytes in place, which can repeat part of a tag or an attribute.
            theText.insert(at, theText.mid(at, int(theRandom->bounded(32))));
            break;
        }
    }
    return theText;
}

} // namespace RVCustomerFixture
