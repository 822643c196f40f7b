/*
 * Declares a header bar that turns configured items into child widgets and their clicks into one
 * integer signal.
 */
#pragma once

#include "guiwidgets/frame/RVHeadlineBackgroundWidget.h"
#include "guiwidgets/frame/RVHeadlineConfig.h"

#include <QPixmap>

class QLabel;
class QSignalMapper;
class RVPixmapButton;

/// A header bar: the configured items laid out as buttons, pictures and stretches on the background.
class RVGUIWIDGETS_EXPORT RVHeadLineWidget : public RVHeadlineBackgroundWidget
{
    Q_OBJECT

public:
    RVHeadLineWidget(const RVHeadlineConfig &theConfig, QWidget *theParent);

Q_SIGNALS:
    // Emitting this sets theLogo on the labels createPixmap() connected; without such an item
    // nothing changes.
    void changeProgramLogo(const QPixmap &theLogo);
    void changeVariableAssistentLogo(const QPixmap &theLogo);
    void buttonClicked(int theHeadlineItemTypeEnum);

protected:
    void initWidget();
    QLabel *createPixmap(QWidget *theParent, RVHeadlineItem theItem);
    RVPixmapButton *createButton(QWidget *theParent, RVHeadlineItem theItem);

private:
    QSignalMapper *mySignalMapper;
    // The bar's own copy, which also keeps the jointly owned style alive.
    RVHeadlineConfig myConfig;
};
