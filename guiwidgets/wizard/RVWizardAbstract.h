#pragma once

#include "guiwidgets/wizard/RVWizardStatusWidget.h"
#include "rvguiwidgets_export.h"

#include <QDialog>
#include <QHash>
#include <QPixmap>

class QGridLayout;
class QPushButton;
class QStackedWidget;
class RVWizardStatusBar;

enum RVWizardAbstractOption : qint32 {
    WizardNoOptions = 0,
    WizardHelpButton = 1,
    WizardFinishAlwaysVisible = 2,
    WizardFinishOnLastPageWithNext = 4,
    WizardHomeButton = 8,
    WizardAssistantLogo = 16,
    WizardPriceListButton = 32,
    WizardAutoLayoutLogo = 64,
    WizardRUMAStyle = 128,
    WizardHideNextWhenFinishing = 256
};
Q_DECLARE_FLAGS(RVWizardAbstractOptions, RVWizardAbstractOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(RVWizardAbstractOptions)

/*
 * The frame of every wizard: a modal sheet with a header bar, a status bar of numbered
 * steps, a stack of pages and the window controls Cancel, Back, Next and Finish. It moves
 * over the pages that appropriate() accepts and decides after every change which controls
 * are enabled and visible, from per-page switches, texts and tool tips and the options.
 * What a page does is the subclass's business.
 */
class RVGUIWIDGETS_EXPORT RVWizardAbstract : public QDialog
{
    Q_OBJECT

public:
    RVWizardAbstract(QWidget *theParent, RVWizardAbstractOptions theOptions);
    ~RVWizardAbstract() override;

    virtual void showPage(QWidget *thePage);
    /// Removes the page and forgets its switches, texts and tool tips.
    virtual void removePage(QWidget *thePage);

public Q_SLOTS:
    virtual void back();
    virtual void next();
    virtual void setBackEnabled(QWidget *thePage, bool theEnabled);
    virtual void setFinishEnabled(QWidget *thePage, bool theEnabled);
    virtual void setNextEnabled(QWidget *thePage, bool theEnabled);
    virtual void cancelPressed();
    /// Emits applyButtonPressed, then accepts.
    virtual void okPressed();

public:
    /// The widget placed right of the pages by addStatusBar().
    virtual QWidget *createSideArea(QWidget *theParent) = 0;
    /// True on the last page.
    virtual bool okButtonShouldBeEnabled() const;
    virtual bool appropriate(QWidget *thePage) const;

    void addPage(QWidget *thePage);
    QWidget *page(int theIndex) const;
    int pageCount() const;
    int indexOf(QWidget *thePage) const;
    bool indexValid(int theIndex) const;
    QWidget *currentPage() const;
    int indexOfCurrentPage() const;
    /// The first appropriate page after the current one, or pageCount().
    int indexOfNextAppropriatePage() const;
    /// The last appropriate page before the current one, or -1.
    int indexOfPreviousAppropriatePage() const;
    bool showsIntroScreen() const;

    bool manualNextEnabled(QWidget *thePage) const;
    bool manualBackEnabled(QWidget *thePage) const;
    bool manualFinishEnabled(QWidget *thePage) const;
    QString nextButtonText(QWidget *thePage) const;
    QString nextButtonTooltip(QWidget *thePage, bool theEnabled) const;

    void setOKButtonText(const QString &theText);
    void setCancelButtonText(const QString &theText);
    void setButtonNavigationVisible(bool theVisible);
    bool buttonNavigationIsVisible() const;
    /// Places createSideArea()'s widget right of the pages.
    void addStatusBar();
    /// A "Logdatei" button that runs launchLoggerDialog(); the caller places it.
    QPushButton *createLoggerDialogButton(QWidget *theParent);

    QStackedWidget *masterStack() const { return myMasterStack; }
    QStackedWidget *tab() const { return myPagesStack; }
    QPushButton *nextButton() const { return myNextButton; }
    QPushButton *backButton() const { return myBackButton; }
    QPushButton *finishButton() const { return myFinishButton; }
    QPushButton *cancelButton() const { return myCancelButton; }
    QWidget *windowControls() const { return myWindowControls; }
    RVWizardStatusBar *statusBar() const { return myStatusBar; }
    RVWizardAbstractOptions options() const { return myOptions; }
    bool cancelEnabled() const { return myCancelEnabled; }

public Q_SLOTS:
    void setCancelEnabled(bool theEnabled);
    void setCancelButtonVisible(bool theVisible);
    void checkWindowControls();
    void launchLoggerDialog();
    void setVariableHeaderPixmap(const QPixmap &thePixmap);
    void setNextButtonText(QWidget *thePage, const QString &theText);
    void setNextButtonTooltip(QWidget *thePage, bool theEnabled, const QString &theTooltip);

Q_SIGNALS:
    void applyButtonPressed();
    void currentPageChanged();
    void statusBarVisibilityChanged(bool theVisible);
    void startLoggerDialog();
    void enableCancel(bool theEnabled);
    void changeVariableHeaderLogo(const QPixmap &thePixmap);
    void updateStatusWidget(RVWizardStatusWidget::Id theId, RVWizardStatusWidget::Status theStatus);
    void updateStatusWidget(RVWizardStatusWidget::Id theId, const QString &theText);
    void updateStatusWidget(RVWizardStatusWidget::Id theId, const QPixmap &thePixmap);
    void addStatusWidget(RVWizardStatusWidget::Id theId);

protected:
    void resizeEvent(QResizeEvent *theEvent) override;
    void showEvent(QShowEvent *theEvent) override;

    /// Hides Next, Back and Cancel until another page is shown (a final page).
    void hideNavigationButtons();

private:
    void createHeader(QLayout *theLayout);
    QWidget *createNormalModeWidget();
    QWidget *createWindowControls();
    bool isLastPage() const;

    RVWizardAbstractOptions myOptions;
    QStackedWidget *myMasterStack = nullptr;
    QStackedWidget *myPagesStack = nullptr;
    QPushButton *myNextButton = nullptr;
    QPushButton *myBackButton = nullptr;
    QPushButton *myFinishButton = nullptr;
    QPushButton *myCancelButton = nullptr;
    QWidget *myWindowControls = nullptr;
    QGridLayout *myGridLayout = nullptr;
    QWidget *myNormalModeWidget = nullptr;
    RVWizardStatusBar *myStatusBar = nullptr;
    QHash<QWidget *, bool> myNextEnabled;
    QHash<QWidget *, QString> myNextTexts;
    QHash<QWidget *, bool> myBackEnabled;
    QHash<QWidget *, bool> myFinishEnabled;
    QHash<QWidget *, QHash<bool, QString>> myNextTooltips;
    bool myCancelEnabled = true;
    bool myNavigationHidden = false;
};
