#pragma once

#include "rvguiwidgets_export.h"

#include <QListView>

/// A list view whose square icons grow and shrink so that a given number of them fills a row.
class RVGUIWIDGETS_EXPORT RVListView : public QListView
{
    Q_OBJECT

public:
    explicit RVListView(QWidget *theParent = nullptr);

    /// Sizes the icons to the view's width; below 1 leaves the icon size alone.
    void adjustIconSize();

public Q_SLOTS:
    void setGridColumnCount(int theGridWidth);

Q_SIGNALS:
    void selectedItemChanged(const QModelIndex &selectedIndex);
    void iconSizeChanged(int theNewSize);

protected:
    void resizeEvent(QResizeEvent *theEvent) override;
    void showEvent(QShowEvent *theEvent) override;

protected Q_SLOTS:
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;

private:
    int myGridColumnCount = -1;
};
