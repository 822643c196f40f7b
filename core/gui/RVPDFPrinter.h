#pragma once

#include "rvcore_export.h"

#include <QAtomicInt>
#include <QMutex>
#include <QSemaphore>
#include <QString>

class QPrinter;

/*
 * Lends one PDF printer at a time: acquirePrinter() waits while another caller holds it
 * and returns a freshly made printer (PDF, A1, 254 dpi, full page); releasePrinter()
 * deletes it. The loan is not tied to a thread: any thread may release it. Each
 * acquisition takes at least one second.
 */
class RVCORE_EXPORT RVPDFPrinter
{
public:
    static RVPDFPrinter *instance();

    /// The creator text of every printer lent from now on.
    void initSoftwareID(const QString &theSoftwareID);
    QPrinter *acquirePrinter();
    void releasePrinter();

private:
    RVPDFPrinter();
    ~RVPDFPrinter();

    void preparePrinter();
    QPrinter *createPrinter() const;
    void initRandomPrefix();

    QSemaphore myLoan;
    QAtomicInt myLent;
    QPrinter *myPrinter;
    mutable QMutex mySoftwareIDMutex;
    QString mySoftwareID;
};
