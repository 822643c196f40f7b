#pragma once

#include "guiwidgets/frame/RVHeadlineConfig.h"
#include "rvguiwidgets_export.h"

#include <QDialogButtonBox>
#include <QSharedDataPointer>

/// The optional parts of a dialog frame; the values combine by bitwise or.
enum RVDialogConfigEnum : qint32 {
    DIALOG_CONFIG_NONE = 0,
    DIALOG_CONFIG_SHOW_HEADLINE = 1,
    DIALOG_CONFIG_SHOW_REMEMBER_CHECKBOX = 2,
    DIALOG_CONFIG_SHOW_FOR_ALL_CHECKBOX = 4
};

constexpr RVDialogConfigEnum operator|(RVDialogConfigEnum theLeft, RVDialogConfigEnum theRight)
{
    return RVDialogConfigEnum(qint32(theLeft) | qint32(theRight));
}

class RVDialogConfigImpl;

/*
 * The frame of one dialog: its header bar, which optional parts it shows, its standard
 * buttons and the default one. An implicitly shared value; a copy that is read through
 * the non-const getters detaches and leaves the original alone.
 */
class RVGUIWIDGETS_EXPORT RVDialogConfig
{
public:
    RVDialogConfig(const RVHeadlineConfig &theHeadline, RVDialogConfigEnum theFlags,
                   QDialogButtonBox::StandardButtons theButtons, QDialogButtonBox::StandardButton theDefaultButton);
    RVDialogConfig(const RVDialogConfig &theOther);
    RVDialogConfig &operator=(const RVDialogConfig &theOther);
    ~RVDialogConfig();

    RVHeadlineConfig headlineConfig() const;
    RVDialogConfigEnum flags() const;
    bool showHeadline() const;
    bool showRememberCheckBox() const;
    bool showForAllCheckBox() const;
    QDialogButtonBox::StandardButtons buttons();
    /// NoButton when the dialog has no default button.
    QDialogButtonBox::StandardButton defaultButton();

private:
    QSharedDataPointer<RVDialogConfigImpl> d;
};
