#pragma once

#include "guiwidgets/frame/RVHeadlineBackgroundWidget.h"
#include "guiwidgets/wizard/RVWizardStatusWidget.h"

#include <QMap>

class QHBoxLayout;
class RVHeadlineStyle;

/*
 * The row of numbered steps above a wizard's pages, on the frame background of a
 * status-bar style. Steps are addressed by Id and numbered by the order they were added.
 */
class RVGUIWIDGETS_EXPORT RVWizardStatusBar : public RVHeadlineBackgroundWidget
{
    Q_OBJECT

public:
    /// theStyle is used only while constructing.
    RVWizardStatusBar(const RVHeadlineStyle *theStyle, QWidget *theParent);

    /// The step of theId, or null.
    RVWizardStatusWidget *statusWidget(RVWizardStatusWidget::Id theId) const;

public Q_SLOTS:
    /// Adds a step for a new id; an id already present changes nothing.
    void addStatusWidget(RVWizardStatusWidget::Id theId);
    void updateStatusWidget(RVWizardStatusWidget::Id theId, RVWizardStatusWidget::Status theStatus);
    void updateStatusWidget(RVWizardStatusWidget::Id theId, const QString &theText);
    void updateStatusWidget(RVWizardStatusWidget::Id theId, const QPixmap &thePixmap);

protected:
    RVWizardStatusWidget *createStatusWidget();

private:
    QMap<RVWizardStatusWidget::Id, RVWizardStatusWidget *> myWidgets;
    QHBoxLayout *myLayout;
};
