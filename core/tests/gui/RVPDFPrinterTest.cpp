/*
 * Borrows the PDF printer that one shared RVPDFPrinter hands out and checks how its loans follow
 * each other. The first test lets two threads borrow at once and compares what they recorded; the
 * second walks through loans on one thread. Both use the same instance, so a loan left open would
 * leak into the next acquire.
 */
#include "core/gui/RVPDFPrinter.h"

#include "core/tests/jobs/RVJobTestSupport.h"

#include <QElapsedTimer>
#include <QPrintEngine>
#include <QPrinter>

#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(RVPDFPrinterTest, LoansAreSerialisedFreshAndAtLeastASecondApart)
{
    RVPDFPrinter *holder = RVPDFPrinter::instance();
    std::atomic<int> holders {0};
    std::atomic<int> overlaps {0};
    std::mutex mutex;
    QList<qint64> lentAt;
    QStringList names;
    QElapsedTimer clock;
    clock.start();
    auto borrow = [&] {
        QPrinter *printer = holder->acquirePrinter();
        // fetch_add returns the count before the addition, so anything but 0 means the other
        // thread still has its loan.
        if (holders.fetch_add(1) != 0)
            ++overlaps;
        {
            std::lock_guard<std::mutex> lock(mutex);
            lentAt.append(clock.elapsed());
            names.append(printer->printEngine()->property(QPrintEngine::PPK_PrinterName).toString());
            EXPECT_EQ(printer->outputFormat(), QPrinter::PdfFormat);
            EXPECT_EQ(printer->resolution(), 254);
            EXPECT_TRUE(printer->fullPage());
        }
        // Counted down before the release; the other way round the next borrower could find the
        // old count and report a false overlap.
        holders.fetch_sub(1);
        holder->releasePrinter();
    };
    {
        RVTestThread first(borrow);
        RVTestThread second(borrow);
        EXPECT_TRUE(first.wait(20000));
        EXPECT_TRUE(second.wait(20000));
    }
    EXPECT_EQ(overlaps, 0);
    ASSERT_EQ(lentAt.size(), 2);
    // 950 instead of 1000 allows for the time noted shortly after the loan began: a first entry 40
    // ms late shrinks a gap of 1000 to 960.
    EXPECT_GE(qAbs(lentAt.at(1) - lentAt.at(0)), 950);
    for (const QString &name : names)
        EXPECT_EQ(name.size(), 5);
}

TEST(RVPDFPrinterTest, ReleaseFromAnotherThreadAndCreatorFromTheNextLoan)
{
    RVPDFPrinter *holder = RVPDFPrinter::instance();
    holder->initSoftwareID(QStringLiteral("Orlavo 1"));
    QPrinter *printer = holder->acquirePrinter();
    EXPECT_EQ(printer->creator(), QStringLiteral("Orlavo 1"));
    holder->initSoftwareID(QStringLiteral("Orlavo 2"));
    // The printer already lent keeps its creator; the new text waits for the next acquire.
    EXPECT_EQ(printer->creator(), QStringLiteral("Orlavo 1"));
    {
        RVTestThread releaser([holder] { holder->releasePrinter(); });
        EXPECT_TRUE(releaser.wait());
    }
    printer = holder->acquirePrinter();
    EXPECT_EQ(printer->creator(), QStringLiteral("Orlavo 2"));
    holder->releasePrinter();
    holder->releasePrinter(); // nothing lent: only a warning
}

} // namespace
