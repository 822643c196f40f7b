/*
 * Builds a dialog frame from a configuration and turns button presses into a dialog result. The
 * constructor stacks header bar, free area and button row; the check box pointers stay null when
 * the configuration leaves the boxes out, and the methods using them test for that. A press runs
 * from the button box through handleButtonClicked() and the clicked signal to the virtual
 * buttonClicked(), which closes the dialog.
 */
#include "guiwidgets/dialogs/RVDialogBase.h"

#include "guiwidgets/dialogs/RVFeedbackBox.h"
#include "guiwidgets/frame/RVHeadLineWidget.h"
#include "guiwidgets/frame/RVHeadlineController.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

RVDialogBase::RVDialogBase(const RVDialogConfig &theConfig, QWidget *theParent)
    : QDialog(theParent)
    , myConfig(theConfig)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    createHeadline();

    myInnerLayout = new QVBoxLayout;
    myInnerLayout->setContentsMargins(5, 5, 5, 5);
    myInnerLayout->setSpacing(10);
    outer->addLayout(myInnerLayout, 1);

    createUsabelWidget();
    createButtons();
    // Since buttonClicked() is virtual, this one connection also reaches a subclass's override. A
    // subclass that connects the two again would have its override run twice per press.
    connect(this, &RVDialogBase::clicked, this, &RVDialogBase::buttonClicked);

    outer->setSizeConstraint(QLayout::SetMinimumSize);
    myInnerLayout->setSizeConstraint(QLayout::SetMinimumSize);
    setWindowOpacity(1.0);
}

void RVDialogBase::createHeadline()
{
    if (!myConfig.showHeadline())
        return;
    // layout() is the outer layout, which has no margins, and the inner layout is not in it yet.
    // The header bar therefore comes first and spans the full width, outside the inner 5 pixel
    // margin.
    layout()->addWidget(RVHeadlineController::instance()->createWidget(myConfig.headlineConfig(), this));
}

void RVDialogBase::createUsabelWidget()
{
    myUsableWidget = new QWidget(this);
    myInnerLayout->addWidget(myUsableWidget, 1);
}

void RVDialogBase::createButtons()
{
    auto *row = new QWidget(this);
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    if (myConfig.showForAllCheckBox())
        createForAllCheckBox(row);
    if (myConfig.showRememberCheckBox())
        createRememberCheckBox(row);
    // The stretch keeps the check boxes at the left and the buttons at the right. Without a check
    // box the button box has the row to itself.
    if (myForAllCheckBox || myRememberCheckBox)
        rowLayout->addStretch(1);

    myButtonBox = new QDialogButtonBox(myConfig.buttons(), Qt::Horizontal, row);
    rowLayout->addWidget(myButtonBox);
    // button() dereferences myButtonBox, so the default button and the Ok connection can only be
    // set up once the box exists.
    setDefaultButton(myConfig.defaultButton());
    connectOkButton();
    connect(myButtonBox, &QDialogButtonBox::clicked, this, &RVDialogBase::handleButtonClicked);
    rowLayout->setSizeConstraint(QLayout::SetMinimumSize);
    myInnerLayout->addWidget(row, 0);
}

void RVDialogBase::createForAllCheckBox(QWidget *theParent)
{
    myForAllCheckBox = new QCheckBox(theParent);
    theParent->layout()->addWidget(myForAllCheckBox);
    theParent->layout()->setAlignment(myForAllCheckBox, Qt::AlignLeft);
}

void RVDialogBase::createRememberCheckBox(QWidget *theParent)
{
    myRememberCheckBox = new QCheckBox(theParent);
    theParent->layout()->addWidget(myRememberCheckBox);
    theParent->layout()->setAlignment(myRememberCheckBox, Qt::AlignLeft);
}

void RVDialogBase::connectOkButton()
{
    if (QPushButton *ok = button(QDialogButtonBox::Ok))
        connect(this, &RVDialogBase::setOkButtonEnabled, ok, &QPushButton::setEnabled);
}

QPushButton *RVDialogBase::button(QDialogButtonBox::StandardButton theButton) const
{
    // A configuration without a default button passes NoButton; the null returned for it makes
    // setDefaultButton() do nothing.
    return theButton == QDialogButtonBox::NoButton ? nullptr : myButtonBox->button(theButton);
}

void RVDialogBase::enableButton(QDialogButtonBox::StandardButton theButton, bool theEnabled)
{
    if (QPushButton *found = button(theButton))
        found->setEnabled(theEnabled);
}

void RVDialogBase::setButtonVisible(QDialogButtonBox::StandardButton theButton, bool theVisible)
{
    if (QPushButton *found = button(theButton))
        found->setVisible(theVisible);
}

void RVDialogBase::renameButton(QDialogButtonBox::StandardButton theButton, const QString &theText)
{
    if (QPushButton *found = button(theButton))
        found->setText(theText);
}

void RVDialogBase::renameOkButton(const QString &theText)
{
    renameButton(QDialogButtonBox::Ok, theText);
}

void RVDialogBase::renameCancelButton(const QString &theText)
{
    renameButton(QDialogButtonBox::Cancel, theText);
}

void RVDialogBase::setDefaultButton(QDialogButtonBox::StandardButton theButton)
{
    if (QPushButton *found = button(theButton))
        found->setDefault(true);
}

bool RVDialogBase::isRememberCheckBoxChecked() const
{
    return myRememberCheckBox && myRememberCheckBox->isChecked();
}

bool RVDialogBase::isForAllCheckBoxChecked() const
{
    return myForAllCheckBox && myForAllCheckBox->isChecked();
}

void RVDialogBase::enableForAllCheckBox(bool theEnabled)
{
    if (myForAllCheckBox)
        myForAllCheckBox->setEnabled(theEnabled);
}

void RVDialogBase::setForAllCheckBoxText(const QString &theText)
{
    if (myForAllCheckBox)
        myForAllCheckBox->setText(theText);
}

void RVDialogBase::setRememberCheckBoxText(const QString &theText)
{
    if (myRememberCheckBox)
        myRememberCheckBox->setText(theText);
}

RVFeedbackBox *RVDialogBase::createFeedbackBox(QWidget *theParent)
{
    // A second call replaces the pointer, so feedback() then reads only the newer box.
    myFeedbackBox = new RVFeedbackBox(theParent);
    return myFeedbackBox;
}

RVFeedback RVDialogBase::feedback() const
{
    return myFeedbackBox ? myFeedbackBox->feedback() : FEEDBACK_NONE;
}

void RVDialogBase::recordFeedback()
{
    const RVFeedback answer = feedback();
    // metaObject() is virtual and names the most-derived class that has Q_OBJECT; a subclass
    // without that macro stores its answer under its base class's name. An unanswered box leaves
    // an earlier stored answer untouched.
    if (answer != FEEDBACK_NONE)
        RVConfigGUI::instance()->setUserFeedback(QString::fromLatin1(metaObject()->className()), answer);
}

void RVDialogBase::handleButtonClicked(QAbstractButton *theButton)
{
    Q_EMIT clicked(int(myButtonBox->standardButton(theButton)));
}

void RVDialogBase::buttonClicked(int theButton)
{
    // Recorded for rejecting buttons too. Escape goes straight to reject() and records nothing,
    // and an override replaces this step unless it calls recordFeedback() itself.
    recordFeedback();
    if (theButton == QDialogButtonBox::Ok || theButton == QDialogButtonBox::Yes)
        accept();
    else
        reject();
}
