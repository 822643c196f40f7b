/*
 * Gives access to the settings of a dialog frame, which copies share in one RVDialogConfigImpl
 * until one of them detaches.
 */
#include "guiwidgets/dialogs/RVDialogConfig.h"

#include "guiwidgets/dialogs/RVDialogConfigImpl.h"

RVDialogConfig::RVDialogConfig(const RVHeadlineConfig &theHeadline, RVDialogConfigEnum theFlags,
                               QDialogButtonBox::StandardButtons theButtons,
                               QDialogButtonBox::StandardButton theDefaultButton)
    : d(new RVDialogConfigImpl(theHeadline, theFlags, theButtons, theDefaultButton))
{
}

// Defaulted here and not in the header because QSharedDataPointer needs the complete
// RVDialogConfigImpl to copy or delete it.
RVDialogConfig::RVDialogConfig(const RVDialogConfig &theOther) = default;
RVDialogConfig &RVDialogConfig::operator=(const RVDialogConfig &theOther) = default;
RVDialogConfig::~RVDialogConfig() = default;

RVHeadlineConfig RVDialogConfig::headlineConfig() const
{
    return d->myHeadlineConfig;
}

RVDialogConfigEnum RVDialogConfig::flags() const
{
    return d->myFlags;
}

bool RVDialogConfig::showHeadline() const
{
    return d->showHeadline();
}

bool RVDialogConfig::showRememberCheckBox() const
{
    return d->showRememberCheckBox();
}

bool RVDialogConfig::showForAllCheckBox() const
{
    return d->showForAllOfSameTypeCheckBox();
}

// Not const, so d-> detaches: while two copies share the data, this call clones it. A
// defaultButton() call right after it on the same object finds unshared data and clones nothing.
QDialogButtonBox::StandardButtons RVDialogConfig::buttons()
{
    return d->myButtons;
}

QDialogButtonBox::StandardButton RVDialogConfig::defaultButton()
{
    return d->myDefaultButton;
}
