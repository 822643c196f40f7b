#pragma once

#include "viewer/collection/VDPhotoListManager.h"

#include <QWidget>

#include <memory>

class QCheckBox;

namespace Ui {
class RVSortWidget;
}

/*
 * Three tristate boxes that sort a named photo list by star rating, capture date or file
 * name. Checked and unchecked choose the two directions; partially checked means the list is
 * not sorted by that key, and no box rests partially checked while both others are: the
 * widget then falls back to file name ascending.
 *
 * A click sorts: the rating box checked sorts highest first, the date and name boxes checked
 * sort ascending, unchecked the other way round. Binding and updateCheckBoxes only show the
 * list's criterion the same way and never sort.
 */
class RVSort : public QWidget
{
    Q_OBJECT

public:
    /// Bound to "MainSelection".
    explicit RVSort(QWidget *theParent);
    ~RVSort() override;

    QString photoListName() const { return myPhotoListName; }

public slots:
    /// Binds the widget to theTarget and shows its criterion.
    void setPhotoListName(const QString &theTarget);
    /// Shows the bound list's sort criterion; sorts nothing.
    void updateCheckBoxes();
    /// Highest rating first.
    void SortByRating();
    /// File name ascending.
    void SortByName();
    /// Latest capture date first.
    void SortByDate();

protected slots:
    void handleSortByRatingChanged(int theNewState);
    void handleSortByNameChanged(int theNewState);
    void handleSortByDateChanged(int theNewState);

protected:
    /// Lets style-sheet backgrounds apply to this plain widget.
    void paintEvent(QPaintEvent *theEvent) override;

private:
    /// A click left theBox in theNewState: checked sorts by theChecked, unchecked by
    /// theUnchecked, and the other boxes show unsorted.
    void react(QCheckBox *theBox, int theNewState, VDPhotoListManager::SortCriterion theChecked,
               VDPhotoListManager::SortCriterion theUnchecked);
    void sortBy(VDPhotoListManager::SortCriterion theCriterion);

    std::unique_ptr<Ui::RVSortWidget> myUi;
    QString myPhotoListName;
};
