#pragma once

#include "guiwidgets/controls/RVToolButton.h"

#include <QUrl>

/// "Jetzt Video starten": logs the request and hands out the video's help address.
class RVGUIWIDGETS_EXPORT RVVideoHelpButton : public RVToolButton
{
    Q_OBJECT

public:
    RVVideoHelpButton(const QString &theVideoId, QWidget *theParent);

    QString videoId() const { return myVideoId; }

public Q_SLOTS:
    void handleLinkClicked();

Q_SIGNALS:
    void linkClicked(const QUrl &theUrl);

private:
    QString myVideoId;
};
