#include "guiwidgets/frame/RVHeadlineController.h"

#include "guiwidgets/frame/RVGUIWidgetsConfig.h"
#include "guiwidgets/frame/RVHeadLineWidget.h"

#include <QAction>

namespace {

using ControllerSignal = void (RVHeadlineController::*)();

/// The controller signal of a header button; null for every other item.
ControllerSignal signalOf(int theItemType)
{
    switch (theItemType) {
    case HEADLINE_ITEM_HOME:
        return &RVHeadlineController::raiseHomePage;
    case HEADLINE_ITEM_OPEN:
        return &RVHeadlineController::loadProjectFromFile;
    case HEADLINE_ITEM_CART:
        return &RVHeadlineController::raiseCart;
    case HEADLINE_ITEM_PRICELIST:
        return &RVHeadlineController::showPriceList;
    case HEADLINE_ITEM_OPTIONS:
        return &RVHeadlineController::showPreferences;
    case HEADLINE_ITEM_HELP:
        return &RVHeadlineController::showHelp;
    default:
        return nullptr;
    }
}

} // namespace

RVHeadlineController *RVHeadlineController::instance()
{
    // C++ initialises the local static once, under its own lock.
    static RVHeadlineController *theInstance = new RVHeadlineController;
    return theInstance;
}

RVHeadlineController::RVHeadlineController()
{
    const char *ids[] = {"Logo_Main_Right_Norm_01", "Logo_Main_Right_Fb_01", "Logo_Main_Right_Df_01",
                         "Logo_Main_Right_Fg_01",   "Logo_Main_Right_Gk_01", "Logo_Main_Right_Ka_01",
                         "Logo_Main_Right_Pl_01"};
    for (const char *id : ids)
        myLogos.append(RVGUIWidgetsConfig::loadPixmapById(QString::fromLatin1(id), 'a'));
}

void RVHeadlineController::init(QMap<RVHeadlineItemTypeEnum, QAction *> theActions)
{
    for (auto it = theActions.cbegin(); it != theActions.cend(); ++it) {
        const ControllerSignal signal = signalOf(it.key());
        if (signal && it.value())
            connect(this, signal, it.value(), &QAction::trigger);
    }
}

RVHeadLineWidget *RVHeadlineController::createWidget(const RVHeadlineConfig &theConfig, QWidget *theParent)
{
    auto *widget = new RVHeadLineWidget(theConfig, theParent);
    connect(widget, &RVHeadLineWidget::buttonClicked, this, &RVHeadlineController::headerButtonClicked);
    connect(this, &RVHeadlineController::changeProgramLogo, widget, &RVHeadLineWidget::changeProgramLogo);
    return widget;
}

void RVHeadlineController::setLogo(RVHeadlineLogo theLogo)
{
    Q_EMIT changeProgramLogo(myLogos.value(theLogo));
}

void RVHeadlineController::headerButtonClicked(int theHeadlineItemType)
{
    if (const ControllerSignal signal = signalOf(theHeadlineItemType))
        Q_EMIT(this->*signal)();
}
