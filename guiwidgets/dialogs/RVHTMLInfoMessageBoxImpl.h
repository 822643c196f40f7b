#pragma once

#include <QObject>
#include <QUrl>

class QCheckBox;
class QHBoxLayout;
class QPushButton;
class QTextEdit;
class QVBoxLayout;
class QWebView;
class QWidget;
class RVHTMLInfoMessageBox;

/// The widgets and the work of RVHTMLInfoMessageBox.
class RVHTMLInfoMessageBoxImpl : public QObject
{
    Q_OBJECT

public:
    explicit RVHTMLInfoMessageBoxImpl(RVHTMLInfoMessageBox *theOwner);

    void init(bool theShowNeverAgainBox, bool theShowNotThisRunBox, bool theShowCancelButton);
    void setText(const QString &theText);
    void setHTML(const QString &theHtml, const QUrl &theBaseUrl);
    bool showNeverAgain() const;
    bool showNotDuringCurrentProgramRun() const;
    void uncheckShowNeverAgainIfNecessary(bool theState);
    void uncheckDisableForCurrentRunIfNecessary(bool theState);

private:
    /// Puts theView at the top, above the check boxes and the buttons, in place of the old view.
    void showContent(QWidget *theView);

    RVHTMLInfoMessageBox *myOwner;
    QCheckBox *myNeverAgainCheckBox = nullptr;
    QCheckBox *myNotThisRunCheckBox = nullptr;
    QString myText;
    QWebView *myWebView = nullptr;
    QTextEdit *myTextView = nullptr;
    QVBoxLayout *myMainLayout = nullptr;
    QHBoxLayout *myButtonRow = nullptr;
    QPushButton *myOkButton = nullptr;
    QPushButton *myCancelButton = nullptr;
};
