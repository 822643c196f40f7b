#pragma once

#include "rvstartscreen_export.h"

#include <QObject>

class RVStartScreenEasy;
class RVStartScreenEasyController;

/*
 * Creates the simple start page and connects its controller to the host by the host's fixed
 * slot names: raiseHomePage(), loadProjectFromFile(), gotoFotoMode(RVProductGroup),
 * enterTavelloMode(...), enterTavelloModeWithFrame(...), and the host's signal
 * pleaseRaiseProduct(QString).
 */
class RVSTARTSCREEN_EXPORT RVStartScreenEasyFactory : public QObject
{
    Q_OBJECT

public:
    RVStartScreenEasyFactory();

    virtual void createMode(QWidget *theParent, QObject *theHost);

    /// The page as a child of theParent; the factory only remembers it.
    RVStartScreenEasy *createWidget(QWidget *theParent);
    RVStartScreenEasy *startScreenWidget() const { return myStartScreen; }
    RVStartScreenEasyController *mainController() const;
    void connectController(QObject *theHost);

private:
    RVStartScreenEasy *myStartScreen = nullptr;
};
