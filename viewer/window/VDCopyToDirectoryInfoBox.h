#pragma once

#include <QCoreApplication>

/*
 * The hint shown before the current photo is copied to a folder of the user's choice. The
 * user can switch it off for good (a setting) or for this program run.
 */
class VDCopyToDirectoryInfoBox
{
    Q_DECLARE_TR_FUNCTIONS(VDCopyToDirectoryInfoBox)

public:
    VDCopyToDirectoryInfoBox() = delete;

    /// False when the user cancelled the hint; true when the copy may go on, also when the
    /// hint is switched off. A cancelled hint stores neither check box.
    static bool showCopyToDirectoryInfoBox();
};
