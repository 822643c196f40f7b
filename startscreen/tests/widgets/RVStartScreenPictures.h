/*
 * Gives widget tests a resource folder of their own and fills it with generated pictures, so they
 * depend on no installed file. The constructor creates the folder and then redirects the resource
 * path to it; the writers return absolute paths, and the static helpers only build images or
 * bytes. Check isValid before relying on any of it.
 */
#pragma once

#include "testsupport/RVGuiTestHelpers.h"
#include "testsupport/RVResourceOverride.h"
#include "testsupport/RVTestEnvironment.h"

#include <QBuffer>
#include <QColor>
#include <QImage>

/*
 * A temporary resource folder made the current one while it lives, with generated
 * pictures below "startscreen/" (or anywhere in the tree).
 */
class RVStartScreenPictures
{
public:
    RVStartScreenPictures()
    {
        // Writing an empty file creates the folder chain first, so the override has an existing
        // folder to point at.
        myTree.write(QStringLiteral("resources/startscreen/.keep"), QByteArray());
        myPointed = myOverride.point(myTree.path(QStringLiteral("resources")));
    }

    bool isValid() const { return myTree.isValid() && myPointed; }
    const RVTestTree &tree() const { return myTree; }
    QString resources() const { return myTree.path(QStringLiteral("resources")); }

    /// A one-colour PNG at resources/startscreen/theName; its absolute path.
    QString png(const QString &theName, const QSize &theSize, const QColor &theColor) const
    {
        return write(theName, rvPng(theSize, theColor));
    }
    QString write(const QString &theName, const QByteArray &theContent) const
    {
        return myTree.write(QStringLiteral("resources/startscreen/") + theName, theContent);
    }

    static QByteArray encoded(const QImage &theImage, const char *theFormat)
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        theImage.save(&buffer, theFormat);
        return bytes;
    }
    static QImage filled(const QSize &theSize, const QColor &theColor)
    {
        QImage image(theSize, QImage::Format_ARGB32);
        image.fill(theColor);
        return image;
    }

private:
    RVTestTree myTree;
    // Declared after the tree, so the override is destroyed before the folder's owner.
    RVResourceOverride myOverride;
    bool myPointed = false;
};
