/*
 * Builds one editor per visible parameter when constructed and keeps them by name. Edits stay in
 * the editors until parameters() collects them into a copy of the stored container; update() goes
 * the other way, storing a container and pushing its values into the existing editors.
 */
#include "guiwidgets/parameters/RVParameterDescriptionContainerWidget.h"

#include "guiwidgets/parameters/RVParameterDescriptionWidgetItem.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

class RVParameterDescriptionContainerWidgetImpl
{
public:
    explicit RVParameterDescriptionContainerWidgetImpl(const RVParameterDescriptionContainer &theContainer)
        : myContainer(theContainer)
    {
    }

    RVParameterDescriptionContainer myContainer;
    // Plain pointers for lookup; the editors belong to their parent widget.
    QMap<QString, RVParameterDescriptionWidgetItem *> myItems;
    QGroupBox *myGroupBox = nullptr;
};

RVParameterDescriptionContainerWidget::RVParameterDescriptionContainerWidget(
    const RVParameterDescriptionContainer &theContainer)
    : d(std::make_unique<RVParameterDescriptionContainerWidgetImpl>(theContainer))
{
    setFocusPolicy(Qt::NoFocus);
    // A widget takes one layout, so the grid goes on whatever createContainer() returns: the group
    // box, or this widget when there is no box.
    auto *grid = new QGridLayout(createContainer(this));
    for (const QString &name : d->myContainer.parameterNames())
        addWidgetForParameter(name, grid);
}

RVParameterDescriptionContainerWidget::~RVParameterDescriptionContainerWidget() = default;

RVParameterDescriptionContainer RVParameterDescriptionContainerWidget::parameters() const
{
    // The copy detaches when the values are set, so the stored container keeps its state from
    // construction or the last update.
    RVParameterDescriptionContainer container = d->myContainer;
    container.setUIParameters(parameterUIValues());
    if (d->myGroupBox)
        container.setChecked(d->myGroupBox->isChecked());
    return container;
}

void RVParameterDescriptionContainerWidget::update(const RVParameterDescriptionContainer &theContainer)
{
    // Must come first, since update(name) reads from the stored container.
    d->myContainer = theContainer;
    if (d->myGroupBox)
        d->myGroupBox->setChecked(theContainer.checked());
    for (const QString &name : theContainer.parameterNames())
        update(name);
    unsetCursor();
}

void RVParameterDescriptionContainerWidget::update(const QString &theName)
{
    const QSharedPointer<RVParameterDescriptionAbstract> parameter = d->myContainer.parameter(theName);
    RVParameterDescriptionWidgetItem *item = d->myItems.value(theName);
    // A parameter that had no editor at construction is skipped here, even if it is visible now.
    if (parameter && parameter->visibleInUI() && item)
        item->setValue(theName, parameter->uiValue());
}

QWidget *RVParameterDescriptionContainerWidget::createContainer(QWidget *theParent)
{
    if (!d->myContainer.checkable())
        return theParent;
    auto *boxLayout = new QVBoxLayout(theParent);
    d->myGroupBox = createGroupBox(theParent);
    boxLayout->addWidget(d->myGroupBox);
    return d->myGroupBox;
}

QGroupBox *RVParameterDescriptionContainerWidget::createGroupBox(QWidget *theParent)
{
    auto *box = new QGroupBox(tr("An/Aus"), theParent);
    box->setCheckable(true);
    box->setChecked(d->myContainer.checked());
    box->setFocusPolicy(Qt::NoFocus);
    // clicked is emitted for user actions and not by setChecked(), so update() can set the box
    // without raising changed() through it.
    connect(box, &QGroupBox::clicked, this, &RVParameterDescriptionContainerWidget::changed);
    return box;
}

void RVParameterDescriptionContainerWidget::addWidgetForParameter(const QString &theName, QGridLayout *theGrid)
{
    const QSharedPointer<RVParameterDescriptionAbstract> parameter = d->myContainer.parameter(theName);
    if (!parameter || !parameter->visibleInUI())
        return;
    RVParameterDescriptionWidgetItem *item = parameter->inputWidget();
    const QPoint position = d->myContainer.position(theName);
    // The point holds the row in x and the column in y, the order addWidget() expects. The layout
    // also gives the parentless editor its parent, which then deletes it.
    theGrid->addWidget(item, position.x(), position.y(), 1, 1);
    d->myItems.insert(theName, item);
    connect(item, &RVParameterDescriptionWidgetItem::changed, this, &RVParameterDescriptionContainerWidget::changed);
}

QMap<QString, QPair<QVariant, bool>> RVParameterDescriptionContainerWidget::parameterUIValues() const
{
    QMap<QString, QPair<QVariant, bool>> values;
    for (const RVParameterDescriptionWidgetItem *item : qAsConst(d->myItems)) {
        // One editor may serve several names, and its single switch counts for them all: if it is
        // off, each of them goes back to its default in parameters().
        const QStringList names = item->parameterMap().keys();
        for (const QString &name : names)
            values.insert(name, qMakePair(item->value(name), item->parameterEnabled()));
    }
    return values;
}
