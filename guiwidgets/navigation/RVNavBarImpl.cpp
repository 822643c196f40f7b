/*
 * Finds the buttons of a bar by name, and the name of a given button. Pixmap and tool buttons are
 * kept in separate maps. Forward lookups read a map by key, while reverse ones walk it through
 * nameIn.
 */
#include "guiwidgets/navigation/RVNavBarImpl.h"

#include "guiwidgets/controls/RVPixmapButton.h"
#include "guiwidgets/controls/RVToolButton.h"
#include "guiwidgets/log/RVGUIWidgetsLog.h"

#include <QDebug>

namespace {

// The map is walked in key order, so the first match has the smallest name. Testing the entry for
// null first keeps a null theButton from matching a button that has been destroyed.
template <typename Button>
std::optional<RVNavBar::NavButtonName> nameIn(const QMap<RVNavBar::NavButtonName, QPointer<Button>> &theMap,
                                              const Button *theButton)
{
    for (auto it = theMap.cbegin(); it != theMap.cend(); ++it) {
        if (it.value() && it.value() == theButton)
            return it.key();
    }
    return std::nullopt;
}

} // namespace

RVToolButton *RVNavBarImpl::toolButton(RVNavBar::NavButtonName theName) const
{
    return myToolButtons.value(theName);
}

RVPixmapButton *RVNavBarImpl::pixmapButton(RVNavBar::NavButtonName theName) const
{
    return myPixmapButtons.value(theName);
}

QWidget *RVNavBarImpl::button(RVNavBar::NavButtonName theName) const
{
    // A destroyed pixmap button reads as null here, so a tool button of the same name takes over.
    if (RVPixmapButton *pixmap = pixmapButton(theName))
        return pixmap;
    return toolButton(theName);
}

void RVNavBarImpl::setToolButton(RVNavBar::NavButtonName theName, RVToolButton *theButton)
{
    myToolButtons.insert(theName, theButton);
}

void RVNavBarImpl::setPixmapButton(RVNavBar::NavButtonName theName, RVPixmapButton *theButton)
{
    myPixmapButtons.insert(theName, theButton);
}

std::optional<RVNavBar::NavButtonName> RVNavBarImpl::toolButtonName(const RVToolButton *theButton) const
{
    return nameIn(myToolButtons, theButton);
}

std::optional<RVNavBar::NavButtonName> RVNavBarImpl::pixmapButtonName(const RVPixmapButton *theButton) const
{
    return nameIn(myPixmapButtons, theButton);
}

std::optional<RVNavBar::NavButtonName> RVNavBarImpl::buttonName(QWidget *theWidget) const
{
    if (auto *pixmap = qobject_cast<RVPixmapButton *>(theWidget))
        return pixmapButtonName(pixmap);
    if (auto *tool = qobject_cast<RVToolButton *>(theWidget))
        return toolButtonName(tool);
    // A null theWidget ends here too, since qobject_cast passes null through.
    qCWarning(rvGuiWidgetsLog) << "RVNavBarImpl::buttonName widget is not pixmapButton nor toolButton" << theWidget;
    return std::nullopt;
}
