#pragma once

#include "foto/model/RVFoto.h"
#include "foto/model/RVFotoList.h"
#include "foto/video/RVVideo.h"
#include "foto/video/RVVideoStripConfig.h"
#include "rvvideoanalysis_export.h"

#include <QDialog>

#include <memory>

class QAbstractItemModel;
class RVFilmStripPreview;
class RVFotoDelegate;
class RVFotoListModel;
class RVFotoListView;
class RVKeyFrameExtractor;
class RVVideoListModel;
class Ui_RVSelectVideoFrameDialog;

/*
 * Turns a video into a film strip: one to six fields, a frame of the video in each, the
 * rotation of the frames and the QR-code option. Frames are browsed in the list of all
 * frames or in the key frames that a search finds while the dialog is open, and dragged
 * onto the strip preview. GUI thread only.
 */
class RVVIDEOANALYSIS_EXPORT RVSelectVideoFrameDialog : public QDialog
{
    Q_OBJECT

public:
    RVSelectVideoFrameDialog(const RVFoto &theVideo, bool theOfferQRCode, bool thePreselectQRCode,
                             QWidget *theParent = nullptr);
    ~RVSelectVideoFrameDialog() override;

    void setVideoStripConfig(const RVVideoStripConfig &theConfig);
    /// thePrice empty: the plain text of the option.
    void setQRCodePriceText(const QString &thePrice);
    RVVideoStripConfig videoStripConfig() const;
    RVFotoList frames() const;
    RVParameterDescriptionContainer filmStripParameters() const;
    /// Checked, and the video no longer than RVVideo::maxVideoLength().
    bool createQRCode() const;

    RVFotoListView *framesView() const;
    RVFotoListView *keyFramesView() const;
    RVFilmStripPreview *stripPreview() const;
    bool showsKeyFrameListView() const;
    /// "hh:mm:ss.zzz / hh:mm:ss.zzz" of the current photo of the shown list.
    QString sliderPositionText() const;

public slots:
    void onScrollAreaChanged(int theSliderPosition);
    void adjustPreview();
    void updateTimeLabel();
    void handleSliderAction(int theAction);
    void switchView();
    void toggleKeyFrameSearch();
    void rotateVideo();
    void done(int theResult) override;
    void synchronizeListViewWithKeyframeView();
    void onKeyFrameExtractionFinished();
    void pageStepLeft();
    void stepLeft();
    void pageStepRight();
    void stepRight();

protected:
    void resizeEvent(QResizeEvent *theEvent) override;
    void showEvent(QShowEvent *theEvent) override;

private:
    void initListView(RVFotoListView *theView, RVFotoDelegate *theDelegate, QAbstractItemModel *theModel);
    void connectExtractor();
    void disconnectExtractor();
    void connectSliders();
    void disconnectSliders();
    void selectCenterItem();
    void updateStepButtons();
    void setFrameRotation(int theRotation);
    void adjustItemSizes();
    RVFotoListView *shownView() const;
    bool videoIsShortEnoughForQRCode() const;

    const std::unique_ptr<Ui_RVSelectVideoFrameDialog> myUi;
    RVVideo myVideo;
    RVFotoDelegate *const myFramesDelegate;
    RVFotoDelegate *const myKeyFramesDelegate;
    RVVideoListModel *const myFramesModel;
    RVFotoListModel *const myKeyFramesModel;
    std::unique_ptr<RVKeyFrameExtractor> myExtractor;
    RVFoto myCurrentFrame;
    RVFoto myCurrentKeyFrame;
    QMetaObject::Connection mySliderConnection;
};
