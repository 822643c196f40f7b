/*
 * Builds the widgets of the information window and swaps its content between a text view and a web
 * view. init must run first and only once, because it creates the layout that showContent inserts
 * into. After that setText and setHTML may be called repeatedly and in either order, each deleting
 * the other's view. The pointer of a check box that was not requested stays null, which the
 * methods reading or clearing it test for.
 */
#include "guiwidgets/dialogs/RVHTMLInfoMessageBoxImpl.h"

#include "guiwidgets/dialogs/RVHTMLInfoMessageBox.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWebFrame>
#include <QWebView>

RVHTMLInfoMessageBoxImpl::RVHTMLInfoMessageBoxImpl(RVHTMLInfoMessageBox *theOwner)
    : myOwner(theOwner)
{
}

void RVHTMLInfoMessageBoxImpl::init(bool theShowNeverAgainBox, bool theShowNotThisRunBox, bool theShowCancelButton)
{
    myOkButton = new QPushButton(RVHTMLInfoMessageBox::tr("OK"), myOwner);
    myCancelButton = new QPushButton(RVHTMLInfoMessageBox::tr("Abbrechen"), myOwner);
    if (theShowNeverAgainBox) {
        myNeverAgainCheckBox = new QCheckBox(RVHTMLInfoMessageBox::tr("Nie wieder anzeigen"), myOwner);
        // clicked is emitted for the user's clicks but not for setChecked, so when one box clears
        // the other, that does not call back.
        connect(myNeverAgainCheckBox, &QCheckBox::clicked, myOwner,
                &RVHTMLInfoMessageBox::uncheckDisableForCurrentRunIfNecessary);
    }
    if (theShowNotThisRunBox) {
        myNotThisRunCheckBox = new QCheckBox(
            RVHTMLInfoMessageBox::tr("Während des aktuellen Programmlaufs nicht mehr anzeigen."), myOwner);
        connect(myNotThisRunCheckBox, &QCheckBox::clicked, myOwner,
                &RVHTMLInfoMessageBox::uncheckShowNeverAgainIfNecessary);
    }
    myOwner->resize(640, 480);

    myMainLayout = new QVBoxLayout(myOwner);
    if (myNotThisRunCheckBox)
        myMainLayout->addWidget(myNotThisRunCheckBox);
    if (myNeverAgainCheckBox)
        myMainLayout->addWidget(myNeverAgainCheckBox);
    myButtonRow = new QHBoxLayout;
    myButtonRow->addStretch();
    myButtonRow->addWidget(myOkButton);
    myButtonRow->addWidget(myCancelButton);
    myCancelButton->setVisible(theShowCancelButton);
    myMainLayout->addLayout(myButtonRow);
    connect(myOkButton, &QPushButton::clicked, myOwner, &QDialog::accept);
    connect(myCancelButton, &QPushButton::clicked, myOwner, &QDialog::reject);
}

void RVHTMLInfoMessageBoxImpl::showContent(QWidget *theView)
{
    // A view reused by a second setText or setHTML is already in the layout and must not be
    // inserted again. The stretch of 1 gives the view the spare height.
    if (myMainLayout->indexOf(theView) < 0)
        myMainLayout->insertWidget(0, theView, 1);
}

void RVHTMLInfoMessageBoxImpl::setText(const QString &theText)
{
    delete myWebView;
    myWebView = nullptr;
    if (!myTextView) {
        myTextView = new QTextEdit(myOwner);
        myTextView->setReadOnly(true);
    }
    myText = theText;
    myTextView->setText(theText);
    // Has to follow setText, which replaces the document and its paragraph formats. Merging
    // changes just the alignment, so a centred paragraph turns left-aligned while its other block
    // settings stay.
    QTextCursor all(myTextView->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    all.mergeBlockFormat(format);
    showContent(myTextView);
}

void RVHTMLInfoMessageBoxImpl::setHTML(const QString &theHtml, const QUrl &theBaseUrl)
{
    delete myTextView;
    myTextView = nullptr;
    if (!myWebView) {
        myWebView = new QWebView(myOwner);
        // With this policy a click on a link emits linkClicked instead of loading the target into
        // the view; the connection below passes the signal on through the owner.
        myWebView->page()->setLinkDelegationPolicy(QWebPage::DelegateAllLinks);
        connect(myWebView, &QWebView::linkClicked, myOwner, &RVHTMLInfoMessageBox::linkClicked);
    }
    myText = theHtml;
    myWebView->setHtml(theHtml, theBaseUrl);
    showContent(myWebView);
}

bool RVHTMLInfoMessageBoxImpl::showNeverAgain() const
{
    return myNeverAgainCheckBox && myNeverAgainCheckBox->isChecked();
}

bool RVHTMLInfoMessageBoxImpl::showNotDuringCurrentProgramRun() const
{
    return myNotThisRunCheckBox && myNotThisRunCheckBox->isChecked();
}

void RVHTMLInfoMessageBoxImpl::uncheckShowNeverAgainIfNecessary(bool theState)
{
    // Acts only when the other box was just ticked. Clearing one leaves the other as it is, so
    // both may be off, but clicks cannot turn both on.
    if (theState && myNeverAgainCheckBox)
        myNeverAgainCheckBox->setChecked(false);
}

void RVHTMLInfoMessageBoxImpl::uncheckDisableForCurrentRunIfNecessary(bool theState)
{
    if (theState && myNotThisRunCheckBox)
        myNotThisRunCheckBox->setChecked(false);
}
