/*
 * Sets up the simple start page and wires its shared controller to a host known only as a QObject.
 * createMode() makes the page first and then connects; the page reaches the host only through the
 * controller.
 */
#include "startscreen/easy/RVStartScreenEasyFactory.h"

#include "startscreen/easy/RVStartScreenEasy.h"
#include "startscreen/easy/RVStartScreenEasyController.h"
#include "startscreen/log/RVStartScreenLog.h"

RVStartScreenEasyFactory::RVStartScreenEasyFactory() = default;

void RVStartScreenEasyFactory::createMode(QWidget *theParent, QObject *theHost)
{
    createWidget(theParent);
    connectController(theHost);
}

RVStartScreenEasy *RVStartScreenEasyFactory::createWidget(QWidget *theParent)
{
    // The parent owns the page. A second call replaces the remembered pointer and leaves the
    // earlier page to its parent.
    myStartScreen = new RVStartScreenEasy(theParent);
    return myStartScreen;
}

RVStartScreenEasyController *RVStartScreenEasyFactory::mainController() const
{
    return RVStartScreenEasyController::instance();
}

// Call it once per host: the controller is shared, and repeating the connections would deliver
// each request twice.
void RVStartScreenEasyFactory::connectController(QObject *theHost)
{
    QObject *controller = mainController();
    const struct
    {
        // Signals and slots are matched by their text at run time, because the host's class is not
        // known here. A renamed slot or changed parameter type still compiles and shows up only as
        // a failed connection. The last entry runs the other way, from host to controller.
        QObject *sender;
        const char *signal;
        QObject *receiver;
        const char *slot;
    } connections[] = {
        {controller, SIGNAL(pleaseRaiseStartScreen()), theHost, SLOT(raiseHomePage())},
        {controller, SIGNAL(pleaseLoadProjectFile()), theHost, SLOT(loadProjectFromFile())},
        {controller, SIGNAL(pleaseGotoFotoMode(RVProductGroup)), theHost, SLOT(gotoFotoMode(RVProductGroup))},
        {controller, SIGNAL(pleaseGotoTavelloMode(RVProductType, QString, bool, RVDlpType)), theHost,
         SLOT(enterTavelloMode(RVProductType, QString, bool, RVDlpType))},
        {controller, SIGNAL(pleaseGotoTavelloModeWithFrame(RVProductType, QString, QString, bool, RVDlpType)), theHost,
         SLOT(enterTavelloModeWithFrame(RVProductType, QString, QString, bool, RVDlpType))},
        {theHost, SIGNAL(pleaseRaiseProduct(QString)), controller, SLOT(raiseProduct(QString))},
    };
    for (const auto &connection : connections) {
        // A failed connection is logged and the loop goes on, so a host lacking one slot still
        // gets the others.
        if (!connect(connection.sender, connection.signal, connection.receiver, connection.slot))
            qCWarning(rvStartScreenLog) << "RVStartScreenEasyFactory::connectController -- cannot connect"
                                        << connection.signal << "to" << connection.slot;
    }
}
