#include "videoanalysis/dialogs/RVSelectVideoFrameDialog.h"

#include "foto/explorer/RVFotoDelegate.h"
#include "foto/views/RVFotoListModel.h"
#include "foto/views/RVFotoListView.h"
#include "foto/views/RVFotoWidget.h"
#include "foto/views/RVVideoListModel.h"
#include "imageprocessing/effects/composite/RVImageProcessorImageGrid.h"
#include "ui_RVSelectVideoFrameDialog.h"
#include "videoanalysis/dialogs/RVFilmStripPreview.h"
#include "videoanalysis/keyframes/RVKeyFrameExtractor.h"

#include <QCoreApplication>
#include <QScrollBar>

namespace {
const int CONSTRUCTION_ITEM_MARGIN = 20;
const int ITEM_MARGIN = 30;
const int LIST_SPACING = 3;
const int ICON_EDGE = 100;
const int BATCH_SIZE = 400;

QTransform rotation(int theDegrees)
{
    QTransform transform;
    transform.rotate(theDegrees, Qt::ZAxis);
    return transform;
}
} // namespace

RVSelectVideoFrameDialog::RVSelectVideoFrameDialog(const RVFoto &theVideo, bool theOfferQRCode, bool thePreselectQRCode,
                                                   QWidget *theParent)
    : QDialog(theParent)
    , myUi(std::make_unique<Ui_RVSelectVideoFrameDialog>())
    , myVideo(theVideo)
    , myFramesDelegate(new RVFotoDelegate(this))
    , myKeyFramesDelegate(new RVFotoDelegate(this))
    , myFramesModel(new RVVideoListModel(this))
    , myKeyFramesModel(new RVFotoListModel(this))
    , myExtractor(std::make_unique<RVKeyFrameExtractor>(theVideo, nullptr))
{
    myFramesDelegate->setShowFilmStrip(false);
    myKeyFramesDelegate->setShowFilmStrip(false);
    myFramesModel->setVideo(myVideo);
    myKeyFramesModel->setRotation(myVideo.rotation());

    myUi->setupUi(this);
    myUi->videoFramesStackedWidget->setCurrentIndex(0);
    myUi->keyFrameExtractionInfoWidget->hide();
    myUi->keyFramesFoundLabel->hide();
    myUi->filmStripPreview->setVideo(myVideo);
    myUi->filmStripPreview->setFrameNumber(myUi->numFramesSpinBox->value());
    myUi->filmStripHorizontalCheckBox->hide();
    myUi->currentFotoPreview->setTransform(rotation(myVideo.rotation()));

    initListView(myUi->videoFramesView, myFramesDelegate, myFramesModel);
    initListView(myUi->keyFramesView, myKeyFramesDelegate, myKeyFramesModel);
    myUi->videoFramesView->setBatchSize(BATCH_SIZE);
    myFramesDelegate->disableText();
    myKeyFramesDelegate->disableText();
    myFramesDelegate->setSizeHint(myUi->videoFramesView->height() - CONSTRUCTION_ITEM_MARGIN);
    myKeyFramesDelegate->setSizeHint(myUi->keyFramesView->height() - CONSTRUCTION_ITEM_MARGIN);
    myUi->videoFramesView->setCurrentFoto(myVideo.frame(myVideo.defaultFrame()));
    myUi->videoFramesView->scrollTo(myUi->videoFramesView->currentIndex(), QAbstractItemView::PositionAtCenter);
    updateStepButtons();
    updateTimeLabel();

    connectExtractor();
    connect(myUi->searchKeyFramesPushButton, &QPushButton::clicked, this,
            &RVSelectVideoFrameDialog::toggleKeyFrameSearch);
    connect(myUi->videoFramesView, qOverload<>(&RVFotoListView::currentChanged), this,
            &RVSelectVideoFrameDialog::updateTimeLabel);
    connect(myUi->keyFramesView, qOverload<>(&RVFotoListView::currentChanged), this,
            &RVSelectVideoFrameDialog::updateTimeLabel);
    connect(myUi->keyFramesView, qOverload<>(&RVFotoListView::currentChanged), this,
            &RVSelectVideoFrameDialog::synchronizeListViewWithKeyframeView);
    for (RVFotoListView *view : {myUi->videoFramesView, myUi->keyFramesView})
        connect(view->horizontalScrollBar(), &QScrollBar::actionTriggered, this,
                &RVSelectVideoFrameDialog::handleSliderAction, Qt::DirectConnection);
    connect(myUi->numFramesSpinBox, qOverload<int>(&QSpinBox::valueChanged), this,
            &RVSelectVideoFrameDialog::adjustPreview);
    connect(myUi->pageStepLeftPushButton, &QPushButton::pressed, this, &RVSelectVideoFrameDialog::pageStepLeft);
    connect(myUi->pageStepRightPushButton, &QPushButton::pressed, this, &RVSelectVideoFrameDialog::pageStepRight);
    connect(myUi->singleStepLeftPushButton, &QPushButton::pressed, this, &RVSelectVideoFrameDialog::stepLeft);
    connect(myUi->singleStepRightPushButton, &QPushButton::pressed, this, &RVSelectVideoFrameDialog::stepRight);
    connect(myUi->paintFilmStripCheckBox, &QCheckBox::stateChanged, this, &RVSelectVideoFrameDialog::adjustPreview);
    connect(myUi->filmStripHorizontalCheckBox, &QCheckBox::stateChanged, this,
            &RVSelectVideoFrameDialog::adjustPreview);
    connect(myUi->radioButtonShowAllFrames, &QRadioButton::toggled, this, &RVSelectVideoFrameDialog::switchView);
    connect(myUi->rotateVideoPushButton, &QPushButton::clicked, this, &RVSelectVideoFrameDialog::rotateVideo);
    connectSliders();

    const bool shortEnough = videoIsShortEnoughForQRCode();
    myUi->createQRCodeCheckBox->setVisible(theOfferQRCode && shortEnough);
    myUi->createQRCodeCheckBox->setChecked(thePreselectQRCode && shortEnough);

    adjustPreview();
}

RVSelectVideoFrameDialog::~RVSelectVideoFrameDialog()
{
    disconnectSliders();
    disconnectExtractor();
}

void RVSelectVideoFrameDialog::initListView(RVFotoListView *theView, RVFotoDelegate *theDelegate,
                                            QAbstractItemModel *theModel)
{
    theView->setSpacing(LIST_SPACING);
    theView->setViewMode(QListView::IconMode);
    theView->setWrapping(false);
    theView->setFlow(QListView::LeftToRight);
    theView->setResizeMode(QListView::Fixed);
    theView->setIconSize(QSize(ICON_EDGE, ICON_EDGE));
    theView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    theView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    theView->horizontalScrollBar()->setInvertedAppearance(false);
    theView->setItemDelegate(theDelegate);
    theView->setModel(theModel);
}

void RVSelectVideoFrameDialog::connectExtractor()
{
    connect(myExtractor.get(), &RVKeyFrameExtractor::foundKeyFrame, myKeyFramesModel,
            qOverload<const RVFoto &>(&RVFotoListModel::insert));
    connect(myExtractor.get(), &RVKeyFrameExtractor::finished, this,
            &RVSelectVideoFrameDialog::onKeyFrameExtractionFinished);
    connect(myExtractor.get(), &RVKeyFrameExtractor::progress, myUi->keyFrameExtractorProgressBar,
            &QProgressBar::setValue);
}

void RVSelectVideoFrameDialog::disconnectExtractor()
{
    disconnect(myExtractor.get(), nullptr, this, nullptr);
    disconnect(myExtractor.get(), nullptr, myKeyFramesModel, nullptr);
    disconnect(myExtractor.get(), nullptr, myUi->keyFrameExtractorProgressBar, nullptr);
}

void RVSelectVideoFrameDialog::connectSliders()
{
    if (!mySliderConnection)
        mySliderConnection = connect(myUi->videoFramesView->horizontalScrollBar(), &QScrollBar::valueChanged, this,
                                     &RVSelectVideoFrameDialog::onScrollAreaChanged, Qt::DirectConnection);
}

void RVSelectVideoFrameDialog::disconnectSliders()
{
    disconnect(mySliderConnection);
    mySliderConnection = QMetaObject::Connection();
}

void RVSelectVideoFrameDialog::setVideoStripConfig(const RVVideoStripConfig &theConfig)
{
    // The strip flags do not depend on the images, so none is loaded for them.
    RVImageProcessorImageGrid grid;
    grid.setParameters(theConfig.parameters());
    myUi->filmStripPreview->setFilmStripParameters(theConfig.parameters());
    myUi->numFramesSpinBox->setValue(theConfig.frames().size());
    myUi->paintFilmStripCheckBox->setChecked(grid.showStrip());
    myUi->filmStripHorizontalCheckBox->setChecked(grid.stripIsHorizontal());
    myUi->filmStripPreview->setFrames(theConfig.frames());
    if (!theConfig.frames().isEmpty()) {
        // Scrolled without the centre selection, so that the strip's first frame stays current.
        disconnectSliders();
        const QModelIndex first = myFramesModel->modelIndex(theConfig.frames().first());
        myUi->videoFramesView->setCurrentIndex(first);
        myUi->videoFramesView->scrollTo(first);
        connectSliders();
    }
    setFrameRotation(theConfig.rotation());
}

void RVSelectVideoFrameDialog::setQRCodePriceText(const QString &thePrice)
{
    const QString price = thePrice.isEmpty() ? QString() : tr(" (%1 für Online-Speicherung)").arg(thePrice);
    myUi->createQRCodeCheckBox->setText(tr("QR Code einfügen%1").arg(price));
}

RVVideoStripConfig RVSelectVideoFrameDialog::videoStripConfig() const
{
    return RVVideoStripConfig(frames(), myVideo.rotation(), filmStripParameters());
}

RVFotoList RVSelectVideoFrameDialog::frames() const
{
    return myUi->filmStripPreview->frames();
}

RVParameterDescriptionContainer RVSelectVideoFrameDialog::filmStripParameters() const
{
    return myUi->filmStripPreview->filmStripParameters();
}

bool RVSelectVideoFrameDialog::createQRCode() const
{
    return myUi->createQRCodeCheckBox->isChecked() && videoIsShortEnoughForQRCode();
}

bool RVSelectVideoFrameDialog::videoIsShortEnoughForQRCode() const
{
    return myVideo.durationInSeconds() <= RVVideo::maxVideoLength();
}

RVFotoListView *RVSelectVideoFrameDialog::framesView() const
{
    return myUi->videoFramesView;
}

RVFotoListView *RVSelectVideoFrameDialog::keyFramesView() const
{
    return myUi->keyFramesView;
}

RVFilmStripPreview *RVSelectVideoFrameDialog::stripPreview() const
{
    return myUi->filmStripPreview;
}

bool RVSelectVideoFrameDialog::showsKeyFrameListView() const
{
    return myUi->videoFramesStackedWidget->currentIndex() == 1;
}

RVFotoListView *RVSelectVideoFrameDialog::shownView() const
{
    return showsKeyFrameListView() ? myUi->keyFramesView : myUi->videoFramesView;
}

QString RVSelectVideoFrameDialog::sliderPositionText() const
{
    return myVideo.formatedTimeAt(shownView()->currentFoto());
}

void RVSelectVideoFrameDialog::onScrollAreaChanged(int)
{
    disconnectSliders();
    selectCenterItem();
    connectSliders();
}

void RVSelectVideoFrameDialog::selectCenterItem()
{
    RVFotoListView *view = myUi->videoFramesView;
    const QModelIndex index = view->indexAt(QPoint(view->width() / 2, view->height() / 2));
    if (index.isValid())
        view->setCurrentIndex(index);
    myUi->timeInVideoLabel->setText(sliderPositionText());
    updateStepButtons();
}

void RVSelectVideoFrameDialog::adjustPreview()
{
    RVFilmStripPreview *preview = myUi->filmStripPreview;
    preview->setFrameNumber(myUi->numFramesSpinBox->value());
    preview->setPaintFilmStrip(myUi->paintFilmStripCheckBox->isChecked());
    preview->setHorizontalFilmStrip(myUi->filmStripHorizontalCheckBox->isChecked());
    preview->adjustPreview();
    myUi->videoFramesView->viewport()->update();
    myUi->keyFramesView->viewport()->update();
}

void RVSelectVideoFrameDialog::updateTimeLabel()
{
    myUi->currentFotoPreview->setFoto(shownView()->currentFoto());
    myUi->timeInVideoLabel->setText(sliderPositionText());
}

void RVSelectVideoFrameDialog::handleSliderAction(int theAction)
{
    RVFotoListView *view = shownView();
    const int row = view->currentIndex().row();
    const int rows = view->model()->rowCount();
    int next = row;
    if (theAction == QAbstractSlider::SliderSingleStepAdd && row < rows - 1)
        next = row + 1;
    else if (theAction == QAbstractSlider::SliderSingleStepSub && row > 0)
        next = row - 1;
    if (next != row)
        view->setCurrentIndex(view->model()->index(next, 0));
    updateStepButtons();
}

void RVSelectVideoFrameDialog::updateStepButtons()
{
    const int row = shownView()->currentIndex().row();
    if (showsKeyFrameListView()) {
        myUi->singleStepLeftPushButton->setEnabled(row != 0);
        myUi->singleStepRightPushButton->setEnabled(row < myKeyFramesModel->rowCount() - 1);
        myUi->pageStepLeftPushButton->setEnabled(false);
        myUi->pageStepRightPushButton->setEnabled(false);
        return;
    }
    const bool left = row != 0;
    const bool right = row < myVideo.numFrames() - 1;
    myUi->singleStepLeftPushButton->setEnabled(left);
    myUi->pageStepLeftPushButton->setEnabled(left);
    myUi->singleStepRightPushButton->setEnabled(right);
    myUi->pageStepRightPushButton->setEnabled(right);
}

void RVSelectVideoFrameDialog::switchView()
{
    if (!myCurrentKeyFrame.isValid())
        myCurrentKeyFrame = myKeyFramesModel->fotoList().value(0);
    if (!myCurrentFrame.isValid())
        myCurrentFrame = myVideo.frame(0);
    if (myUi->radioButtonShowAllFrames->isChecked()) {
        myCurrentKeyFrame = myUi->keyFramesView->currentFoto();
        myUi->videoFramesStackedWidget->setCurrentIndex(0);
        myUi->videoFramesView->setCurrentFoto(myCurrentFrame);
        myUi->keyFrameExtractionInfoWidget->hide();
        myUi->pageStepLeftPushButton->setEnabled(true);
        myUi->pageStepRightPushButton->setEnabled(true);
    } else {
        myCurrentFrame = myUi->videoFramesView->currentFoto();
        myUi->videoFramesStackedWidget->setCurrentIndex(1);
        myUi->keyFramesView->setCurrentFoto(myCurrentKeyFrame);
        myUi->keyFrameExtractionInfoWidget->show();
        myKeyFramesDelegate->setSizeHint(myUi->keyFramesView->height() - ITEM_MARGIN);
        myUi->pageStepLeftPushButton->setEnabled(false);
        myUi->pageStepRightPushButton->setEnabled(false);
        myUi->keyFramesView->viewport()->update();
    }
    updateTimeLabel();
    updateStepButtons();
}

void RVSelectVideoFrameDialog::toggleKeyFrameSearch()
{
    if (!myExtractor->isCanceled() && !myExtractor->isFinished()) {
        disconnectExtractor();
        myExtractor->cancel();
        myKeyFramesModel->setFotoList(RVFotoList());
        myUi->keyFrameExtractorProgressBar->setValue(0);
        myUi->searchKeyFramesPushButton->setText(tr("Schlüsselbildsuche neu starten"));
        return;
    }
    myUi->searchKeyFramesPushButton->setText(tr("Schlüsselbildsuche abbrechen"));
    myExtractor = std::make_unique<RVKeyFrameExtractor>(myVideo.frame(0), nullptr);
    connectExtractor();
    myExtractor->start();
}

void RVSelectVideoFrameDialog::rotateVideo()
{
    setFrameRotation((myVideo.rotation() + 90) % 360);
}

void RVSelectVideoFrameDialog::setFrameRotation(int theRotation)
{
    myVideo.setRotation(theRotation);
    myFramesModel->setRotation(theRotation);
    myKeyFramesModel->setRotation(theRotation);
    myUi->filmStripPreview->setRotation(theRotation);
    myUi->currentFotoPreview->setTransform(rotation(theRotation));
    myUi->videoFramesView->viewport()->update();
    myUi->keyFramesView->viewport()->update();
    adjustPreview();
}

void RVSelectVideoFrameDialog::done(int theResult)
{
    disconnectExtractor();
    myExtractor->cancel();
    QDialog::done(theResult);
}

void RVSelectVideoFrameDialog::synchronizeListViewWithKeyframeView()
{
    myCurrentFrame = myUi->keyFramesView->currentFoto();
}

void RVSelectVideoFrameDialog::onKeyFrameExtractionFinished()
{
    myUi->searchKeyFramesPushButton->hide();
    myUi->keyFrameExtractorProgressBar->hide();
    myUi->keyFramesFoundLabel->setText(tr("%1 gefunden").arg(myKeyFramesModel->rowCount()));
    myUi->keyFramesFoundLabel->show();
}

void RVSelectVideoFrameDialog::pageStepLeft()
{
    QScrollBar *bar = myUi->videoFramesView->horizontalScrollBar();
    if (bar->value() > bar->minimum())
        bar->triggerAction(QAbstractSlider::SliderPageStepSub);
}

void RVSelectVideoFrameDialog::stepLeft()
{
    disconnectSliders();
    shownView()->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    connectSliders();
}

void RVSelectVideoFrameDialog::pageStepRight()
{
    QScrollBar *bar = myUi->videoFramesView->horizontalScrollBar();
    if (bar->value() < bar->maximum())
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
}

void RVSelectVideoFrameDialog::stepRight()
{
    disconnectSliders();
    shownView()->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    connectSliders();
}

void RVSelectVideoFrameDialog::adjustItemSizes()
{
    myFramesDelegate->setSizeHint(myUi->videoFramesView->height() - ITEM_MARGIN);
    myKeyFramesDelegate->setSizeHint(myUi->keyFramesView->height() - ITEM_MARGIN);
}

void RVSelectVideoFrameDialog::showEvent(QShowEvent *theEvent)
{
    disconnectSliders();
    QDialog::showEvent(theEvent);
    adjustItemSizes();
    QCoreApplication::processEvents();
    myUi->videoFramesView->scrollTo(myUi->videoFramesView->currentIndex(), QAbstractItemView::PositionAtCenter);
    adjustPreview();
    myExtractor->start();
    connectSliders();
}

void RVSelectVideoFrameDialog::resizeEvent(QResizeEvent *theEvent)
{
    disconnectSliders();
    QDialog::resizeEvent(theEvent);
    adjustItemSizes();
    myUi->videoFramesView->scrollTo(myUi->videoFramesView->currentIndex(), QAbstractItemView::PositionAtCenter);
    adjustPreview();
    connectSliders();
}
