#pragma once

#include "rvguiwidgets_export.h"

#include <QDialog>
#include <QUrl>

#include <memory>

class RVHTMLInfoMessageBoxImpl;

/*
 * An information window with a rich text or an HTML page, OK, an optional Cancel and two
 * optional check boxes that exclude each other, "Nie wieder anzeigen" and "Während des
 * aktuellen Programmlaufs nicht mehr anzeigen.", which the caller reads afterwards. Links
 * of an HTML page are not followed but emitted as linkClicked.
 */
class RVGUIWIDGETS_EXPORT RVHTMLInfoMessageBox : public QDialog
{
    Q_OBJECT

public:
    RVHTMLInfoMessageBox(QWidget *theParent, bool theShowNeverAgainBox, bool theShowNotThisRunBox,
                         bool theShowCancelButton);
    ~RVHTMLInfoMessageBox() override;

    /// Shows theText (rich or plain, as Qt guesses) in a read-only text view.
    void setText(const QString &theText);
    /// Shows an HTML page in a web view.
    void setHTML(const QString &theHtml, const QUrl &theBaseUrl);

    bool showNeverAgain() const;
    bool showNotDuringCurrentProgramRun() const;

Q_SIGNALS:
    void linkClicked(const QUrl &theUrl);

public Q_SLOTS:
    void uncheckShowNeverAgainIfNecessary(bool theState);
    void uncheckDisableForCurrentRunIfNecessary(bool theState);

private:
    const std::unique_ptr<RVHTMLInfoMessageBoxImpl> d;
};
