#include "RVPDFPrinter.h"

#include "RVMath.h"
#include "platform/RVPlatformIndependent.h"

#include <QDebug>
#include <QPageSize>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>

namespace {
const unsigned int thePreparationMs = 1000;
const int theResolution = 254;
const int thePrinterNameLength = 5;
} // namespace

RVPDFPrinter *RVPDFPrinter::instance()
{
    static RVPDFPrinter printer;
    return &printer;
}

RVPDFPrinter::RVPDFPrinter()
    : myLoan(1)
    , myLent(0)
    , myPrinter(nullptr)
{
}

RVPDFPrinter::~RVPDFPrinter()
{
    delete myPrinter;
}

void RVPDFPrinter::initSoftwareID(const QString &theSoftwareID)
{
    QMutexLocker lock(&mySoftwareIDMutex);
    mySoftwareID = theSoftwareID;
}

QPrinter *RVPDFPrinter::acquirePrinter()
{
    myLoan.acquire();
    // Reads what the last releaser published; the semaphore alone is invisible to
    // ThreadSanitizer.
    myLent.fetchAndStoreOrdered(1);
    preparePrinter();
    initRandomPrefix();
    return myPrinter;
}

void RVPDFPrinter::releasePrinter()
{
    if (myLent.loadAcquire() == 0) {
        qWarning() << "RVPDFPrinter::releasePrinter --"
                   << "no printer is lent";
        return;
    }
    delete myPrinter;
    myPrinter = nullptr;
    myLent.storeRelease(0);
    myLoan.release();
}

void RVPDFPrinter::preparePrinter()
{
    delete myPrinter;
    myPrinter = createPrinter();
}

QPrinter *RVPDFPrinter::createPrinter() const
{
    RVPlatformIndependent::instance()->msleep(thePreparationMs);
    auto *printer = new QPrinter(QPrinterInfo(), QPrinter::ScreenResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setPageSize(QPageSize(QPageSize::A1));
    printer->setFontEmbeddingEnabled(false);
    printer->setResolution(theResolution);
    printer->setFullPage(true);
    {
        QMutexLocker lock(&mySoftwareIDMutex);
        printer->setCreator(mySoftwareID);
    }
    printer->printEngine()->setProperty(QPrintEngine::PPK_PrinterProgram, false);
    return printer;
}

void RVPDFPrinter::initRandomPrefix()
{
    RVMath::initRandom();
    myPrinter->printEngine()->setProperty(QPrintEngine::PPK_PrinterName, RVMath::randString(thePrinterNameLength));
}
