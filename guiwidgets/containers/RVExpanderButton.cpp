/*
 * Configures a pixmap button as a checkable one of fixed size, so that its checked state can stand
 * for open.
 */
#include "guiwidgets/containers/RVExpanderButton.h"

#include "guiwidgets/frame/RVGUIWidgetsConfig.h"

RVExpanderButton::RVExpanderButton(QWidget *theParent)
    : RVPixmapButton(theParent, RVGUIWidgetsConfig::loadIconById(QStringLiteral("but_expander")), false,
                     QPen(Qt::NoPen))
{
    setCheckable(true);
    setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed, QSizePolicy::DefaultType));
}
