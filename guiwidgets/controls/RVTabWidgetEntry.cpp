/*
 * Sets up one page's description and ties it to the page widget through a shared name. Both
 * constructors finish in markWidget(), so the object name and the widget's property agree with
 * myName from the start.
 */
#include "guiwidgets/controls/RVTabWidgetEntry.h"

#include "core/platform/RVPlatformIndependent.h"

RVTabWidgetEntry::RVTabWidgetEntry(QWidget *theWidget, const QString &theName, const QString &theText,
                                   const QIcon &theIcon, bool theVisible, bool theEnabled)
    : myName(theName)
    , myText(theText)
    , myIcon(enoughSpaceForIcons() ? theIcon : QIcon())
    , myVisible(theVisible)
    , myEnabled(theEnabled)
    , myWidget(theWidget)
{
    markWidget();
}

// A QObject cannot be copied, so the base starts fresh, without parent or connections; both
// entries then refer to the same page widget.
RVTabWidgetEntry::RVTabWidgetEntry(const RVTabWidgetEntry &theOther)
    : QObject()
    , myName(theOther.myName)
    , myText(theOther.myText)
    , myIcon(theOther.myIcon)
    , myVisible(theOther.myVisible)
    , myEnabled(theOther.myEnabled)
    , myWidget(theOther.myWidget)
{
    markWidget();
}

void RVTabWidgetEntry::markWidget()
{
    setObjectName(myName);
    // The page may be null, or already destroyed and cleared by the QPointer.
    if (myWidget)
        myWidget->setProperty("TabEntryName", myName);
}

bool RVTabWidgetEntry::enoughSpaceForIcons()
{
    return RVPlatformIndependent::instance()->sufficientScreenWidth(1280);
}
