#pragma once

#include "rvguiwidgets_export.h"

#include <QComboBox>

#include <memory>

class RVFontSizeBoxImpl;

/*
 * An editable combo box of font sizes: the offered sizes (RVFontSizeManager) within a
 * range, and any size typed within it. Once a size is chosen or typed, the keyboard
 * focus goes back to the widget that had it before the box (typically the text being
 * edited).
 */
class RVGUIWIDGETS_EXPORT RVFontSizeBox : public QComboBox
{
    Q_OBJECT

public:
    explicit RVFontSizeBox(QWidget *theParent = nullptr);
    ~RVFontSizeBox() override;

    int minimumFontSize() const;
    int maximumFontSize() const;
    /// The size last chosen, typed or set; 0 until then.
    int currentFontSize() const;

public Q_SLOTS:
    /// Selects a listed size silently; an unlisted one is shown, reported and hands the focus back.
    void setFontSize(int theFontSize);
    void setMaximumSize(int theMaximumFontSize);
    /// Drops the offered sizes outside the range and appends those inside that are missing.
    void setRange(int theMinimumFontSize, int theMaximumFontSize);
    void setRangeInternalSizes(int theMinimumFontSize, int theMaximumFontSize);
    void resetLastFocusWidget(QObject *theObject);

Q_SIGNALS:
    void fontSizeChanged(int theFontSize);

private Q_SLOTS:
    void handleCurrentIndexChanged(int theCurrentIndex);
    void handleFocusChanged(QWidget *theOld, QWidget *theNew);
    void handleEditTextChanged();
    void returnFocusToPreviousWidget();

private:
    const std::unique_ptr<RVFontSizeBoxImpl> d;
};
