#include "viewer/tests/host/VDFakeHost.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

// The host editor stand-in as a program of its own, started through the test's "vkh"
// script: it listens under "vkhServer", announces itself to the viewer's server, appends
// every payload it receives as one line to the file named by VD_FAKE_HOST_RECORD, and
// ends on MTIsClosing or after a minute.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    VDFakeHost host;
    if (!host.listen())
        return 1;
    const QString recordPath = qEnvironmentVariable("VD_FAKE_HOST_RECORD");
    QObject::connect(&host, &VDFakeHost::payloadReceived, [&recordPath](const QString &thePayload) {
        QFile record(recordPath);
        if (record.open(QIODevice::Append))
            record.write(thePayload.toUtf8() + '\n');
        if (thePayload.contains(QLatin1String("<BeginMTIsClosing>")))
            QCoreApplication::quit();
    });
    if (host.connectToViewer())
        host.send(QStringLiteral("<StartClientHost>") + host.serverName() + QStringLiteral("<EndClientHost>"));
    QTimer::singleShot(60000, &app, &QCoreApplication::quit);
    return app.exec();
}
