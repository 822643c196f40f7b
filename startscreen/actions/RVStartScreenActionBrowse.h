#pragma once

#include "startscreen/actions/RVStartScreenAction.h"

#include <QString>
#include <QUrl>

/*
 * A link of the start screen: a help topic, the shop finder, the price list, or a web page.
 * Targets come from layout files and from the order server's messages, so only http and
 * https addresses with a host reach the host's browser; anything else is logged and dropped.
 */
class RVSTARTSCREEN_EXPORT RVStartScreenActionBrowse : public RVStartScreenAction
{
    Q_OBJECT

public:
    explicit RVStartScreenActionBrowse(const QString &theTarget);

    void execute() override;

    /// Whether theUrl may be handed to the host's browser.
    static bool isWebAddress(const QUrl &theUrl);

Q_SIGNALS:
    void pleaseShowHelp(QString theTopic);
    void pleaseShowShopFinder();
    void pleaseShowPriceList();
    void pleaseOpenExternalUrl(QUrl theUrl);

private:
    const QString myTarget;
};
