#include "guiwidgets/frame/RVIntroWidget.h"

#include "guiwidgets/controls/RVVideoHelpButton.h"
#include "guiwidgets/frame/RVGUIWidgetsConfig.h"
#include "guiwidgets/frame/RVOnlineHelpConfig.h"
#include "ui_RVIntroWidget.h"

#include <QVBoxLayout>

RVIntroWidget::RVIntroWidget(QWidget *theParent)
    : QWidget(theParent)
    , myUi(new Ui::RVIntroWidget)
{
    myUi->setupUi(this);
    myUi->useAssistanIconLabel->setPixmap(
        RVGUIWidgetsConfig::loadPixmapById(QStringLiteral("Symb_Obj_FbStart_mitAssi_01"), 'a'));
    myUi->emptyBookIconLabel->setPixmap(
        RVGUIWidgetsConfig::loadPixmapById(QStringLiteral("Symb_Obj_FbStart_ohnAssi_01"), 'a'));
    myUi->openAssistentPushButton->setIcon(RVGUIWidgetsConfig::loadIconById(QStringLiteral("But_Obj_fb_mitAssi_01")));
    myUi->openEmptyBookPushButton->setIcon(RVGUIWidgetsConfig::loadIconById(QStringLiteral("But_Obj_fb_ohnAssi_01")));
    setupVideoHelpButton(myUi->useAssistanIconLabel, QStringLiteral("1901"), QStringLiteral("mitAssiVideoButton"));
    setupVideoHelpButton(myUi->emptyBookIconLabel, QStringLiteral("1902"), QStringLiteral("ohneAssiVideoButton"));
    connect(myUi->openAssistentPushButton, &QAbstractButton::clicked, this, &RVIntroWidget::advance);
    connect(myUi->openEmptyBookPushButton, &QAbstractButton::clicked, this, &RVIntroWidget::cancelPressed);
}

RVIntroWidget::~RVIntroWidget()
{
    delete myUi;
}

void RVIntroWidget::setupVideoHelpButton(QLabel *thePictureLabel, const QString &theVideoId,
                                         const QString &theObjectName)
{
    if (!RVOnlineHelpConfig::instance()->videoIdToUrl(theVideoId).isValid())
        return;
    auto *layout = new QVBoxLayout(thePictureLabel);
    auto *button = new RVVideoHelpButton(theVideoId, thePictureLabel);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setObjectName(theObjectName);
    layout->addWidget(button, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(button, &RVVideoHelpButton::linkClicked, this, &RVIntroWidget::linkClicked);
}
