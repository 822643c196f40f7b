/*
 * A tool button tied to one video id: a click logs the id, then emits linkClicked with the URL
 * configured for it.
 */
#include "RVVideoHelpButton.h"

#include "RVGUIActionLog.h"
#include "RVGUIWidgetsConfig.h"
#include "RVOnlineHelpConfig.h"

RVVideoHelpButton::RVVideoHelpButton(const QString &theVideoId, QWidget *theParent)
    : RVToolButton(theParent, nullptr)
    , myVideoId(theVideoId)
{
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIcon(RVGUIWidgetsConfig::loadIconById(QStringLiteral("ico_show_video")));
    setText(tr("Jetzt Video starten"));
    connect(this, &QAbstractButton::clicked, this, &RVVideoHelpButton::handleLinkClicked);
}

void RVVideoHelpButton::handleLinkClicked()
{
    // arg() fills the lowest-numbered marker, so %2 works alone: the id "42" gives "VT: VID=42".
    RVGUIActionLog::log(QStringLiteral("VT: VID=%2").arg(myVideoId));
    Q_EMIT linkClicked(RVOnlineHelpConfig::instance()->videoIdToUrl(myVideoId));
}
