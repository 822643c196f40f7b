#pragma once

#include "rvguiwidgets_export.h"

#include <QWidget>

#include <memory>

struct RVExpandableBoxImpl;

/*
 * A titled section that an arrow button opens and closes: the button and a label in the
 * first row, below them an inner area that the caller fills. The button toggles the
 * inner area. A new box starts collapsed by its button but still shows its inner area,
 * until the first toggle or setExpanded.
 */
class RVGUIWIDGETS_EXPORT RVExpandableBox : public QWidget
{
    Q_OBJECT

public:
    RVExpandableBox(QWidget *theParent, const QString &theLabelText);
    ~RVExpandableBox() override;

    /// For the caller's layout and contents.
    QWidget *innerArea() const;

    /// Checks the button and shows the inner area, or neither.
    void setExpanded(bool theExpandedFlag);
    /// Whether the button is checked.
    bool isExpanded() const;

    QString labelText() const;
    void setLabelText(const QString &theText);

private:
    const std::unique_ptr<RVExpandableBoxImpl> d;
};
