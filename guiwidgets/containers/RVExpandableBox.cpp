/*
 * Builds a section from an expander button, a label and an inner area, with the button's checked
 * state as the only record of expansion.
 */
#include "guiwidgets/containers/RVExpandableBox.h"

#include "guiwidgets/containers/RVExpanderButton.h"

#include <QGridLayout>
#include <QLabel>

// The three widgets are children of the box, which deletes them; this struct only points at them.
struct RVExpandableBoxImpl
{
    RVExpanderButton *myButton;
    QWidget *myInnerArea;
    QLabel *myLabel;
};

RVExpandableBox::RVExpandableBox(QWidget *theParent, const QString &theLabelText)
    : QWidget(theParent)
    , d(new RVExpandableBoxImpl {new RVExpanderButton(this), new QWidget(this), new QLabel(theLabelText, this)})
{
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    layout->addWidget(d->myButton, 0, 0, Qt::AlignTop);
    layout->addWidget(d->myLabel, 0, 1, Qt::AlignTop);
    layout->addWidget(d->myInnerArea, 1, 0, 1, 2);
    connect(d->myButton, &QAbstractButton::toggled, d->myInnerArea, &QWidget::setVisible);
}

// Defined here because unique_ptr needs the complete RVExpandableBoxImpl to delete it.
RVExpandableBox::~RVExpandableBox() = default;

QWidget *RVExpandableBox::innerArea() const
{
    return d->myInnerArea;
}

void RVExpandableBox::setExpanded(bool theExpandedFlag)
{
    d->myButton->setChecked(theExpandedFlag);
    // setChecked emits toggled only on a change, so setExpanded(false) on a new box, whose button
    // is already unchecked, would otherwise leave the inner area showing.
    d->myInnerArea->setVisible(theExpandedFlag);
}

bool RVExpandableBox::isExpanded() const
{
    return d->myButton->isChecked();
}

QString RVExpandableBox::labelText() const
{
    return d->myLabel->text();
}

void RVExpandableBox::setLabelText(const QString &theText)
{
    d->myLabel->setText(theText);
}
