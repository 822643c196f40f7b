#pragma once

#include "ui_RVSaveModifiedImageOptions.h"

#include <QObject>

class RVSaveModifiedImageOptions;

/// The form and the answer of RVSaveModifiedImageOptions.
class RVSaveModifiedImageOptionsImpl : public QObject
{
    Q_OBJECT

public:
    explicit RVSaveModifiedImageOptionsImpl(RVSaveModifiedImageOptions *theDialog);

    void init(bool theAllowCancel, bool theOfferDiscard, bool theHasTransparency, bool theOriginalWritable);
    int result() const { return myResult; }
    QString originalFileName() const;
    QString newFileName() const;
    void setOriginalFileName(const QString &theName);
    void setSuggestionForNewName(const QString &theName);

    /// Takes the choice of the form; false while the dialog must stay open.
    bool takeChoice();
    void setDiscarded() { myResult = 2; }

public Q_SLOTS:
    void selectNewFileName();

private:
    bool confirmLossOfTransparency(const QString &theFileToWrite) const;

    RVSaveModifiedImageOptions *myDialog;
    Ui_RVSaveModifiedImageOptions myUi;
    int myResult = 2;
    bool myHasTransparency = false;
};
