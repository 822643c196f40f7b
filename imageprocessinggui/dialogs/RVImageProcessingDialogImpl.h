#pragma once

#include "ui_RVImageProcessingDialog.h"

#include <QGraphicsScene>
#include <QObject>
#include <QPixmap>
#include <QSharedPointer>

class QGraphicsPixmapItem;
class RVImageProcessingDialog;
class RVImageProcessor;
class RVParameterDescriptionContainerWidget;

/// The form, the scene and the shared processor of RVImageProcessingDialog.
class RVImageProcessingDialogImpl : public QObject
{
    Q_OBJECT

public:
    RVImageProcessingDialogImpl();
    ~RVImageProcessingDialogImpl() override;

    void init(RVImageProcessingDialog *theDialog);
    void disableParameters(bool theDisable) { myDisableParameters = theDisable; }
    void setProcessor(QSharedPointer<RVImageProcessor> theProcessor);
    void setImage(const QImage &theImage);
    QSharedPointer<RVImageProcessor> processor() const { return myProcessor; }
    bool neverAgainCheckBoxChecked() const;
    void enableShowNeverAgainCheckBox(bool theOn);

public Q_SLOTS:
    void adjustPreview();
    void showPixmap();

private:
    /// Replaces the item in the scene by one showing thePixmap.
    void replaceItem(const QPixmap &thePixmap);

    RVImageProcessingDialog *myDialog = nullptr;
    Ui_RVImageProcessingDialog myUi;
    QSharedPointer<RVImageProcessor> myProcessor;
    QPixmap myPixmap;
    QGraphicsPixmapItem *myItem = nullptr;
    QGraphicsScene myScene;
    bool myDisableParameters = false;
    RVParameterDescriptionContainerWidget *myEditor = nullptr;
};
