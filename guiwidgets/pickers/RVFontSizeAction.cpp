/*
 * Keeps the size boxes of several tool bars in step. A size reported by one box reaches the
 * action, which first sends it on and then sets it in the boxes created so far. The exchange ends
 * because RVFontSizeBox::setFontSize ignores a size it already has.
 */
#include "guiwidgets/pickers/RVFontSizeAction.h"

#include "guiwidgets/pickers/RVClampToRange.h"
#include "guiwidgets/pickers/RVFontSizeBox.h"

RVFontSizeAction::RVFontSizeAction(QObject *theParent)
    : QWidgetAction(theParent)
{
}

QWidget *RVFontSizeAction::createWidget(QWidget *theParent)
{
    auto *box = new RVFontSizeBox(theParent);
    box->setMaximumWidth(50);
    connect(box, &RVFontSizeBox::fontSizeChanged, this, &RVFontSizeAction::fontSizeChanged);
    connect(box, &RVFontSizeBox::fontSizeChanged, this, &RVFontSizeAction::setFontSize);
    return box;
}

void RVFontSizeAction::setFontSize(int theFontSize)
{
    // With a first box reaching to 100 and a second to 300, a size of 200 becomes 100 in the first
    // and stays 100 in the second.
    int size = theFontSize;
    for (QWidget *widget : createdWidgets()) {
        if (auto *box = qobject_cast<RVFontSizeBox *>(widget)) {
            clampToRange(size, box->minimumFontSize(), box->maximumFontSize());
            box->setFontSize(size);
        }
    }
}

void RVFontSizeAction::setFontSizeRange(QPair<int, int> theRange)
{
    for (QWidget *widget : createdWidgets()) {
        if (auto *box = qobject_cast<RVFontSizeBox *>(widget))
            box->setRange(theRange.first, theRange.second);
    }
}
