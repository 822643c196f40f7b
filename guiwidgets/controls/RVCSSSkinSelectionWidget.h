#pragma once

#include "rvguiwidgets_export.h"

#include <QButtonGroup>
#include <QSignalMapper>
#include <QWidget>

/// A row of small coloured buttons, one per skin, that switch the application's skin.
class RVGUIWIDGETS_EXPORT RVCSSSkinSelectionWidget : public QWidget
{
    Q_OBJECT

public:
    /// Takes no space when the skin manager has no skins.
    RVCSSSkinSelectionWidget(QWidget *theParent, const QString &theIntroText);

Q_SIGNALS:
    void skinSelected(int theSkinId);
    void showIntroLabel(bool theShow);
    void changeIntroLabelText(const QString &theText);

public Q_SLOTS:
    void skinButtonClicked(int theSkinId);
    void setIntroText(const QString &theText);

protected:
    void paintEvent(QPaintEvent *theEvent) override;

private:
    QSignalMapper mySignalMapper;
    QButtonGroup myButtonGroup;
};
