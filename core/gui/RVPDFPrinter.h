#pragma once

#include "rvcore_export.h"

#include <QString>

#include <condition_variable>
#include <mutex>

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

    // Guards the loan and the creator text.
    mutable std::mutex myMutex;
    std::condition_variable myReturned;
    bool myLent = false;
    QPrinter *myPrinter = nullptr;
    QString mySoftwareID;
};
