#pragma once

#include "rvguiwidgets_export.h"

#include <QObject>

#include <memory>

class QWidget;
struct RVWidgetVisibilityManagerImpl;

/*
 * Keeps at most one of a set of widgets visible: when one of them shows, the others are
 * hidden. It can remember the visible one (saveStatus), hide all and bring the
 * remembered one back (restoreStatus), as around full screen. The widgets are not owned;
 * a destroyed one leaves the set. State in memory only.
 */
class RVGUIWIDGETS_EXPORT RVWidgetVisibilityManager : public QObject
{
    Q_OBJECT

public:
    RVWidgetVisibilityManager();
    ~RVWidgetVisibilityManager() override;

public Q_SLOTS:
    /// theWidget must have a signal visibilityChanged(bool), as QDockWidget has.
    void addWidget(QWidget *theWidget);
    /// Shows theWidget unless it is visible.
    void showWidget(QWidget *theWidget);
    /// Hides theWidget if it is visible.
    void hideWidget(QWidget *theWidget);
    /// Hides every managed widget, without a signal.
    void hideAll();
    void toggleWidget(QWidget *theWidget);
    /// Hides every managed widget but theWidgetNotToHide, then emits visibilityChanged().
    void hideAllWidgetsExceptThis(QWidget *theWidgetNotToHide);
    void handleWidgetVisibilityChanged(QWidget *theWidget, bool theVisibleFlag);
    /// For the managed widgets' visibilityChanged(bool).
    void handleWidgetVisibilityChanged(bool theVisibleFlag);
    /// Remembers the first managed widget that is visible, or none.
    void saveStatus();
    /// Shows the remembered widget, if any.
    void restoreStatus();

Q_SIGNALS:
    void visibilityChanged();

private:
    const std::unique_ptr<RVWidgetVisibilityManagerImpl> d;
};
