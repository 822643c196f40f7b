#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class QUrl;
class Ui_MarkForOrderInfoBox;

/*
 * The hint shown before a photo is marked or handed over for ordering: an HTML page that
 * explains how marked photos reach the host editor, with one icon that starts the host and
 * one that discards the marked photos. The pictures and link targets of the page are
 * relative to the application's Resources folder; a click on a link is handled here and
 * never navigates, so the box stays open.
 *
 * Two exclusive check boxes silence it: "never again" is the owner's to store after every
 * showing, "not before the next start" clears showInfoBoxInCurrentProgramRun, but only
 * when the box is accepted.
 */
class VDMarkForOrderInfoBox : public QDialog
{
    Q_OBJECT

public:
    /// True at program start; an accepted box with "not before the next start" ticked clears it.
    static bool showInfoBoxInCurrentProgramRun;

    explicit VDMarkForOrderInfoBox(QWidget *theParent);
    ~VDMarkForOrderInfoBox() override;

    /// The page of the web view.
    QString createHtml();
    /// An image element with theSource and theAlternative text.
    QString embedImage(const QString &theSource, const QString &theAlternative) const;
    /// embedImage() inside a link to theTarget.
    QString linkedImage(const QString &theSource, const QString &theAlternative, const QString &theTarget) const;

    /// Whether "Dialog nie wieder anzeigen" is ticked, also after a Cancel.
    bool showInfoBoxNeverAgain() const;

public Q_SLOTS:
    /// "shoppingBasketUrl" starts the host, "clearMarkedForOrderUrl" discards the marked
    /// photos and emits requestUpdate(); any other target does nothing.
    void handleLinkClicked(const QUrl &theUrl);
    /// Records the not-this-run choice, then accepts.
    void accept() override;
    void uncheckShowNeverAgainIfNecessary(bool theChecked);
    void uncheckDisableForCurrentRunIfNecessary(bool theChecked);

Q_SIGNALS:
    /// The marked photos were discarded; the owner refreshes what it shows.
    void requestUpdate();

private:
    const std::unique_ptr<Ui_MarkForOrderInfoBox> myForm;
};
