#include "viewercomponent/style/RVMTStyleSheet.h"

RVMTStyleSheet *RVMTStyleSheet::instance()
{
    // The initialisation of a function-local static is thread-safe: one instance however
    // many threads make the first call at once.
    static RVMTStyleSheet *const ourInstance = new RVMTStyleSheet;
    return ourInstance;
}

QString RVMTStyleSheet::styleSheet() const
{
    return myStyleSheet;
}

void RVMTStyleSheet::setStyleSheet(const QString &theStyleSheet)
{
    myStyleSheet = theStyleSheet;
}
