#pragma once

#include "rvguiwidgets_export.h"

#include <QSplitter>

class RVNavigationPane;
class RVSplitterHandle;

/// A splitter with stepping handles whose children cannot be collapsed; it hosts an RVNavigationPane.
class RVGUIWIDGETS_EXPORT RVSplitter : public QSplitter
{
    Q_OBJECT

public:
    explicit RVSplitter(QWidget *theParent);

    /// Adds thePane last; the handle above it moves in steps of 30 pixels, each collapsing or expanding one button.
    void addNavigationPane(RVNavigationPane *thePane);
    /// The handle at theIndex; null when it is of another class.
    RVSplitterHandle *rvHandle(int theIndex) const;

protected:
    QSplitterHandle *createHandle() override;
};
