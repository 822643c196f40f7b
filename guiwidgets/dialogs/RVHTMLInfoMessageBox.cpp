/*
 * Passes the dialog's calls on to a separate implementation object, which creates the widgets as
 * children of the dialog.
 */
#include "guiwidgets/dialogs/RVHTMLInfoMessageBox.h"

#include "guiwidgets/dialogs/RVHTMLInfoMessageBoxImpl.h"

RVHTMLInfoMessageBox::RVHTMLInfoMessageBox(QWidget *theParent, bool theShowNeverAgainBox, bool theShowNotThisRunBox,
                                           bool theShowCancelButton)
    : QDialog(theParent)
    , d(std::make_unique<RVHTMLInfoMessageBoxImpl>(this))
{
    // Must run before any setText or setHTML, because it creates the layout into which they put
    // their view.
    d->init(theShowNeverAgainBox, theShowNotThisRunBox, theShowCancelButton);
}

// Defined here, where the implementation class is complete, since the unique_ptr in the header
// sees only its declaration.
RVHTMLInfoMessageBox::~RVHTMLInfoMessageBox() = default;

void RVHTMLInfoMessageBox::setText(const QString &theText)
{
    d->setText(theText);
}

void RVHTMLInfoMessageBox::setHTML(const QString &theHtml, const QUrl &theBaseUrl)
{
    d->setHTML(theHtml, theBaseUrl);
}

bool RVHTMLInfoMessageBox::showNeverAgain() const
{
    return d->showNeverAgain();
}

bool RVHTMLInfoMessageBox::showNotDuringCurrentProgramRun() const
{
    return d->showNotDuringCurrentProgramRun();
}

void RVHTMLInfoMessageBox::uncheckShowNeverAgainIfNecessary(bool theState)
{
    d->uncheckShowNeverAgainIfNecessary(theState);
}

void RVHTMLInfoMessageBox::uncheckDisableForCurrentRunIfNecessary(bool theState)
{
    d->uncheckDisableForCurrentRunIfNecessary(theState);
}
