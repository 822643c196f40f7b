#pragma once

#include "guiwidgets/frame/RVConfigGUI.h"
#include "rvguiwidgets_export.h"

#include <QStackedWidget>

/*
 * Asks "War dieser Hinweis nützlich?" with Ja and Nein, then thanks the user. The dialog
 * that shows it records the answer when one of its buttons is pressed.
 */
class RVGUIWIDGETS_EXPORT RVFeedbackBox : public QStackedWidget
{
    Q_OBJECT

public:
    explicit RVFeedbackBox(QWidget *theParent);

    RVFeedback feedback() const { return myFeedback; }
    /// Shows the question for no answer, the thanks otherwise.
    void setFeedback(RVFeedback theFeedback);

public Q_SLOTS:
    void yesClicked();
    void noClicked();

private:
    void createQuestion(QWidget *thePage);
    void createAnswer(QWidget *thePage);

    RVFeedback myFeedback = FEEDBACK_NONE;
};
