#pragma once

#include "viewer/photos/VDMetaDataQuery.h"

#include <QDateTime>
#include <QDir>
#include <QDockWidget>
#include <QList>

#include <memory>

class RVRatingEdit;
class Ui_VDMetaDataSearchWidget;

/*
 * The filter dock " Filtern nach Metadaten": a capture-date range, eight text fields, a
 * file-name fragment and a star-rating range. Apply makes them the collection query of
 * "MainSelection" and rebuilds that list; Reset clears the form, sets a query without
 * conditions and emits resetQuery(). Every query names only the viewer's current folder.
 *
 * The query lives only in memory. Object name "RVMetaDataSearchWidget", under which the
 * dock registry keeps it.
 */
class VDMetaDataSearchWidget : public QDockWidget
{
    Q_OBJECT

public:
    explicit VDMetaDataSearchWidget(QWidget *theParent = nullptr);
    ~VDMetaDataSearchWidget() override;

    /// Fills the dock's query from the form and returns a copy of it.
    VDMetaDataQuery getResult();
    /// The viewer's current folder, the one folder every query admits.
    QList<QDir> directories() const;

signals:
    /// The filter was reset and "MainSelection" rebuilt.
    void resetQuery();

public slots:
    void reset();

private slots:
    /// The two rating slots change only the dock's query; nothing is applied until Apply.
    void adjustMinRating(int newMinRating);
    void adjustMaxRating(int newMaxRating);
    void applyQuery();

private:
    Q_DISABLE_COPY(VDMetaDataSearchWidget)

    /// Makes myQuery the collection query of "MainSelection" and rebuilds it.
    void applyToMainSelection();

    std::unique_ptr<Ui_VDMetaDataSearchWidget> myForm;
    VDMetaDataQuery myQuery;
    QDateTime myStartDateTime;
    QDateTime myEndDateTime;
    RVRatingEdit *myMinRatingEdit = nullptr;
    RVRatingEdit *myMaxRatingEdit = nullptr;
};
