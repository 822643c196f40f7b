#include "RVVideoHelpButton.h"

#include "RVGUIWidgetsConfig.h"
#include "RVLogger.h"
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
    RVLogger::instance()->log(QStringLiteral("VT: VID=%1").arg(myVideoId));
    Q_EMIT linkClicked(RVOnlineHelpConfig::instance()->videoIdToUrl(myVideoId));
}
