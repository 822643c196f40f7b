/*
 * Holds the plain values behind RVDialogConfig and tests its flag bits. QSharedData supplies the
 * reference count, and a detach clones through the implicit copy constructor, so new members must
 * be copyable.
 */
#pragma once

#include "guiwidgets/dialogs/RVDialogConfig.h"

#include <QSharedData>

/// The shared data of RVDialogConfig.
class RVDialogConfigImpl : public QSharedData
{
public:
    RVDialogConfigImpl(const RVHeadlineConfig &theHeadline, RVDialogConfigEnum theFlags,
                       QDialogButtonBox::StandardButtons theButtons, QDialogButtonBox::StandardButton theDefaultButton)
        : myHeadlineConfig(theHeadline)
        , myFlags(theFlags)
        , myButtons(theButtons)
        , myDefaultButton(theDefaultButton)
    {
    }

    // Flags of 5, that is 1 | 4, give the header bar and the for-all box but no remember box.
    bool showHeadline() const { return myFlags & DIALOG_CONFIG_SHOW_HEADLINE; }
    bool showRememberCheckBox() const { return myFlags & DIALOG_CONFIG_SHOW_REMEMBER_CHECKBOX; }
    bool showForAllOfSameTypeCheckBox() const { return myFlags & DIALOG_CONFIG_SHOW_FOR_ALL_CHECKBOX; }

    RVHeadlineConfig myHeadlineConfig;
    RVDialogConfigEnum myFlags;
    QDialogButtonBox::StandardButtons myButtons;
    QDialogButtonBox::StandardButton myDefaultButton;
};
