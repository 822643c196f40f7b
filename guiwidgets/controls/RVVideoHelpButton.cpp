/*
 * Turns a click into a log line and a linkClicked signal carrying the URL that RVOnlineHelpConfig
 * gives for the video id; opening it is left to the receiver.
 */
#include "guiwidgets/controls/RVVideoHelpButton.h"

#include "core/log/RVLogger.h"
#include "guiwidgets/frame/RVGUIWidgetsConfig.h"
#include "guiwidgets/frame/RVOnlineHelpConfig.h"

RVVideoHelpButton::RVVideoHelpButton(const QString &theVideoId, QWidget *theParent)
    : RVToolButton(theParent, nullptr)
    , myVideoId(theVideoId)
{
    // There is no default action to supply them, so icon and text are set directly.
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIcon(RVGUIWidgetsConfig::loadIconById(QStringLiteral("ico_show_video")));
    setText(tr("Jetzt Video starten"));
    connect(this, &QAbstractButton::clicked, this, &RVVideoHelpButton::handleLinkClicked);
}

void RVVideoHelpButton::handleLinkClicked()
{
    RVLogger::instance()->log(QStringLiteral("VT: VID=%1").arg(myVideoId));
    Q_EMIT linkClicked(RVOnlineHelpConfig::instance()->videoIdToUrl(myVideoId));
}
