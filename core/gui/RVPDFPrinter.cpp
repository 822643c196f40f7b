/*
 * Serialises the use of one QPrinter with a flag, a mutex and a condition variable.
 * acquirePrinter() waits until the flag is clear, sets it and builds the printer; releasePrinter()
 * deletes the printer, clears the flag and wakes one waiter. Each acquisition needs its own
 * release, or the next caller waits forever.
 */
#include "core/gui/RVPDFPrinter.h"

#include "core/geometry/RVMath.h"
#include "core/log/RVCoreLog.h"
#include "core/platform/RVPlatformIndependent.h"

#include <QDebug>
#include <QPageSize>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>

namespace {
const unsigned int PREPARATION_MS = 1000;
const int RESOLUTION = 254;
const int PRINTER_NAME_LENGTH = 5;
} // namespace

RVPDFPrinter *RVPDFPrinter::instance()
{
    static RVPDFPrinter printer;
    return &printer;
}

RVPDFPrinter::RVPDFPrinter() = default;

RVPDFPrinter::~RVPDFPrinter()
{
    delete myPrinter;
}

void RVPDFPrinter::initSoftwareID(const QString &theSoftwareID)
{
    const std::lock_guard<std::mutex> lock(myMutex);
    mySoftwareID = theSoftwareID;
}

QPrinter *RVPDFPrinter::acquirePrinter()
{
    {
        std::unique_lock<std::mutex> lock(myMutex);
        myReturned.wait(lock, [this] { return !myLent; });
        myLent = true;
    }
    // Runs without the lock: createPrinter() locks the non-recursive myMutex itself and would
    // deadlock. Meanwhile myLent keeps other borrowers away from myPrinter.
    preparePrinter();
    initRandomPrefix();
    return myPrinter;
}

void RVPDFPrinter::releasePrinter()
{
    const std::lock_guard<std::mutex> lock(myMutex);
    if (!myLent) {
        qCWarning(rvCoreLog) << "RVPDFPrinter::releasePrinter --"
                             << "no printer is lent";
        return;
    }
    // Deleted before myLent is cleared, and under the lock, so that the next borrower cannot
    // replace the pointer while the old printer is still being destroyed.
    delete myPrinter;
    myPrinter = nullptr;
    myLent = false;
    myReturned.notify_one();
}

void RVPDFPrinter::preparePrinter()
{
    delete myPrinter;
    myPrinter = createPrinter();
}

QPrinter *RVPDFPrinter::createPrinter() const
{
    RVPlatformIndependent::instance()->msleep(PREPARATION_MS);
    auto *printer = new QPrinter(QPrinterInfo(), QPrinter::ScreenResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setPageSize(QPageSize(QPageSize::A1));
    printer->setFontEmbeddingEnabled(false);
    printer->setResolution(RESOLUTION);
    printer->setFullPage(true);
    {
        const std::lock_guard<std::mutex> lock(myMutex);
        printer->setCreator(mySoftwareID);
    }
    printer->printEngine()->setProperty(QPrintEngine::PPK_PrinterProgram, false);
    return printer;
}

void RVPDFPrinter::initRandomPrefix()
{
    RVMath::initRandom();
    myPrinter->printEngine()->setProperty(QPrintEngine::PPK_PrinterName, RVMath::randString(PRINTER_NAME_LENGTH));
}
