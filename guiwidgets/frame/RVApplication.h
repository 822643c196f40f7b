#pragma once

#include "rvguiwidgets_export.h"

#include <QApplication>
#include <QList>
#include <QUrl>

/*
 * The application object a host program may create instead of QApplication: it installs
 * RVProxyStyle, turns the system's request to open a file into fileOpenRequest, and keeps
 * the file dialogs' sidebar in step with the standard folders and the mounted volumes.
 */
class RVGUIWIDGETS_EXPORT RVApplication : public QApplication
{
    Q_OBJECT

public:
    RVApplication(int &theArgc, char **theArgv);

    /// Updates the file dialogs' sidebar, then emits volumeChanged; call on (un)mounting.
    virtual void emitVolumeChanged();
    virtual void updateQFileDialogSidebar();
    virtual QList<QUrl> getNewUrlList(const QList<QUrl> &theOld);

    /// Installs RVProxyStyle over "Plastique", or over the current style when there is none.
    static void installProxyStyle();

Q_SIGNALS:
    void fileOpenRequest(const QString &theFile);
    void volumeChanged();

protected:
    bool event(QEvent *theEvent) override;
};
