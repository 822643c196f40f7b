/*
 * Builds one checkable button per colour and reads the value back from the buttons' checked state
 * instead of storing it. setAvailableColors deletes the old buttons, creates the new ones and
 * switches on the selected colours; a click emits selectedColorsChanged with the list read anew.
 * The grid, the button list, the map and the exclusive group refer to the same buttons, so
 * creation and cleanup must keep them in step.
 */
#include "guiwidgets/pickers/RVColorListWidget.h"

#include "core/kernel/RVMetaTypeCoreRegistry.h"

#include <QGridLayout>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>

RVColorListWidget::RVColorListWidget(QWidget *theParent)
    : QWidget(theParent)
{
    RVMetaTypeCoreRegistry::instance();
    // Exclusive: switching one button on switches the previous one off, and a click on the checked
    // button leaves it on.
    myGroup.setExclusive(true);
    setMouseTracking(true);
    setContentsMargins(0, 0, 0, 0);
}

RVColorListWidget::~RVColorListWidget() = default;

void RVColorListWidget::setAvailableColors(const RVColorList &theColors)
{
    cleanupButtons();
    createButtons(theColors);
}

RVColorList RVColorListWidget::colorList() const
{
    RVColorList colors;
    for (auto it = myButtonsByColor.cbegin(); it != myButtonsByColor.cend(); ++it) {
        if (it.value()->isChecked())
            colors.append(it.key());
    }
    return colors;
}

void RVColorListWidget::setColorList(const RVColorList &theColors)
{
    switchOnSelected(theColors);
}

int RVColorListWidget::maximumNumberOfRows() const
{
    return 16;
}

void RVColorListWidget::onButtonClicked()
{
    Q_EMIT selectedColorsChanged(colorList());
}

void RVColorListWidget::paintEvent(QPaintEvent *)
{
    // A QWidget subclass does not paint a style sheet background by itself; drawing PE_Widget lets
    // the style do it.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void RVColorListWidget::cleanupButtons()
{
    // Walks the list and not the map, since a button whose colour was repeated has lost its map
    // entry and would otherwise stay on the grid.
    for (QPushButton *button : qAsConst(myButtons)) {
        myGroup.removeButton(button);
        if (layout())
            layout()->removeWidget(button);
        button->setParent(nullptr);
        delete button;
    }
    myButtons.clear();
    myButtonsByColor.clear();
}

void RVColorListWidget::createButtons(const RVColorList &theColors)
{
    // The grid is made on the first fill and reused later, as cleanupButtons only takes the
    // buttons out of it.
    auto *grid = qobject_cast<QGridLayout *>(layout());
    if (!grid) {
        grid = new QGridLayout(this);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setSpacing(0);
    }
    int row = 0;
    int column = 0;
    for (const RVColor &color : theColors) {
        QPushButton *button = createButton(color);
        grid->addWidget(button, row, column);
        // An equal colour before hands its key over, so the key carries this button's name.
        myButtonsByColor.remove(color);
        myButtonsByColor.insert(color, button);
        myButtons.append(button);
        myGroup.addButton(button);
        // The 16th button sits in row 15; row then becomes 16, 16 % 16 is 0, and the 17th button
        // starts the next column at row 0.
        if (++row % maximumNumberOfRows() == 0) {
            row = 0;
            ++column;
        }
    }
    switchOnSelected(theColors);
}

QPushButton *RVColorListWidget::createButton(const RVColor &theColor)
{
    auto *button = new QPushButton(this);
    button->setCheckable(true);
    button->setMinimumSize(150, 25);
    button->setMouseTracking(true);
    // clicked is not emitted by setChecked(), so switchOnSelected() does not signal.
    connect(button, &QPushButton::clicked, this, &RVColorListWidget::onButtonClicked);
    button->setStyleSheet(
        QStringLiteral("QPushButton{border-radius: 1px;border: 3px solid %1;background-color : %1;}"
                       "QPushButton:pressed{border-radius: 1px;border: 3px solid #a0a0a4;background-color : %1;}"
                       "QPushButton:checked{border-radius: 1px;border: 3px solid #808080;background-color : %1;}"
                       "QPushButton:hover{border-radius: 1px;border: 3px solid #808080;background-color : %1;}")
            .arg(theColor.color().name()));
    return button;
}

void RVColorListWidget::switchOnSelected(const RVColorList &theColors)
{
    const QSet<RVColor> selected = theColors.selected();
    // The group is exclusive, so of several selected colours the last one in list order ends up
    // on. A colour without a button is skipped.
    for (const RVColor &color : theColors) {
        if (!selected.contains(color))
            continue;
        if (QPushButton *button = myButtonsByColor.value(color))
            button->setChecked(true);
    }
}
