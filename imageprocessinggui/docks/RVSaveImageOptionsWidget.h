#pragma once

#include "rvimageprocessinggui_export.h"

#include <QWidget>

#include <memory>

class Ui_saveOptionsForm;

/// The row of three stacked buttons that ends the editing of a photo: save over the photo's
/// file, save under a new name, discard the changes. The signals go out on pressed(), when
/// the mouse button goes down.
class RVIMAGEPROCESSINGGUI_EXPORT RVSaveImageOptionsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit RVSaveImageOptionsWidget(QWidget *theParent);
    ~RVSaveImageOptionsWidget() override;

    /// Shows the two save buttons again.
    void showSaveButtons();
    /// Hides the two save buttons; the discard button stays.
    void hideSaveButtons();

Q_SIGNALS:
    void discardImageChanges();
    void saveAsOriginal();
    void saveUnderNewName();

private:
    const std::unique_ptr<Ui_saveOptionsForm> myUi;
};
