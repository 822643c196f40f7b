#include "guiwidgets/wizard/RVWizardAbstract.h"

#include "guiwidgets/frame/RVHeadLineWidget.h"
#include "guiwidgets/frame/RVHeadlineConfig.h"
#include "guiwidgets/frame/RVHeadlineController.h"
#include "guiwidgets/frame/RVHeadlineStyleDialogCustom.h"
#include "guiwidgets/frame/RVHeadlineStyleDialogRUMA.h"
#include "guiwidgets/frame/RVHeadlineStyleStatusBarCustom.h"
#include "guiwidgets/frame/RVHeadlineStyleStatusBarRUMA.h"
#include "guiwidgets/wizard/RVWizardStatusBar.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <memory>

namespace {

// Narrower wizards have no room for the step row.
const int STATUS_BAR_MINIMUM_WIDTH = 606;

} // namespace

RVWizardAbstract::RVWizardAbstract(QWidget *theParent, RVWizardAbstractOptions theOptions)
    : QDialog(theParent, Qt::Window | Qt::Sheet)
    , myOptions(theOptions)
{
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    createHeader(layout);

    myMasterStack = new QStackedWidget(this);
    myMasterStack->addWidget(createNormalModeWidget());
    layout->addWidget(myMasterStack, 1);
    layout->addWidget(createWindowControls());
    setAttribute(Qt::WA_StyledBackground);
}

RVWizardAbstract::~RVWizardAbstract() = default;

void RVWizardAbstract::createHeader(QLayout *theLayout)
{
    QList<RVHeadlineItem> items;
    const auto add = [&items](RVHeadlineItemTypeEnum theType) {
        items.append(RVHeadlineItem(theType, Qt::AlignCenter));
    };
    add(HEADLINE_ITEM_VARIABLEASSISTENTLOGO);
    add(HEADLINE_ITEM_STRETCH);
    if (myOptions & WizardHomeButton)
        add(HEADLINE_ITEM_HOME);
    if (myOptions & WizardPriceListButton)
        add(HEADLINE_ITEM_PRICELIST);
    if (myOptions & WizardHelpButton)
        add(HEADLINE_ITEM_HELP);
    add(HEADLINE_ITEM_STRETCH);
    if (myOptions & WizardAssistantLogo)
        add(HEADLINE_ITEM_ASSISTENTLOGO);
    else if (myOptions & WizardAutoLayoutLogo)
        add(HEADLINE_ITEM_AUTOLAYOUTLOGO);

    RVHeadlineStyle *style = (myOptions & WizardRUMAStyle)
        ? static_cast<RVHeadlineStyle *>(new RVHeadlineStyleDialogRUMA)
        : new RVHeadlineStyleDialogCustom;
    RVHeadLineWidget *header =
        RVHeadlineController::instance()->createWidget(RVHeadlineConfig(items, style, nullptr, 0, 0, -1), this);
    connect(this, &RVWizardAbstract::changeVariableHeaderLogo, header, &RVHeadLineWidget::changeVariableAssistentLogo);
    theLayout->addWidget(header);
}

QWidget *RVWizardAbstract::createNormalModeWidget()
{
    myNormalModeWidget = new QWidget(this);
    myGridLayout = new QGridLayout(myNormalModeWidget);
    myGridLayout->setSpacing(0);
    myGridLayout->setContentsMargins(0, 0, 0, 0);

    RVWizardStatusWidget::registerMetaTypes();
    std::unique_ptr<RVHeadlineStyle> statusStyle;
    if (myOptions & WizardRUMAStyle)
        statusStyle = std::make_unique<RVHeadlineStyleStatusBarRUMA>();
    else
        statusStyle = std::make_unique<RVHeadlineStyleStatusBarCustom>();
    myStatusBar = new RVWizardStatusBar(statusStyle.get(), myNormalModeWidget);
    myGridLayout->addWidget(myStatusBar, 1, 0, 1, 2);

    auto *pagesArea = new QWidget(myNormalModeWidget);
    pagesArea->setObjectName(QStringLiteral("wizard_step_stack"));
    auto *pagesLayout = new QHBoxLayout(pagesArea);
    pagesLayout->setContentsMargins(10, 10, 10, 10);
    myPagesStack = new QStackedWidget(pagesArea);
    pagesLayout->addWidget(myPagesStack, 1);
    myGridLayout->addWidget(pagesArea, 2, 0);
    connect(myPagesStack, &QStackedWidget::currentChanged, this, &RVWizardAbstract::checkWindowControls);

    using StatusSignal = void (RVWizardAbstract::*)(RVWizardStatusWidget::Id, RVWizardStatusWidget::Status);
    using TextSignal = void (RVWizardAbstract::*)(RVWizardStatusWidget::Id, const QString &);
    using PixmapSignal = void (RVWizardAbstract::*)(RVWizardStatusWidget::Id, const QPixmap &);
    using StatusSlot = void (RVWizardStatusBar::*)(RVWizardStatusWidget::Id, RVWizardStatusWidget::Status);
    using TextSlot = void (RVWizardStatusBar::*)(RVWizardStatusWidget::Id, const QString &);
    using PixmapSlot = void (RVWizardStatusBar::*)(RVWizardStatusWidget::Id, const QPixmap &);
    connect(this, &RVWizardAbstract::statusBarVisibilityChanged, myStatusBar, &QWidget::setVisible);
    connect(this, StatusSignal(&RVWizardAbstract::updateStatusWidget), myStatusBar,
            StatusSlot(&RVWizardStatusBar::updateStatusWidget));
    connect(this, TextSignal(&RVWizardAbstract::updateStatusWidget), myStatusBar,
            TextSlot(&RVWizardStatusBar::updateStatusWidget));
    connect(this, PixmapSignal(&RVWizardAbstract::updateStatusWidget), myStatusBar,
            PixmapSlot(&RVWizardStatusBar::updateStatusWidget));
    connect(this, &RVWizardAbstract::addStatusWidget, myStatusBar, &RVWizardStatusBar::addStatusWidget);
    return myNormalModeWidget;
}

QWidget *RVWizardAbstract::createWindowControls()
{
    myWindowControls = new QWidget(this);
    myWindowControls->setObjectName(QStringLiteral("wizard_controls_widget"));
    auto *layout = new QHBoxLayout(myWindowControls);
    layout->setSpacing(5);
    layout->setContentsMargins(5, 5, 5, 5);

    myCancelButton = new QPushButton(tr("Abbrechen"), myWindowControls);
    myCancelButton->setObjectName(QStringLiteral("wizard_controls_cancel_button"));
    myCancelButton->setAutoDefault(false);
    myCancelButton->setFocusPolicy(Qt::NoFocus);
    myCancelButton->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(myCancelButton, &QPushButton::clicked, this, &RVWizardAbstract::cancelPressed);
    connect(this, &RVWizardAbstract::enableCancel, myCancelButton, &QPushButton::setEnabled);

    myBackButton = new QPushButton(tr("< Zurück"), myWindowControls);
    myBackButton->setObjectName(QStringLiteral("wizard_controls_previous_button"));
    connect(myBackButton, &QPushButton::clicked, this, &RVWizardAbstract::back);

    myNextButton = new QPushButton(myWindowControls);
    myNextButton->setObjectName(QStringLiteral("wizard_controls_next_button"));
    myNextButton->setDefault(true);
    connect(myNextButton, &QPushButton::clicked, this, &RVWizardAbstract::next);

    myFinishButton = new QPushButton(tr("Fertig"), myWindowControls);
    myFinishButton->setObjectName(QStringLiteral("wizard_controls_ok_button"));
    connect(myFinishButton, &QPushButton::clicked, this, &RVWizardAbstract::okPressed);

    layout->addWidget(myCancelButton);
    layout->addStretch();
    layout->addWidget(myBackButton);
    layout->addWidget(myNextButton);
    if (!(myOptions & WizardHideNextWhenFinishing))
        layout->addSpacing(25);
    layout->addWidget(myFinishButton);
    return myWindowControls;
}

void RVWizardAbstract::showPage(QWidget *thePage)
{
    myNavigationHidden = false;
    myMasterStack->setCurrentIndex(0);
    myPagesStack->setCurrentWidget(thePage);
    checkWindowControls();
    emit currentPageChanged();
}

void RVWizardAbstract::removePage(QWidget *thePage)
{
    myPagesStack->removeWidget(thePage);
    myNextEnabled.remove(thePage);
    myNextTexts.remove(thePage);
    myBackEnabled.remove(thePage);
    myFinishEnabled.remove(thePage);
    myNextTooltips.remove(thePage);
    checkWindowControls();
}

void RVWizardAbstract::back()
{
    const int index = indexOfPreviousAppropriatePage();
    if (indexValid(index))
        showPage(page(index));
    checkWindowControls();
}

void RVWizardAbstract::next()
{
    const int index = indexOfNextAppropriatePage();
    if (indexValid(index))
        showPage(page(index));
    checkWindowControls();
}

void RVWizardAbstract::setBackEnabled(QWidget *thePage, bool theEnabled)
{
    myBackEnabled.insert(thePage, theEnabled);
    checkWindowControls();
}

void RVWizardAbstract::setFinishEnabled(QWidget *thePage, bool theEnabled)
{
    myFinishEnabled.insert(thePage, theEnabled);
    checkWindowControls();
}

void RVWizardAbstract::setNextEnabled(QWidget *thePage, bool theEnabled)
{
    myNextEnabled.insert(thePage, theEnabled);
    checkWindowControls();
}

void RVWizardAbstract::cancelPressed()
{
    reject();
}

void RVWizardAbstract::okPressed()
{
    emit applyButtonPressed();
    accept();
}

bool RVWizardAbstract::okButtonShouldBeEnabled() const
{
    return isLastPage();
}

bool RVWizardAbstract::appropriate(QWidget *) const
{
    return true;
}

void RVWizardAbstract::addPage(QWidget *thePage)
{
    myPagesStack->addWidget(thePage);
}

QWidget *RVWizardAbstract::page(int theIndex) const
{
    return myPagesStack->widget(theIndex);
}

int RVWizardAbstract::pageCount() const
{
    return myPagesStack->count();
}

int RVWizardAbstract::indexOf(QWidget *thePage) const
{
    return myPagesStack->indexOf(thePage);
}

bool RVWizardAbstract::indexValid(int theIndex) const
{
    return theIndex >= 0 && theIndex < pageCount();
}

QWidget *RVWizardAbstract::currentPage() const
{
    return myPagesStack->currentWidget();
}

int RVWizardAbstract::indexOfCurrentPage() const
{
    return myPagesStack->currentIndex();
}

int RVWizardAbstract::indexOfNextAppropriatePage() const
{
    int index = showsIntroScreen() ? 0 : indexOfCurrentPage() + 1;
    while (indexValid(index) && !appropriate(page(index)))
        ++index;
    return indexValid(index) ? index : pageCount();
}

int RVWizardAbstract::indexOfPreviousAppropriatePage() const
{
    int index = indexOfCurrentPage() - 1;
    while (indexValid(index) && !appropriate(page(index)))
        --index;
    return indexValid(index) ? index : -1;
}

bool RVWizardAbstract::showsIntroScreen() const
{
    return myMasterStack->currentWidget() != myNormalModeWidget;
}

bool RVWizardAbstract::manualNextEnabled(QWidget *thePage) const
{
    return myNextEnabled.value(thePage, false);
}

bool RVWizardAbstract::manualBackEnabled(QWidget *thePage) const
{
    return myBackEnabled.value(thePage, false);
}

bool RVWizardAbstract::manualFinishEnabled(QWidget *thePage) const
{
    return myFinishEnabled.value(thePage, false);
}

QString RVWizardAbstract::nextButtonText(QWidget *thePage) const
{
    return myNextTexts.value(thePage, tr("Weiter >"));
}

QString RVWizardAbstract::nextButtonTooltip(QWidget *thePage, bool theEnabled) const
{
    return myNextTooltips.value(thePage).value(theEnabled);
}

void RVWizardAbstract::setOKButtonText(const QString &theText)
{
    myFinishButton->setText(theText);
}

void RVWizardAbstract::setCancelButtonText(const QString &theText)
{
    myCancelButton->setText(theText);
}

void RVWizardAbstract::setButtonNavigationVisible(bool theVisible)
{
    myWindowControls->setVisible(theVisible);
}

bool RVWizardAbstract::buttonNavigationIsVisible() const
{
    return !myWindowControls->isHidden();
}

void RVWizardAbstract::addStatusBar()
{
    myGridLayout->addWidget(createSideArea(this), 2, 1);
}

QPushButton *RVWizardAbstract::createLoggerDialogButton(QWidget *theParent)
{
    auto *button = new QPushButton(tr("Logdatei"), theParent);
    connect(button, &QPushButton::clicked, this, &RVWizardAbstract::launchLoggerDialog);
    return button;
}

void RVWizardAbstract::setCancelEnabled(bool theEnabled)
{
    myCancelEnabled = theEnabled;
    emit enableCancel(theEnabled);
}

void RVWizardAbstract::setCancelButtonVisible(bool theVisible)
{
    myCancelButton->setVisible(theVisible);
}

bool RVWizardAbstract::isLastPage() const
{
    return pageCount() > 0 && indexOfCurrentPage() == pageCount() - 1;
}

void RVWizardAbstract::checkWindowControls()
{
    QWidget *current = currentPage();
    const bool nextSwitch = manualNextEnabled(current);
    myNextButton->setEnabled(showsIntroScreen() || (nextSwitch && indexValid(indexOfNextAppropriatePage())));
    myBackButton->setEnabled(manualBackEnabled(current) && indexValid(indexOfPreviousAppropriatePage()));

    bool finishAllowed = manualFinishEnabled(current) || okButtonShouldBeEnabled();
    if ((myOptions & WizardFinishOnLastPageWithNext) && (myOptions & WizardFinishAlwaysVisible) && nextSwitch &&
        isLastPage())
        finishAllowed = true;
    myFinishButton->setEnabled(finishAllowed);
    bool nextVisible = true;
    if (finishAllowed) {
        myFinishButton->setVisible(true);
        nextVisible = !(myOptions & WizardHideNextWhenFinishing);
    } else {
        myFinishButton->setVisible(bool(myOptions & WizardFinishAlwaysVisible));
    }
    myNextButton->setVisible(nextVisible && !myNavigationHidden);

    myNextButton->setText(nextButtonText(current));
    myNextButton->setToolTip(nextButtonTooltip(current, myNextButton->isEnabled()));
}

void RVWizardAbstract::hideNavigationButtons()
{
    myNavigationHidden = true;
    myNextButton->hide();
    myBackButton->hide();
    myCancelButton->hide();
}

void RVWizardAbstract::launchLoggerDialog()
{
    emit startLoggerDialog();
}

void RVWizardAbstract::setVariableHeaderPixmap(const QPixmap &thePixmap)
{
    emit changeVariableHeaderLogo(thePixmap);
}

void RVWizardAbstract::setNextButtonText(QWidget *thePage, const QString &theText)
{
    myNextTexts.insert(thePage, theText);
    checkWindowControls();
}

void RVWizardAbstract::setNextButtonTooltip(QWidget *thePage, bool theEnabled, const QString &theTooltip)
{
    myNextTooltips[thePage].insert(theEnabled, theTooltip);
    checkWindowControls();
}

void RVWizardAbstract::resizeEvent(QResizeEvent *theEvent)
{
    QDialog::resizeEvent(theEvent);
    emit statusBarVisibilityChanged(theEvent->size().width() >= STATUS_BAR_MINIMUM_WIDTH);
}

void RVWizardAbstract::showEvent(QShowEvent *theEvent)
{
    QDialog::showEvent(theEvent);
    if (myPagesStack && !showsIntroScreen() && currentPage())
        showPage(currentPage());
}
