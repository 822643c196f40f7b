/*
 * Builds a header bar from its configuration, once, in the constructor. Each item becomes a
 * stretch, a label or a button in one horizontal layout. Buttons without a menu report through a
 * shared signal mapper as buttonClicked(), while logo labels listen to the bar's own change
 * signals.
 */
#include "guiwidgets/frame/RVHeadLineWidget.h"

#include "guiwidgets/controls/RVMenu.h"
#include "guiwidgets/controls/RVPixmapButton.h"
#include "guiwidgets/frame/RVHeadlineStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalMapper>

RVHeadLineWidget::RVHeadLineWidget(const RVHeadlineConfig &theConfig, QWidget *theParent)
    : RVHeadlineBackgroundWidget(theConfig.style(), theConfig.tileWidth(), theParent)
    , mySignalMapper(new QSignalMapper(this))
    , myConfig(theConfig)
{
    // The mapper must exist before initWidget() runs, since createButton() registers buttons with
    // it.
    connect(mySignalMapper, &QSignalMapper::mappedInt, this, &RVHeadLineWidget::buttonClicked);
    initWidget();
}

void RVHeadLineWidget::initWidget()
{
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    const int margin = myConfig.margin();
    layout->setContentsMargins(margin, margin, margin, margin);
    const int spacing = myConfig.spacing();
    for (const RVHeadlineItem &item : myConfig.items()) {
        if (item.isStretch()) {
            // The widgets have stretch factor 0, so stretch items take the spare width and share
            // it equally.
            layout->addStretch(10);
            continue;
        }
        // The item's own alignment goes to the layout cell; the style receives a centred copy.
        const RVHeadlineItem centred(item.value(), Qt::AlignCenter);
        QWidget *widget = item.isPixmap() ? static_cast<QWidget *>(createPixmap(this, centred))
                                          : static_cast<QWidget *>(createButton(this, centred));
        layout->addWidget(widget, 0, item.alignment());
        // The gap also follows the last widget: with margin 2 and spacing 4, a bar ending in a
        // button leaves 6 pixels at the right.
        if (spacing > 0)
            layout->addSpacerItem(new QSpacerItem(spacing, 0, QSizePolicy::Minimum, QSizePolicy::Minimum));
    }
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Keeps a right click from being passed to the parent as a context menu request.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

QLabel *RVHeadLineWidget::createPixmap(QWidget *theParent, RVHeadlineItem theItem)
{
    auto *label = new QLabel(theParent);
    label->setPixmap(myConfig.style()->pixmap(theItem));
    if (theItem.value() == HEADLINE_ITEM_PROGRAMLOGO)
        connect(this, &RVHeadLineWidget::changeProgramLogo, label, &QLabel::setPixmap);
    else if (theItem.value() == HEADLINE_ITEM_VARIABLEASSISTENTLOGO)
        connect(this, &RVHeadLineWidget::changeVariableAssistentLogo, label, &QLabel::setPixmap);
    return label;
}

RVPixmapButton *RVHeadLineWidget::createButton(QWidget *theParent, RVHeadlineItem theItem)
{
    auto *button = new RVPixmapButton(theParent, myConfig.style()->icon(theItem), true, QPen(Qt::NoPen));
    button->setObjectName(theItem.objectName());
    // A button with a menu opens it and reports no click.
    RVMenu *menu = nullptr;
    if (theItem.isOpenItem())
        menu = myConfig.recentFilesMenu();
    else if (theItem.isPriceItem())
        menu = myConfig.priceListMenu();
    // An open or price item whose menu is null in the configuration falls through and reports
    // clicks like other buttons.
    if (menu) {
        button->setMenu(menu);
        return button;
    }
    // map() looks up the value by sender(), so the object connected here must be the one given to
    // setMapping().
    connect(button, &QAbstractButton::clicked, mySignalMapper, qOverload<>(&QSignalMapper::map));
    mySignalMapper->setMapping(button, int(theItem.value()));
    return button;
}
