/*
 * Checks how customer card numbers are validated and how the factory picks the active card from
 * the ordering details. The number tests build cards directly from XML elements and feed them
 * generated EAN-13 numbers. The factory is a singleton that keeps the card it has read, so tests
 * either call init() to read again or run in a fresh process where nothing has been read yet. The
 * last test makes that first read happen from many threads at once.
 */
#include "customer/partners/RVCustomerCardBrennaZentacard.h"
#include "customer/partners/RVCustomerCardFactory.h"
#include "customer/partners/RVCustomerCardOskendalFerrocard.h"
#include "customer/partners/RVCustomerCardSelvik.h"
#include "customer/partners/RVCustomerCardTarno.h"
#include "customer/tests/RVCustomerFixture.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestChild.h"

#include <QBuffer>
#include <QImage>

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

using namespace RVCustomerFixture;

namespace {

// The element is created by the document but never appended to it; the document is static and so
// outlives every card made from it.
QDomElement card(const char *theName)
{
    static QDomDocument theDocument;
    QDomElement element = theDocument.createElement(QStringLiteral("customer_card"));
    element.setAttribute(QStringLiteral("name"), QString::fromLatin1(theName));
    return element;
}

/// theDigits (12) with the EAN-13 check digit appended.
QString ean(const QString &theDigits)
{
    // Weights alternate 1, 3 from the left. For 400638133393 the sum is 89, so the digit is (10 -
    // 9) % 10 = 1, giving 4006381333931. The outer % 10 turns the 10 of a sum ending in 0 into 0.
    int sum = 0;
    for (int position = 0; position < 12; ++position)
        sum += theDigits.at(position).digitValue() * (position % 2 ? 3 : 1);
    return theDigits + QString::number((10 - sum % 10) % 10);
}

// Raises the check digit by one, with 9 wrapping to 0, so the result always differs in that digit
// alone and keeps its length. Needs at least 13 characters.
QString wrongCheck(const QString &theNumber)
{
    QString changed = theNumber;
    changed[12] = QChar('0' + (theNumber.at(12).digitValue() + 1) % 10);
    return changed;
}

QByteArray picture()
{
    // Width and height differ, so a swapped size would be noticed.
    QImage image(8, 4, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

TEST(RVCustomerCardTest, NumbersPerCard)
{
    const RVCustomerCardTarno tarno(card("Tarno"));
    const RVCustomerCardBrennaZentacard brenna(card("Zentacard"));
    const RVCustomerCardOskendalFerrocard oskendal(card("Ferrocard"));
    const RVCustomerCardSelvik selvik(card("Selvik-Karte"));

    // A known EAN-13 number and the vectors per prefix.
    EXPECT_TRUE(tarno.isEAN13(QStringLiteral("4006381333931")));
    // One digit off in the checksum, then 12 digits, 14 digits and a letter in the last place.
    EXPECT_FALSE(tarno.isEAN13(QStringLiteral("4006381333932")));
    EXPECT_FALSE(tarno.isEAN13(QStringLiteral("400638133393")));
    EXPECT_FALSE(tarno.isEAN13(QStringLiteral("40063813339311")));
    EXPECT_FALSE(tarno.isEAN13(QStringLiteral("400638133393a")));
    struct Case
    {
        const RVCustomerCardAbstract *card;
        QString prefix;
        RVCustomerCardType type;
    };
    const Case cases[] = {{&tarno, QStringLiteral("900"), CUSTOMER_CARD_TARNO},
                          {&brenna, QStringLiteral("2501"), CUSTOMER_CARD_BRENNA_ZENTACARD},
                          {&oskendal, QStringLiteral("213"), CUSTOMER_CARD_OSKENDAL_FERROCARD}};
    for (const Case &c : cases) {
        EXPECT_EQ(c.card->type(), c.type);
        for (const QString &body :
             {QStringLiteral("123456789012"), QStringLiteral("000000000000"), QStringLiteral("987654321098")}) {
            // Drops as many leading digits of the body as the prefix has, so the sum stays at 12:
            // "2501" and "123456789012" give "250156789012", to which ean() adds the thirteenth.
            const QString number = ean(c.prefix + body.mid(c.prefix.size()));
            EXPECT_TRUE(c.card->isIdValid(number)) << number.toStdString();
            EXPECT_FALSE(c.card->isIdValid(wrongCheck(number))) << number.toStdString();
            EXPECT_FALSE(c.card->isIdValid(QLatin1Char(' ') + number));
            EXPECT_FALSE(c.card->isIdValid(number + QLatin1Char(' ')));
        }
        // A correct EAN-13 number with a foreign prefix, so the checksum alone is not enough to be
        // accepted.
        EXPECT_FALSE(c.card->isIdValid(QStringLiteral("4006381333931")));
        EXPECT_FALSE(c.card->isIdValid(QString()));
    }
    // This card takes exactly seven digits instead of an EAN-13 number, and surrounding blanks are
    // not trimmed.
    EXPECT_TRUE(selvik.isIdValid(QStringLiteral("1234567")));
    for (const char *bad : {"12345678", "123456", "123a567", "123 567", " 1234567", "1234567 ", ""})
        EXPECT_FALSE(selvik.isIdValid(QString::fromLatin1(bad))) << bad;

    EXPECT_EQ(tarno.idName(), QStringLiteral("Tarno"));
    EXPECT_EQ(brenna.idName(), QStringLiteral("Zentacard-Nummer"));
    EXPECT_EQ(selvik.idName(), QStringLiteral("Selvik-Karten-Nummer"));
    // The prefix and ten more digits make 13. The pattern cannot express the checksum, so
    // isIdValid has to reject numbers that match it but end in a wrong check digit.
    EXPECT_EQ(tarno.regExp().pattern(), QStringLiteral("^900\\d{10}$"));
    EXPECT_EQ(EnumHelper::decodeCustomerCardType(QStringLiteral("customer_card_selvik")), CUSTOMER_CARD_SELVIK);
    EXPECT_EQ(EnumHelper::decodeCustomerCardType(QStringLiteral("x")), CUSTOMER_CARD_UNDEFINED);
}

TEST(RVCustomerCardTest, ActiveCardFromTheOrderingDetails)
{
    // Another test in the same process may already have made the factory read its card, so the
    // body runs only in a fresh one.
    if (!RVTestChild::inFreshProcess())
        return;
    const Edition edition;
    // Written before the factory is first used, so the picture is in place whenever the card loads
    // it.
    edition.writeShipped(QStringLiteral("icons/shared/customercard_13.png"), picture());
    const RVCustomerCardAbstract *active = RVCustomerCardFactory::instance()->getActiveCustomerCard();
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->type(), CUSTOMER_CARD_OSKENDAL_FERROCARD);
    EXPECT_EQ(active->name(), QStringLiteral("Ferrocard"));
    EXPECT_NE(qobject_cast<const RVCustomerCardOskendalFerrocard *>(active), nullptr);
    EXPECT_EQ(active->pixmap().size(), QSize(8, 4));
    // Read once: a later file changes nothing.
    edition.writeOrderingDetails(orderingDetails(countries(), "<customer_card id=\"9\"/>"));
    // Compares pointers: the same object must come back although the file now names id 9.
    EXPECT_EQ(RVCustomerCardFactory::instance()->getActiveCustomerCard(), active);
}

TEST(RVCustomerCardTest, NoCardForOtherIds)
{
    for (const char *element : {"<customer_card id=\"0\"/>", "<customer_card id=\"10\"/>", "<customer_card id=\"x\"/>",
                                "<customer_card/>", ""}) {
        const Edition edition(orderingDetails(countries(), element));
        // Forces a new read; getActiveCustomerCard alone would keep answering with the card read
        // earlier.
        RVCustomerCardFactory::instance()->init();
        EXPECT_EQ(RVCustomerCardFactory::instance()->getActiveCustomerCard(), nullptr) << element;
    }
    // A known id without a picture file still gives a card, only with a null pixmap.
    const Edition edition(orderingDetails(countries(), "<customer_card id=\"15\" name=\"S\"/>"));
    RVCustomerCardFactory::instance()->init();
    ASSERT_NE(RVCustomerCardFactory::instance()->getActiveCustomerCard(), nullptr);
    EXPECT_TRUE(RVCustomerCardFactory::instance()->getActiveCustomerCard()->pixmap().isNull());
    const RVMessageCapture capture;
    // The XML breaks off inside a tag. After init() the card with id 15 from the previous read
    // must be gone, not kept as a fallback.
    edition.writeOrderingDetails("<content><customer_card id=\"9\"");
    RVCustomerCardFactory::instance()->init();
    EXPECT_EQ(RVCustomerCardFactory::instance()->getActiveCustomerCard(), nullptr);
}

TEST(RVCustomerCardConcurrency, ColdFirstUseFromManyThreads)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Edition edition(orderingDetails(countries(), "<customer_card id=\"9\" name=\"Tarno\"/>"));
    const QString valid = ean(QStringLiteral("900123456789"));
    // Holds back every thread until all are started, so that their first calls into the factory
    // overlap as much as possible.
    std::atomic<bool> go {false};
    // Sized in advance, with each thread writing only to its own index, so the vectors need no
    // lock.
    std::vector<const RVCustomerCardAbstract *> seen(16, nullptr);
    std::vector<int> accepted(16, 0);
    std::vector<std::thread> threads;
    for (int index = 0; index < 16; ++index) {
        // The index is captured by value because the loop goes on changing it; the rest is
        // captured by reference and stays alive until the join below.
        threads.emplace_back([&, index] {
            while (!go.load())
                std::this_thread::yield();
            const RVCustomerCardAbstract *active = RVCustomerCardFactory::instance()->getActiveCustomerCard();
            seen[index] = active;
            // A null card skips the loop and leaves the count at 0, so the failure shows up in the
            // expectations instead of as a crash. Each round adds 1 only if both answers are
            // right, which makes 50 in all.
            for (int round = 0; round < 50 && active; ++round)
                accepted[index] += active->isIdValid(valid) && !active->isIdValid(wrongCheck(valid));
        });
    }
    go = true;
    for (std::thread &thread : threads)
        thread.join();
    // Read only after the join, when no thread writes any more. Equal pointers show that the
    // simultaneous first calls all got one and the same card.
    for (int index = 0; index < 16; ++index) {
        EXPECT_NE(seen[index], nullptr);
        EXPECT_EQ(seen[index], seen[0]);
        EXPECT_EQ(accepted[index], 50);
    }
}
