#pragma once

#include "rvguiwidgets_export.h"

#include <QFileInfo>
#include <QMenu>
#include <QPoint>

/*
 * A menu that opens displaced by an offset. The untitled form turns a triggered action
 * whose data names an existing file into fileInfoTriggered (a recent-files menu).
 * Creating one switches Qt's menu fade effect off for the application.
 */
class RVGUIWIDGETS_EXPORT RVMenu : public QMenu
{
    Q_OBJECT

public:
    explicit RVMenu(QWidget *theParent);
    RVMenu(const QString &theTitle, QWidget *theParent);

    void setMenuOffset(const QPoint &theOffset);
    QPoint menuOffset() const;

Q_SIGNALS:
    void fileInfoTriggered(const QFileInfo &theFileInfo);

protected:
    void showEvent(QShowEvent *theEvent) override;

private Q_SLOTS:
    void someActionIsTriggered(QAction *theAction);

private:
    QPoint myMenuOffset;
};
