#pragma once

#include "ui_RVScaleImageDialog.h"

#include <QObject>

class QDialog;
class QDoubleValidator;
class QIntValidator;

/// The form and the numbers of RVScaleImageDialog.
class RVScaleImageDialogImpl : public QObject
{
    Q_OBJECT

public:
    RVScaleImageDialogImpl();
    ~RVScaleImageDialogImpl() override;

    void init(QDialog *theDialog);
    void setImageSize(const QSize &theSize);
    QSize newSize() const;
    /// Takes the fields' values.
    void accept();
    void updateNewAspectRatio();

private Q_SLOTS:
    void newHeightSet();
    void newWidthSet();
    void newAspectRatioSet();
    void lockAspectRatioLineEdit(bool theChecked);

private:
    void showNumbers();
    /// Reads theEdit into theValue; true when the value changed.
    bool takeTyped(QLineEdit *theEdit, double &theValue);
    /// OK only while the fields hold a size the owners can scale to.
    void updateOkButton();

    Ui_RVScaleImageDialog myUi;
    QDialog *myDialog = nullptr;
    double myPhotoSideRatio = 1.0;
    double myNewSideRatio = 1.0;
    double myNewWidth = 1.0;
    double myNewHeight = 1.0;
    double myPhotoWidth = 1.0;
    double myPhotoHeight = 1.0;
    QIntValidator *myWidthValidator = nullptr;
    QIntValidator *myHeightValidator = nullptr;
    QDoubleValidator *myRatioValidator = nullptr;
};
