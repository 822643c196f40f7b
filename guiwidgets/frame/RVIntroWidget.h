#pragma once

#include "rvguiwidgets_export.h"

#include <QUrl>
#include <QWidget>

class QLabel;
namespace Ui {
class RVIntroWidget;
}

/*
 * The photo book assistant's first choice: let the program propose a book from the
 * photos, or start with an empty book. Each choice has a picture, a help video button
 * (when the host's online help has the video) and two short selling points.
 */
class RVGUIWIDGETS_EXPORT RVIntroWidget : public QWidget
{
    Q_OBJECT

public:
    explicit RVIntroWidget(QWidget *theParent);
    ~RVIntroWidget() override;

Q_SIGNALS:
    void advance();
    void cancelPressed();
    void linkClicked(const QUrl &theLink);

protected:
    void setupVideoHelpButton(QLabel *thePictureLabel, const QString &theVideoId, const QString &theObjectName);

private:
    Ui::RVIntroWidget *myUi;
};
