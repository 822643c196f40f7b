#pragma once

#include <QDockWidget>
#include <QString>

#include <memory>

class Ui_VDPhotoToolConfigureDockWidget;

/*
 * The program options dock: shows the viewer's settings as they were when it was made,
 * marks itself changed at any touch, and on Apply writes every control's value back and
 * stores the settings. Hidden with unapplied changes, it asks whether to apply them.
 *
 * Only the cache size, the two folders, the slide-show delay and the overwrite switch are
 * visible; the other settings sit in a hidden panel and go back unchanged on Apply.
 * Object name "RVPhotoToolConfigureDockWidget", under which the dock registry keeps it.
 */
class VDPhotoToolConfigureWidget : public QDockWidget
{
    Q_OBJECT

public:
    explicit VDPhotoToolConfigureWidget(QWidget *theParent = nullptr, Qt::WindowFlags theFlags = Qt::WindowFlags());
    ~VDPhotoToolConfigureWidget() override;

public slots:
    /// Writes every control's value into the settings and stores them.
    void apply();
    void chooseStartDirectory();
    void chooseSaveInDirectory();

protected slots:
    void myVisibilityChanged(bool theVisible);

protected:
    /// Asks for a folder; empty when the user cancels. Tests answer it themselves.
    virtual QString askForDirectory();

private slots:
    void setConfigurationChanged();

private:
    Q_DISABLE_COPY(VDPhotoToolConfigureWidget)

    std::unique_ptr<Ui_VDPhotoToolConfigureDockWidget> myForm;
    bool myChanged = false;
};
