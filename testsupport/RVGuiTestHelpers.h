#pragma once

#include "core/config/RVConfigBasic.h"
#include "core/log/RVLogger.h"
#include "guiwidgets/frame/RVGUIWidgetsConfig.h"
#include "testsupport/RVTestEnvironment.h"

#include <QBuffer>
#include <QColor>
#include <QDesktopServices>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>
#include <QtGlobal>

/// The action-log lines written while it lives, kept in a temporary folder of their own.
class RVActionLogLines
{
public:
    RVActionLogLines()
        : mySavedDirectory(RVConfigBasic::instance()->temporaryDirectory())
    {
        RVConfigBasic::instance()->setTemporaryDirectory(myTree.path());
        RVLogger::instance()->deleteLog();
    }
    ~RVActionLogLines()
    {
        RVLogger::instance()->deleteLog();
        RVConfigBasic::instance()->setTemporaryDirectory(mySavedDirectory);
    }

    /// The texts logged so far, without the time in front and the line end.
    QStringList texts() const
    {
        QStringList result;
        for (const QList<QVariant> &arguments : mySpy) {
            const QString line = arguments.at(0).toString();
            const int start = line.indexOf(QLatin1String(": ")) + 2;
            result << line.mid(start, line.size() - start - 1);
        }
        return result;
    }

private:
    RVTestTree myTree;
    QString mySavedDirectory;
    QSignalSpy mySpy {RVLogger::instance(), &RVLogger::newLoggedLine};
};

/// The first argument of every signal that theSpy recorded, as a T.
template <typename T>
QList<T> rvFirstArguments(const QSignalSpy &theSpy)
{
    QList<T> result;
    for (const QList<QVariant> &arguments : theSpy)
        result << arguments.at(0).value<T>();
    return result;
}

/// A PNG of one colour, for fixture pictures.
inline QByteArray rvPng(const QSize &theSize, const QColor &theColor)
{
    QImage image(theSize, QImage::Format_ARGB32);
    image.fill(theColor);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

/// A GUI resource folder in a temporary tree, made the current one while it lives.
class RVGuiResourceFixture
{
public:
    RVGuiResourceFixture()
        : mySaved(RVGUIWidgetsConfig::resource(QString()))
    {
        RVGUIWidgetsConfig::setResourceDir(myTree.path());
    }
    ~RVGuiResourceFixture() { RVGUIWidgetsConfig::setResourceDir(mySaved); }

    QString write(const QString &theRelativePath, const QByteArray &theContent) const
    {
        return myTree.write(theRelativePath, theContent);
    }
    QString path(const QString &theRelativePath = QString()) const { return myTree.path(theRelativePath); }

    /// Writes icons-liste.xml with theEntries inside the root and loads it.
    bool iconList(const QByteArray &theEntries) const
    {
        return RVGUIWidgetsConfig::loadIconList(
            write(QStringLiteral("icons-liste.xml"), "<icons>" + theEntries + "</icons>"));
    }

private:
    RVTestTree myTree;
    QString mySaved;
};

/// Receives what the desktop is asked to open for theSchemes while it lives.
class RVDesktopLinkSink : public QObject
{
    Q_OBJECT

public:
    explicit RVDesktopLinkSink(const QStringList &theSchemes)
        : mySchemes(theSchemes)
    {
        for (const QString &scheme : mySchemes)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~RVDesktopLinkSink() override
    {
        for (const QString &scheme : mySchemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    QStringList opened;

public Q_SLOTS:
    void open(const QUrl &theUrl) { opened << theUrl.toString(); }

private:
    QStringList mySchemes;
};

/// The label that shows a message box's text.
inline QLabel *rvMessageLabel(const QMessageBox *theBox)
{
    return theBox->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
}

/// theLabel's text as the label renders it: markup is rendered only when the label takes it as rich text.
inline bool rvShowsRichText(const QLabel *theLabel)
{
    return theLabel->textFormat() == Qt::RichText ||
        (theLabel->textFormat() == Qt::AutoText && Qt::mightBeRichText(theLabel->text()));
}

/// What the user reads in theLabel.
inline QString rvShownText(const QLabel *theLabel)
{
    if (!rvShowsRichText(theLabel) && theLabel->buddy()) {
        // Plain text of a label with a buddy: "&" marks the shortcut, "&&" shows one.
        QString shown;
        const QString text = theLabel->text();
        for (int i = 0; i < text.size(); ++i) {
            if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
                ++i;
            shown += text.at(i);
        }
        return shown;
    }
    if (!rvShowsRichText(theLabel))
        return theLabel->text();
    QTextDocument document;
    document.setHtml(theLabel->text());
    return document.toPlainText();
}

/// The targets of the links the user can click in theLabel.
inline QStringList rvShownLinks(const QLabel *theLabel)
{
    QStringList links;
    if (!rvShowsRichText(theLabel))
        return links;
    QTextDocument document;
    document.setHtml(theLabel->text());
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isAnchor())
                links << it.fragment().charFormat().anchorHref();
        }
    }
    return links;
}
