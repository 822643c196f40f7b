#pragma once

#include "guiwidgets/dialogs/RVDialogConfig.h"
#include "guiwidgets/frame/RVConfigGUI.h"
#include "rvguiwidgets_export.h"

#include <QDialog>
#include <QDialogButtonBox>

class QAbstractButton;
class QCheckBox;
class QPushButton;
class QVBoxLayout;
class RVFeedbackBox;

/*
 * The frame most dialogs share: an optional header bar, a free area that the concrete
 * dialog fills (usableWidget()), and a bottom row with the optional for-all and remember
 * check boxes and the standard buttons of the configuration.
 *
 * A pressed standard button is emitted as clicked(int) and reaches the virtual slot
 * buttonClicked(int). By default that records the feedback box's answer under the
 * dialog's most-derived class name and accepts for Ok and Yes, rejects for the rest.
 * Operations on a button or check box the configuration did not create do nothing.
 */
class RVGUIWIDGETS_EXPORT RVDialogBase : public QDialog
{
    Q_OBJECT

public:
    RVDialogBase(const RVDialogConfig &theConfig, QWidget *theParent);

    /// The free area that the concrete dialog fills.
    QWidget *usableWidget() const { return myUsableWidget; }

    /// Null when the button row has no such button.
    QPushButton *button(QDialogButtonBox::StandardButton theButton) const;
    void enableButton(QDialogButtonBox::StandardButton theButton, bool theEnabled);
    void renameButton(QDialogButtonBox::StandardButton theButton, const QString &theText);
    void renameOkButton(const QString &theText);
    void renameCancelButton(const QString &theText);
    void setDefaultButton(QDialogButtonBox::StandardButton theButton);

    bool isRememberCheckBoxChecked() const;
    bool isForAllCheckBoxChecked() const;

    /// Creates the feedback box with theParent; the caller places it in its layout.
    RVFeedbackBox *createFeedbackBox(QWidget *theParent);
    RVFeedbackBox *feedbackBox() const { return myFeedbackBox; }
    /// The feedback box's answer; none without a box.
    RVFeedback feedback() const;
    /// Stores an answer of the feedback box under the dialog's class name; nothing without one.
    void recordFeedback();

Q_SIGNALS:
    /// The standard button that the user pressed.
    void clicked(int theButton);
    /// Enables the Ok button; reaches nothing without one.
    void setOkButtonEnabled(bool theEnabled);

public Q_SLOTS:
    void enableForAllCheckBox(bool theEnabled);
    void setForAllCheckBoxText(const QString &theText);
    void setRememberCheckBoxText(const QString &theText);
    virtual void buttonClicked(int theButton);
    void handleButtonClicked(QAbstractButton *theButton);
    void setButtonVisible(QDialogButtonBox::StandardButton theButton, bool theVisible);

private:
    void createHeadline();
    void createUsabelWidget();
    void createButtons();
    void createForAllCheckBox(QWidget *theParent);
    void createRememberCheckBox(QWidget *theParent);
    void connectOkButton();

    RVDialogConfig myConfig;
    QWidget *myUsableWidget = nullptr;
    QDialogButtonBox *myButtonBox = nullptr;
    QCheckBox *myForAllCheckBox = nullptr;
    QCheckBox *myRememberCheckBox = nullptr;
    RVFeedbackBox *myFeedbackBox = nullptr;
    QVBoxLayout *myInnerLayout = nullptr;
};
