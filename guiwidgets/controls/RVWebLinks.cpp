/*
 * Funnels link activations from labels and message boxes into one check of the URL's scheme before
 * the desktop gets to see it.
 */
#include "guiwidgets/controls/RVWebLinks.h"

#include "guiwidgets/log/RVGUIWidgetsLog.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QtDebug>

bool RVWebLinks::isWebAddress(const QUrl &theUrl)
{
    const QString scheme = theUrl.scheme().toLower();
    return theUrl.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

bool RVWebLinks::open(const QUrl &theUrl)
{
    if (!isWebAddress(theUrl)) {
        qCWarning(rvGuiWidgetsLog) << "RVWebLinks::open -- ignoring a link that is no web address:"
                                   << theUrl.toString();
        return false;
    }
    return QDesktopServices::openUrl(theUrl);
}

void RVWebLinks::openOnlyWebLinks(QLabel *theLabel)
{
    // While this is on, QLabel opens links itself and does not emit linkActivated, so the handler
    // below would not run.
    theLabel->setOpenExternalLinks(false);
    // Strict parsing makes a malformed link an invalid URL, which isWebAddress() refuses, instead
    // of having it repaired.
    QObject::connect(theLabel, &QLabel::linkActivated, theLabel,
                     [](const QString &theLink) { open(QUrl(theLink, QUrl::StrictMode)); });
}

void RVWebLinks::openOnlyWebLinks(QMessageBox *theBox)
{
    const auto labels = theBox->findChildren<QLabel *>();
    for (QLabel *label : labels)
        openOnlyWebLinks(label);
}
