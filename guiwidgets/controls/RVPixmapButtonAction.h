/*
 * Declares a tool-bar action that keeps the look of its buttons as members, so that createWidget()
 * can build any number of equal ones.
 */
#pragma once

#include "guiwidgets/controls/RVToolTip.h"
#include "rvguiwidgets_export.h"

#include <QIcon>
#include <QKeySequence>
#include <QPen>
#include <QWidgetAction>

/// A tool-bar action whose widget is an RVPixmapButton; inside a menu it is a plain action.
class RVGUIWIDGETS_EXPORT RVPixmapButtonAction : public QWidgetAction
{
    Q_OBJECT

public:
    RVPixmapButtonAction(QObject *theParent, const QIcon &theIcon, const QString &theText, bool theCheckable,
                         bool theHandCursor, const QPen &theBorderPen, const RVToolTip &theToolTip,
                         const QList<QKeySequence> &theShortcuts, const QString &theObjectName);

    RVToolTip rvToolTip() const { return myToolTip; }

protected:
    QWidget *createWidget(QWidget *theParent) override;

private:
    // Kept apart from QAction's icon: a later setIcon() on the action does not alter what
    // createWidget() uses.
    QIcon myIcon;
    bool myHandCursor;
    RVToolTip myToolTip;
    QString myObjectName;
    QPen myBorderPen;
};
