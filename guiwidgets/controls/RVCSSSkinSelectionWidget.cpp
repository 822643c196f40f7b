/*
 * Shows an intro label and one checkable colour swatch per skin. A click goes through the signal
 * mapper, which turns the button into its skin id, to skinButtonClicked; that emits skinSelected,
 * which is connected to the manager's setSkin. The intro text travels by signals too, so
 * setIntroText needs no pointer to the label and is harmless when there is none.
 */
#include "guiwidgets/controls/RVCSSSkinSelectionWidget.h"

#include "guiwidgets/frame/RVCSSSkinManager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyleOption>
#include <QToolButton>

RVCSSSkinSelectionWidget::RVCSSSkinSelectionWidget(QWidget *theParent, const QString &theIntroText)
    : QWidget(theParent)
{
    RVCSSSkinManager *manager = RVCSSSkinManager::instance();
    connect(&mySignalMapper, &QSignalMapper::mappedInt, this, &RVCSSSkinSelectionWidget::skinButtonClicked);
    connect(this, &RVCSSSkinSelectionWidget::skinSelected, manager, qOverload<int>(&RVCSSSkinManager::setSkin));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!manager->hasSkins()) {
        setFixedSize(0, 0);
        return;
    }
    auto *intro = new QLabel(this);
    connect(this, &RVCSSSkinSelectionWidget::changeIntroLabelText, intro, &QLabel::setText);
    connect(this, &RVCSSSkinSelectionWidget::showIntroLabel, intro, &QLabel::setVisible);
    layout->addWidget(intro);

    auto *row = new QWidget(this);
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    // One swatch at a time stays checked; clicking the checked one leaves it checked but emits
    // skinSelected again.
    myButtonGroup.setExclusive(true);
    const int current = manager->currentSkin().id();
    for (const RVCSSSkin &skin : manager->skins()) {
        auto *button = new QToolButton(row);
        button->setObjectName(QStringLiteral("ColorSkinButton"));
        QPixmap swatch(21, 21);
        swatch.fill(skin.buttonColor());
        button->setIcon(QIcon(swatch));
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setCheckable(true);
        button->setChecked(skin.id() == current);
        connect(button, &QToolButton::clicked, &mySignalMapper, qOverload<>(&QSignalMapper::map));
        mySignalMapper.setMapping(button, skin.id());
        myButtonGroup.addButton(button);
        rowLayout->addWidget(button);
    }
    rowLayout->addStretch(1);
    layout->addWidget(row);
    // Must come after the label's connections, because the text reaches it only by signal.
    setIntroText(theIntroText);
}

void RVCSSSkinSelectionWidget::skinButtonClicked(int theSkinId)
{
    Q_EMIT skinSelected(theSkinId);
}

void RVCSSSkinSelectionWidget::setIntroText(const QString &theText)
{
    Q_EMIT changeIntroLabelText(theText);
    // An empty text clears the label but leaves its visibility as it was.
    if (!theText.isEmpty())
        Q_EMIT showIntroLabel(true);
}

void RVCSSSkinSelectionWidget::paintEvent(QPaintEvent *)
{
    // A plain QWidget subclass does not draw its style sheet background by itself; drawing
    // PE_Widget does that.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
