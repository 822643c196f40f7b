/*
 * Wraps the form in a QDialog and forwards names, choice and result to the Impl object, adding
 * only the decision whether accept() may close.
 */
#include "guiwidgets/dialogs/RVSaveModifiedImageOptions.h"

#include "guiwidgets/dialogs/RVSaveModifiedImageOptionsImpl.h"

RVSaveModifiedImageOptions::RVSaveModifiedImageOptions(QWidget *theParent, bool theAllowCancel, bool theOfferDiscard,
                                                       bool theHasTransparency, bool theOriginalWritable)
    : QDialog(theParent)
    , d(std::make_unique<RVSaveModifiedImageOptionsImpl>(this))
{
    d->init(theAllowCancel, theOfferDiscard, theHasTransparency, theOriginalWritable);
}

RVSaveModifiedImageOptions::~RVSaveModifiedImageOptions() = default;

void RVSaveModifiedImageOptions::setOriginalFileName(const QString &theName)
{
    d->setOriginalFileName(theName);
}

void RVSaveModifiedImageOptions::setSuggestionForNewName(const QString &theName)
{
    d->setSuggestionForNewName(theName);
}

QString RVSaveModifiedImageOptions::newFileName() const
{
    return d->newFileName();
}

// QDialog::result() is not virtual, so through a QDialog pointer the caller gets Accepted or
// Rejected instead of this 0 to 2 value.
int RVSaveModifiedImageOptions::result() const
{
    return d->result();
}

void RVSaveModifiedImageOptions::accept()
{
    // A refused choice skips QDialog::accept(), which keeps the dialog open with its input intact.
    if (d->takeChoice())
        QDialog::accept();
}

void RVSaveModifiedImageOptions::reject()
{
    // Set before QDialog::reject(), whose signals may already lead a receiver to read result().
    d->setDiscarded();
    QDialog::reject();
}

void RVSaveModifiedImageOptions::selectNewFileName()
{
    d->selectNewFileName();
}
