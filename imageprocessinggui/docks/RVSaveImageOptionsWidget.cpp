/*
 * Sets up the button row and relays each press as a signal of the widget, without saving or
 * discarding anything itself. Showing and hiding concern the two save buttons alone, so discarding
 * stays on offer.
 */
#include "imageprocessinggui/docks/RVSaveImageOptionsWidget.h"

#include "guiwidgets/frame/RVGUIWidgetsConfig.h"
#include "ui_RVSaveImageOptionsWidget.h"

RVSaveImageOptionsWidget::RVSaveImageOptionsWidget(QWidget *theParent)
    : QWidget(theParent)
    , myUi(new Ui_saveOptionsForm)
{
    // Creates the buttons and gives them the form's object names; renaming them earlier is
    // impossible, as they do not exist before.
    myUi->setupUi(this);
    // The owners and the viewer find the buttons by these names.
    myUi->cancelPushButton->setObjectName(QStringLiteral("RVSaveImageOptionsWidgetCancelImageButton"));
    myUi->savePushButton->setObjectName(QStringLiteral("RVSaveImageOptionsWidgetSaveImageButton"));
    myUi->saveAsPushButton->setObjectName(QStringLiteral("RVSaveImageOptionsWidgetSaveAsImageButton"));

    myUi->cancelPushButton->setIcon(RVGUIWidgetsConfig::loadIconById(QStringLiteral("ico_del_editor")));
    myUi->savePushButton->setIcon(RVGUIWidgetsConfig::loadIconById(QStringLiteral("ico_save")));
    myUi->saveAsPushButton->setIcon(RVGUIWidgetsConfig::loadIconById(QStringLiteral("ico_save_as")));

    connect(myUi->cancelPushButton, &QPushButton::pressed, this, &RVSaveImageOptionsWidget::discardImageChanges);
    connect(myUi->savePushButton, &QPushButton::pressed, this, &RVSaveImageOptionsWidget::saveAsOriginal);
    connect(myUi->saveAsPushButton, &QPushButton::pressed, this, &RVSaveImageOptionsWidget::saveUnderNewName);
}

RVSaveImageOptionsWidget::~RVSaveImageOptionsWidget() = default;

void RVSaveImageOptionsWidget::showSaveButtons()
{
    // While the row itself is hidden, this only lifts the button's own hidden state; it appears
    // together with the row.
    myUi->savePushButton->show();
    myUi->saveAsPushButton->show();
}

void RVSaveImageOptionsWidget::hideSaveButtons()
{
    myUi->savePushButton->hide();
    myUi->saveAsPushButton->hide();
}
