#pragma once

#include "../../core/tests/RVLogCapture.h"
#include "RVGUIWidgetsConfig.h"
#include "RVTestEnvironment.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QtGlobal>

/// The number of captured log texts that contain thePart.
inline int rvLogCount(const QString &thePart)
{
    return RVLogCapture::lines().filter(thePart).size();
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
