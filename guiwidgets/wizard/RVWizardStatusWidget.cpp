/*
 * Arranges number, picture and text of one step in a row and shows the step's state by storing it
 * as a dynamic property and applying the style anew. The constructor sets the first state last,
 * once the labels it restyles exist.
 */
#include "guiwidgets/wizard/RVWizardStatusWidget.h"

#include "guiwidgets/controls/RVFatNumberLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>

namespace {

const int STEP_HEIGHT = 28;

// Qt does not evaluate a style sheet's property selectors again when a dynamic property changes,
// hence the unpolish and polish around the change. An invalid variant leaves the property as it is
// and only refreshes the look.
void restyle(QWidget *theWidget, const QVariant &theStatus)
{
    theWidget->style()->unpolish(theWidget);
    if (theStatus.isValid())
        theWidget->setProperty("stepStatus", theStatus);
    theWidget->style()->polish(theWidget);
}

} // namespace

RVWizardStatusWidget::RVWizardStatusWidget(QWidget *theParent)
    : QFrame(theParent)
    , myNumberLabel(new RVFatNumberLabel(this))
    , myPictureLabel(new QLabel(this))
    , myTextLabel(new QLabel(this))
{
    myNumberLabel->setFixedSize(STEP_HEIGHT, STEP_HEIGHT);
    myPictureLabel->setFixedHeight(STEP_HEIGHT);
    myTextLabel->setObjectName(QStringLiteral("wizard_status_text"));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(myNumberLabel, 0, Qt::AlignCenter);
    layout->addWidget(myPictureLabel, 0, Qt::AlignCenter);
    layout->addWidget(myTextLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addStretch(1);

    setStatus(StatusNotReached);
}

void RVWizardStatusWidget::setStatus(Status theStatus)
{
    myStatus = theStatus;
    const QVariant value(static_cast<int>(theStatus));
    restyle(myNumberLabel, value);
    restyle(this, value);
    // The text label gets no property of its own, but a style rule can reach it through the state
    // of its parent, so it is polished last.
    restyle(myTextLabel, QVariant());
}

void RVWizardStatusWidget::setStepNumber(int theNumber)
{
    myNumberLabel->setNum(theNumber);
}

void RVWizardStatusWidget::setFunkyIcon(const QPixmap &thePixmap)
{
    // A null pixmap is passed on unscaled and clears the picture.
    myPictureLabel->setPixmap(thePixmap.isNull() ? thePixmap
                                                 : thePixmap.scaledToHeight(STEP_HEIGHT, Qt::SmoothTransformation));
}

QLabel *RVWizardStatusWidget::numberLabel() const
{
    return myNumberLabel;
}

void RVWizardStatusWidget::registerMetaTypes()
{
    qRegisterMetaType<RVWizardStatusWidget::Id>("RVWizardStatusWidget::Id");
    qRegisterMetaType<RVWizardStatusWidget::Status>("RVWizardStatusWidget::Status");
}

void RVWizardStatusWidget::setText(const QString &theText)
{
    if (theText.isEmpty() || theText.contains(QLatin1String("<b></b>")))
        return;
    myTextLabel->setText(theText);
}
