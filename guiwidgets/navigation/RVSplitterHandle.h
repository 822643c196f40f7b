#pragma once

#include "rvguiwidgets_export.h"

#include <QSplitterHandle>

#include <memory>

struct RVSplitterHandleImpl;

/*
 * A splitter handle that can be made to move only in whole steps: a vertical drag
 * shorter than the increment is ignored, and a longer one reports one step up or down
 * before the splitter follows the mouse.
 */
class RVGUIWIDGETS_EXPORT RVSplitterHandle : public QSplitterHandle
{
    Q_OBJECT

public:
    RVSplitterHandle(Qt::Orientation theOrientation, QSplitter *theParent);
    ~RVSplitterHandle() override;

    void setIncrement(int theIncrement);
    int increment() const;
    void setUseOnlySpecifiedIncrement(bool theFlag);
    bool useOnlySpecifiedIncrement() const;

Q_SIGNALS:
    /// The handle was dragged down by at least one increment.
    void decreaseHeightBySpecifiedIncrement(int theNumberOfButtons);
    /// The handle was dragged up by at least one increment.
    void increaseHeightBySpecifiedIncrement(int theNumberOfButtons);

protected:
    void mouseMoveEvent(QMouseEvent *theEvent) override;

private:
    const std::unique_ptr<RVSplitterHandleImpl> d;
};
