#pragma once

#include "RVConfigBasic.h"
#include "RVGUIWidgetsConfig.h"
#include "RVLogger.h"
#include "RVTestEnvironment.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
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
