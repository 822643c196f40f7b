/*
 * Shows a question page and a thank-you page in one stack and remembers the answer. Both buttons
 * go through setFeedback(), which stores the answer and switches the page, so the two stay in
 * step. The box only holds the answer; RVDialogBase reads it through feedback().
 */
#include "guiwidgets/dialogs/RVFeedbackBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

RVFeedbackBox::RVFeedbackBox(QWidget *theParent)
    : QStackedWidget(theParent)
{
    auto *question = new QWidget(this);
    createQuestion(question);
    // The order of the addWidget() calls fixes the page numbers that setFeedback() relies on: 0 is
    // the question, 1 the thanks.
    addWidget(question);
    auto *answer = new QWidget(this);
    createAnswer(answer);
    addWidget(answer);
    setFeedback(FEEDBACK_NONE);
}

void RVFeedbackBox::createQuestion(QWidget *thePage)
{
    auto *layout = new QHBoxLayout(thePage);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(tr("War dieser Hinweis nützlich?"), thePage));
    auto *yes = new QPushButton(tr("Ja"), thePage);
    yes->setObjectName(QStringLiteral("RVFeedbackBoxYes"));
    connect(yes, &QPushButton::clicked, this, &RVFeedbackBox::yesClicked);
    layout->addWidget(yes);
    auto *no = new QPushButton(tr("Nein"), thePage);
    no->setObjectName(QStringLiteral("RVFeedbackBoxNo"));
    connect(no, &QPushButton::clicked, this, &RVFeedbackBox::noClicked);
    layout->addWidget(no);
    layout->addStretch();
}

void RVFeedbackBox::createAnswer(QWidget *thePage)
{
    auto *layout = new QHBoxLayout(thePage);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(tr("Danke für Ihr Feedback."), thePage));
}

void RVFeedbackBox::setFeedback(RVFeedback theFeedback)
{
    myFeedback = theFeedback;
    // Once answered, the buttons are out of sight; only setFeedback(FEEDBACK_NONE) brings the
    // question back.
    setCurrentIndex(theFeedback == FEEDBACK_NONE ? 0 : 1);
}

void RVFeedbackBox::yesClicked()
{
    setFeedback(FEEDBACK_YES);
}

void RVFeedbackBox::noClicked()
{
    setFeedback(FEEDBACK_NO);
}
