/*
 * Feeds products with random and extreme records and checks that their answers stay within defined
 * bounds. A seeded generator fills a record, a product is built from it and checked, then the same
 * product is updated from a second record and checked again. Expected sizes are computed here
 * independently in long double and clamped to the int range. A second test pins down saturation
 * and rounding with fixed sizes.
 */
#include "apm/catalogue/RVProduct.h"
#include "apm/catalogue/RVProductPagevo.h"
#include "apm/tests/catalogue/RVArticleRecord.h"
#include "testsupport/RVMessageCapture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <random>

namespace {

// The int limits are held in 64 bits so that clampToInt can return them in the same type as its
// other results.
constexpr qint64 INT_LARGEST = std::numeric_limits<int>::max();
constexpr qint64 INT_SMALLEST = std::numeric_limits<int>::min();

// The limits are tested before the conversion, because converting a floating value that does not
// fit the integer type is undefined. Values in between lose their fraction towards zero. The
// argument must not be NaN, which would pass both comparisons.
qint64 clampToInt(long double theValue)
{
    if (theValue >= INT_LARGEST)
        return INT_LARGEST;
    if (theValue <= INT_SMALLEST)
        return INT_SMALLEST;
    return qint64(theValue);
}

/// The pixels of theMillimetres at theDpi, computed another way: in long double, halves up.
int referencePixels(int theMillimetres, int theDpi)
{
    // For 150 mm at 300 dpi this is 1771.65, plus a half and floored, so 1772. For -100 mm it is
    // -1181.1, which gives -1181.
    return int(clampToInt(std::floor((long double)theMillimetres * theDpi / 25.4L + 0.5L)));
}

// Every random choice is drawn from one engine, so the sequence of calls determines the records.
// An added or removed draw changes everything generated after it.
class Mutator
{
public:
    explicit Mutator(quint32 theSeed)
        : myRandom(theSeed)
    {
    }

    // Gives 0 to theCount - 1, both included; theCount must be at least 1. A test such as pick(4)
    // != 0 therefore holds three times out of four on average.
    int pick(int theCount) { return std::uniform_int_distribution<int>(0, theCount - 1)(myRandom); }

    /// A number text as a careless or hostile server may write it.
    QString number()
    {
        // Includes both int limits and 2147483648, one past the upper limit, next to padded, empty
        // and non-numeric text.
        static const char *const theEdges[] = {"0",          "-1",          "1",     "2147483647", "-2147483648",
                                               "2147483648", "99999999999", " 300 ", "abc",        "",
                                               "-0",         "254",         "25"};
        if (pick(3) == 0)
            return QString::number(std::uniform_int_distribution<qint32>()(myRandom));
        return QString::fromLatin1(theEdges[pick(int(std::size(theEdges)))]);
    }

    // The length runs from 0 to theLongest, so the word can be empty.
    QString word(int theLongest)
    {
        // U+212A is the Kelvin sign, whose lower case is a plain k, which tests comparisons that
        // ignore case. 0xD83D is a high surrogate that no low surrogate ever follows here, so the
        // text can be invalid UTF-16.
        static const char16_t thePieces[] = {u'T', u'Y', u'P',      u'E',      u'=',
                                             u'S', u'[', u']',      u',',      u' ',
                                             u'1', u'x', u'\u00E4', u'\u212A', char16_t(0xD83D)};
        QString text;
        const int length = pick(theLongest + 1);
        for (int i = 0; i < length; ++i)
            text.append(QChar(ushort(thePieces[pick(int(std::size(thePieces)))])));
        return text;
    }

    RVArticleRecord &fill(RVArticleRecord &theRecord)
    {
        static const char *const theAttributes[] = {"id", "group", "min_pages", "max_pages", "page_step"};
        for (const char *name : theAttributes) {
            // Leaving out an attribute now and then exercises defaults in the constructor and kept
            // values in an update.
            if (pick(4) != 0)
                theRecord.set(name, number());
        }
        theRecord.set("arrangement", pick(2) ? QStringLiteral("photobook") : word(30));
        // Now and then a name far longer than any real one.
        theRecord.set("name", pick(20) == 0 ? QString(100000, QLatin1Char('N')) : word(20));
        if (pick(5) != 0) {
            theRecord.size({{"width", number()},
                            {"height", number()},
                            {"dpi", number()},
                            {"dpi_green", number()},
                            {"dpi_yellow", number()}});
        }
        // About one record in forty gets 10000 lines, the others 0 to 7.
        const int lineCount = pick(40) == 0 ? 10000 : pick(8);
        QStringList lines;
        for (int i = 0; i < lineCount; ++i)
            lines.append(pick(3) == 0 ? QStringLiteral("TYPE=ALB6") : word(12));
        if (pick(4) != 0)
            theRecord.orderTxt(word(10), lines);
        if (pick(3) == 0)
            theRecord.shippingTime({{"days", word(6) + number()}, {"delivery_type", number()}, {"express", number()}});
        return theRecord;
    }

    double scale()
    {
        // Zeros of both signs, infinities, NaN and extreme magnitudes stand beside the two
        // ordinary scales 3 and 6.
        static const double theEdges[] = {0.0,
                                          -0.0,
                                          -1.0,
                                          1e-300,
                                          1e300,
                                          std::numeric_limits<double>::infinity(),
                                          -std::numeric_limits<double>::infinity(),
                                          std::numeric_limits<double>::quiet_NaN(),
                                          3.0,
                                          6.0};
        return theEdges[pick(int(std::size(theEdges)))];
    }

private:
    std::mt19937 myRandom;
};

/// What a product of any record must answer without overflow or wrap.
void expectSoundAnswers(const RVProductAbstract &theProduct, Mutator &theMutator)
{
    // A failed ASSERT leaves only this function, so the calling loop goes on with its next step.
    const QSize millimetres = theProduct.printSizeInMM();
    const int dpi = theProduct.printDPI();
    const QSize pixels = theProduct.printPixelSize();
    ASSERT_EQ(pixels.width(), referencePixels(millimetres.width(), dpi));
    ASSERT_EQ(pixels.height(), referencePixels(millimetres.height(), dpi));
    // Widening before the multiplication keeps the expected value itself from overflowing int.
    ASSERT_EQ(theProduct.countPrintPixels(), int(clampToInt((long double)pixels.width() * pixels.height())));
    // This length is cut towards zero, not rounded like the pixel sizes: 300 dpi gives 2244.09 and
    // so 2244.
    ASSERT_EQ(theProduct.maxLengthInPixels(), int(clampToInt(std::trunc((long double)dpi * 1900 / 254))));
    // The sides are 0 to 2, so empty, square, upright and wide sizes all occur. The product may
    // answer with its own size or that size turned, but nothing else.
    const QSize turned = theProduct.printPixelSize(QSize(theMutator.pick(3), theMutator.pick(3)));
    ASSERT_TRUE(turned == pixels || turned == pixels.transposed());
    const int quality = theProduct.qualityOnScaleForPPMM(theMutator.scale());
    ASSERT_TRUE(quality >= -1 && quality <= 2);
    const QStringList block = theProduct.toOrderTxt();
    ASSERT_GE(block.size(), 2);
    ASSERT_TRUE(block.last().startsWith(QLatin1String("DESCRIPTION=")));
    ASSERT_EQ(theProduct.orderTxtType(), theProduct.orderTxtValue(QStringLiteral("type")));
    // These last calls are made for their execution alone; their results are not compared.
    theProduct.orderTxtValue(theMutator.word(8));
    theProduct.isoFileNameSuggestion();
    theProduct.isExpressable();
    theProduct.fullQualifiedName();
}

TEST(RVProductFuzz, MutatedRecordsGiveSoundAnswers)
{
    RVMessageCapture messages(QtDebugMsg);
    // The fixed seed makes a failure repeatable with the same standard library.
    Mutator mutator(20260070);
    for (int i = 0; i < 400; ++i) {
        // Adds the iteration number to failures reported from inside expectSoundAnswers.
        SCOPED_TRACE(i);
        RVArticleRecord record;
        mutator.fill(record);
        std::unique_ptr<RVProductAbstract> product;
        if (mutator.pick(2))
            product = std::make_unique<RVProduct>(record.element());
        else
            product = std::make_unique<RVProductPagevo>(record.element(), PRODUCT_CLASS_BOOK);
        expectSoundAnswers(*product, mutator);

        // The second record may have another tag name and lack attributes the first one had, so
        // old and new values mix within one product.
        RVArticleRecord again(mutator.pick(2) ? QStringLiteral("article") : mutator.word(6));
        mutator.fill(again);
        product->update(again.element());
        expectSoundAnswers(*product, mutator);
    }
}

TEST(RVProductFuzz, ExtremeSizesSaturate)
{
    struct Size
    {
        const char *width;
        const char *height;
        const char *dpi;
        QSize pixels;
        int count;
    };
    const int largest = std::numeric_limits<int>::max();
    const int smallest = std::numeric_limits<int>::min();
    // At 7000000 mm each side still fits an int with 82677165 pixels, but their product does not
    // and saturates. In the last row the width text exceeds int and is read as 0, while 1 mm at
    // 300 dpi is 11.81 and rounds to 12.
    for (const Size &size : {Size {"2147483647", "2147483647", "2147483647", QSize(largest, largest), largest},
                             Size {"-2147483648", "2147483647", "2147483647", QSize(smallest, largest), smallest},
                             Size {"-100", "150", "300", QSize(-1181, 1772), -1181 * 1772},
                             Size {"100", "150", "-300", QSize(-1181, -1772), 1181 * 1772},
                             Size {"7000000", "7000000", "300", QSize(82677165, 82677165), largest},
                             Size {"99999999999", "1", "300", QSize(0, 12), 0}}) {
        RVArticleRecord record;
        record.size({{"width", QString::fromLatin1(size.width)},
                     {"height", QString::fromLatin1(size.height)},
                     {"dpi", QString::fromLatin1(size.dpi)}});
        const RVProduct product(record.element());
        EXPECT_EQ(product.printPixelSize(), size.pixels) << size.width << " " << size.dpi;
        EXPECT_EQ(product.countPrintPixels(), size.count) << size.width << " " << size.dpi;
    }
}

} // namespace
