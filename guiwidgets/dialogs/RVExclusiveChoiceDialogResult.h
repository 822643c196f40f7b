#pragma once

#include "rvguiwidgets_export.h"

#include <QtGlobal>

/// What the options of an RVExclusiveChoiceDialog add to it; they combine by bitwise or.
enum RVExclusiveChoiceDialogOptions : qint32 {
    EXCLUSIVE_CHOICE_NONE = 0,
    EXCLUSIVE_CHOICE_SHOW_REMEMBER_BOX = 1,
    EXCLUSIVE_CHOICE_CANCEL_BUTTON = 2,
    EXCLUSIVE_CHOICE_NO_CONTEXT_HELP = 4
};

constexpr RVExclusiveChoiceDialogOptions operator|(RVExclusiveChoiceDialogOptions theLeft,
                                                   RVExclusiveChoiceDialogOptions theRight)
{
    return RVExclusiveChoiceDialogOptions(qint32(theLeft) | qint32(theRight));
}

/// The outcome of an RVExclusiveChoiceDialog; a remembered choice is 1 | 4.
enum RVExclusiveChoiceDialogResultStatus : qint32 {
    EXCLUSIVE_CHOICE_STATUS_NONE = 0,
    EXCLUSIVE_CHOICE_STATUS_CHOSEN = 1,
    EXCLUSIVE_CHOICE_STATUS_CANCELED = 2,
    EXCLUSIVE_CHOICE_STATUS_REMEMBER = 4
};

/// The status of an exclusive choice and the chosen possibility's value (0 when none).
class RVGUIWIDGETS_EXPORT RVExclusiveChoiceDialogResult
{
public:
    RVExclusiveChoiceDialogResult(RVExclusiveChoiceDialogResultStatus theStatus, int theValue)
        : myStatus(theStatus)
        , myValue(theValue)
    {
    }

    RVExclusiveChoiceDialogResultStatus status() const { return myStatus; }
    int value() const { return myValue; }
    bool isChoosen() const { return myStatus & EXCLUSIVE_CHOICE_STATUS_CHOSEN; }
    bool isCanceled() const { return myStatus & EXCLUSIVE_CHOICE_STATUS_CANCELED; }
    bool shouldRemember() const { return myStatus & EXCLUSIVE_CHOICE_STATUS_REMEMBER; }

private:
    RVExclusiveChoiceDialogResultStatus myStatus;
    int myValue;
};
