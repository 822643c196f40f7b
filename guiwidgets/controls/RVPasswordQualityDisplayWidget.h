#pragma once

#include "core/text/RVPasswortQualityEvaluator.h"
#include "rvguiwidgets_export.h"

#include <QWidget>

class QGridLayout;
class QProgressBar;

/*
 * A thin bar under "schwach", "mittel" and "stark" showing how strong a password is,
 * coloured by its quality, with a tool tip on how to improve it. The password and the
 * login live only in the evaluator; nothing of them is logged.
 */
class RVGUIWIDGETS_EXPORT RVPasswordQualityDisplayWidget : public QWidget
{
    Q_OBJECT

public:
    explicit RVPasswordQualityDisplayWidget(QWidget *theParent);

    QProgressBar *bar() const { return myBar; }

public Q_SLOTS:
    void setPassword(const QString &thePassword);
    void setLogin(const QString &theLogin);

protected:
    void initializeSlider();
    QGridLayout *createHeader();
    void createLayout();
    void reevaluate();
    void adjustBackgroundColor(RVPasswortQualityEvaluator &theEvaluator);
    QString progressBarSheetChunk() const;

private:
    void setChunkColor(const QColor &theColor);

    RVPasswortQualityEvaluator myEvaluator;
    QProgressBar *myBar;
};
