#pragma once

#include "rvguiwidgets_export.h"

#include <QDialog>

#include <memory>

class RVSaveModifiedImageOptionsImpl;

/*
 * Asks what becomes of an edited photo: discard the changes, overwrite the original or
 * save under a new name. Before it closes it warns when transparency would be lost.
 * result() after the dialog has closed: 0 overwrite, 1 new name, 2 discard (also when
 * cancelled).
 */
class RVGUIWIDGETS_EXPORT RVSaveModifiedImageOptions : public QDialog
{
    Q_OBJECT

public:
    enum Result { Overwrite = 0, SaveUnderNewName = 1, Discard = 2 };

    RVSaveModifiedImageOptions(QWidget *theParent, bool theAllowCancel, bool theOfferDiscard, bool theHasTransparency,
                               bool theOriginalWritable);
    ~RVSaveModifiedImageOptions() override;

    /// The original file, which overwriting writes.
    void setOriginalFileName(const QString &theName);
    void setSuggestionForNewName(const QString &theName);
    QString newFileName() const;
    int result() const;

public Q_SLOTS:
    void accept() override;
    void reject() override;
    void selectNewFileName();

private:
    const std::unique_ptr<RVSaveModifiedImageOptionsImpl> d;
};
