/*
 * Ties application-wide events to the library: construction puts the proxy style in place,
 * file-open events are consumed here and passed on as a signal, and a volume change updates the
 * sidebar before listeners are told. The update asks the virtual getNewUrlList() for the list, so
 * a subclass can change the entries by overriding that alone.
 */
#include "guiwidgets/frame/RVApplication.h"

#include "guiwidgets/dialogs/RVFileDialogSidebar.h"
#include "guiwidgets/frame/RVProxyStyle.h"
#include "guiwidgets/log/RVGUIWidgetsLog.h"

#include <QDebug>
#include <QFileOpenEvent>
#include <QStyleFactory>

RVApplication::RVApplication(int &theArgc, char **theArgv)
    : QApplication(theArgc, theArgv)
{
    installProxyStyle();
}

void RVApplication::installProxyStyle()
{
    QStyle *base = QStyleFactory::create(QStringLiteral("Plastique"));
    if (!base) {
        qCDebug(rvGuiWidgetsLog) << "Hier wurde kein Plastique-Style installiert!!!";
        // Creates a second instance by name instead of wrapping the style in use, because
        // setStyle() below may delete the style it replaces.
        base = QStyleFactory::create(QApplication::style()->objectName());
    }
    QApplication::setStyle(new RVProxyStyle(base));
}

bool RVApplication::event(QEvent *theEvent)
{
    if (theEvent->type() == QEvent::FileOpen) {
        emit fileOpenRequest(static_cast<QFileOpenEvent *>(theEvent)->file());
        theEvent->accept();
        return true;
    }
    return QApplication::event(theEvent);
}

void RVApplication::emitVolumeChanged()
{
    updateQFileDialogSidebar();
    emit volumeChanged();
}

void RVApplication::updateQFileDialogSidebar()
{
    RVFileDialogSidebar::apply([this](const QList<QUrl> &theOld) { return getNewUrlList(theOld); });
}

QList<QUrl> RVApplication::getNewUrlList(const QList<QUrl> &theOld)
{
    return RVFileDialogSidebar().newUrlList(theOld);
}
