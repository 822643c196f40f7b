/*
 * Turns what the start screen asks of its host into lines of text, so that a test can compare a
 * whole sequence with a list of strings. Requests arrive on two ways, through a controller's
 * signals once listen() has connected them, or through the slots called directly; both end in the
 * same list, in order of arrival. The one signal runs in the opposite direction, from host to
 * start screen.
 */
#pragma once

#include "startscreen/frame/RVStartScreenControllerAbstract.h"

#include <QObject>
#include <QStringList>

/*
 * The host editor as the start screen sees it: the slots the simple start page connects by
 * name, the signal with which the host asks for a product, and a recorder of every request
 * signal of a controller, each written as one line in arrival order.
 */
class RVStartScreenFakeHost : public QObject
{
    Q_OBJECT

public:
    // Gives the part shared by the four design-mode lines: flag as a word, download type as a
    // number, for example "ALB6,normal,true,17".
    static QString describe(const RVProductType &theType, const QString &theTheme, bool theUseAssistent,
                            RVDlpType theDownloadType)
    {
        return QStringLiteral("%1,%2,%3,%4")
            .arg(theType.productName(), theTheme, theUseAssistent ? QStringLiteral("true") : QStringLiteral("false"),
                 QString::number(theDownloadType));
    }

    /// Records the eleven request signals of theController.
    void listen(RVStartScreenControllerAbstract *theController)
    {
        using C = RVStartScreenControllerAbstract;
        // Passing this as context ends the connection when the host is destroyed, which matters
        // because a controller may outlive it. A second listen() on the same controller would
        // record each signal twice.
        connect(theController, &C::productRequested, this, [this](int theSide, int theTab) {
            add(QStringLiteral("productRequested(%1,%2)").arg(theSide).arg(theTab));
        });
        connect(theController, &C::pleaseRaiseStartScreen, this,
                [this] { add(QStringLiteral("pleaseRaiseStartScreen")); });
        connect(theController, &C::pleaseLoadProjectFile, this,
                [this] { add(QStringLiteral("pleaseLoadProjectFile")); });
        connect(theController, &C::pleaseGotoTavelloMode, this,
                [this](RVProductType theType, QString theTheme, bool theAssistent, RVDlpType theDownload) {
                    add(QStringLiteral("pleaseGotoTavelloMode(%1)")
                            .arg(describe(theType, theTheme, theAssistent, theDownload)));
                });
        connect(theController, &C::pleaseGotoTavelloModeWithFrame, this,
                [this](RVProductType theType, QString theTheme, QString theFrame, bool theAssistent,
                       RVDlpType theDownload) {
                    // The frame is written last although the signal carries it third: theme
                    // "normal" and frame "FR1" give "(ALB6,normal,true,17,FR1)". Expected strings
                    // must follow this order.
                    add(QStringLiteral("pleaseGotoTavelloModeWithFrame(%1,%2)")
                            .arg(describe(theType, theTheme, theAssistent, theDownload), theFrame));
                });
        connect(theController, &C::pleaseGotoFotoMode, this, [this](RVProductGroup theGroup) {
            // The group is written as its plain number, so a request for group 2 reads
            // "pleaseGotoFotoMode(2)".
            add(QStringLiteral("pleaseGotoFotoMode(%1)").arg(int(theGroup.value())));
        });
        connect(theController, &C::pleaseShowHelp, this,
                [this](QString theTopic) { add(QStringLiteral("pleaseShowHelp(%1)").arg(theTopic)); });
        connect(theController, &C::pleaseShowShopFinder, this, [this] { add(QStringLiteral("pleaseShowShopFinder")); });
        // toString() gives the readable form of the address, in which an encoded space appears as
        // a plain space.
        connect(theController, &C::pleaseOpenExternalUrl, this,
                [this](QUrl theUrl) { add(QStringLiteral("pleaseOpenExternalUrl(%1)").arg(theUrl.toString())); });
        connect(theController, &C::pleaseOpenVideoHelpBrowser, this,
                [this](QUrl theUrl) { add(QStringLiteral("pleaseOpenVideoHelpBrowser(%1)").arg(theUrl.toString())); });
        connect(theController, &C::pleaseOpenPriceList, this, [this] { add(QStringLiteral("pleaseOpenPriceList")); });
    }

    // Grows until a test clears it; open to tests for both comparing and clearing.
    QStringList calls;

public Q_SLOTS:
    // A connection by name is resolved at run time, so renaming a slot or changing its parameter
    // types still compiles but breaks the connection. The lines carry the slots' own names,
    // without "please", which shows whether a request came through a slot or a signal.
    void raiseHomePage() { add(QStringLiteral("raiseHomePage")); }
    void loadProjectFromFile() { add(QStringLiteral("loadProjectFromFile")); }
    void gotoFotoMode(RVProductGroup theGroup) { add(QStringLiteral("gotoFotoMode(%1)").arg(int(theGroup.value()))); }
    void enterTavelloMode(RVProductType theType, QString theTheme, bool theUseAssistent, RVDlpType theDownloadType)
    {
        add(QStringLiteral("enterTavelloMode(%1)").arg(describe(theType, theTheme, theUseAssistent, theDownloadType)));
    }
    void enterTavelloModeWithFrame(RVProductType theType, QString theTheme, QString theFrame, bool theUseAssistent,
                                   RVDlpType theDownloadType)
    {
        // Same field order as the line of the matching signal, with the frame last.
        add(QStringLiteral("enterTavelloModeWithFrame(%1,%2)")
                .arg(describe(theType, theTheme, theUseAssistent, theDownloadType), theFrame));
    }

Q_SIGNALS:
    // Nothing in this class emits it; a test does so in the host's place.
    void pleaseRaiseProduct(QString theProduct);

private:
    void add(const QString &theCall) { calls.append(theCall); }
};
