#pragma once

#include "enums/RVFotoCacheSize.h"
#include "foto/cache/RVFotoAccess.h"
#include "foto/cache/RVFotoCacheKey.h"
#include "foto/cache/RVFotoCacheManager.h"
#include "foto/model/RVFoto.h"
#include "foto/relationships/RVFotoParentChildRelationshipRegistry.h"
#include "imageloader/metadata/RVExiv2Wrapper.h"
#include "testsupport/RVGuiTestHelpers.h"
#include "testsupport/RVTestEnvironment.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>

#include <gtest/gtest.h>

/// Photos in a tree of their own for the list models and views.
class RVFotoViewsFixture : public ::testing::Test
{
protected:
    void TearDown() override
    {
        waitForLoads();
        RVFotoParentChildRelationshipRegistry::instance()->removeAll();
    }

    static RVFoto fotoAt(const QString &thePath)
    {
        return RVFoto(RVMediaDescriptor(QFileInfo(thePath), RVVideoFrameDescriptor(), 0));
    }

    /// A generated picture at theRelativePath (PNG or JPEG by its suffix).
    RVFoto picture(const QString &theRelativePath, const QSize &theSize = QSize(40, 30),
                   const QColor &theColor = Qt::darkCyan) const
    {
        const QString path = myTree.path(theRelativePath);
        QImage image(theSize, QImage::Format_RGB32);
        image.fill(theColor);
        QDir().mkpath(QFileInfo(path).absolutePath());
        EXPECT_TRUE(image.save(path)) << path.toStdString();
        return fotoAt(path);
    }

    /// A copy of a real camera photo with the given capture time and rating.
    RVFoto camera(const QString &theName, const QDateTime &theTaken, int theRating,
                  const QString &thePhoto = QStringLiteral("Canon_40D.jpg")) const
    {
        const QString path = myTree.copyPhoto(thePhoto, theName);
        RVExiv2Wrapper wrapper {QFileInfo(path)};
        wrapper.setExifDateTime("Exif.Photo.DateTimeOriginal", theTaken);
        wrapper.setXmpInt("Xmp.xmp.Rating", theRating);
        EXPECT_TRUE(wrapper.writeIntoExiv2(QFileInfo(path)));
        return fotoAt(path);
    }

    /// Asked of the cache itself: a request would schedule a load that may file the
    /// thumbnail before the answer.
    static bool isCached(const RVFoto &theFoto)
    {
        return !RVFotoAccess::fotoCacheManager()
                    ->fotoCacheDrawableMonitor()
                    ->getObject(RVFotoCacheKey(theFoto, FOTO_CACHE_SIZE_THUMB))
                    .isNull();
    }

    /// Loads the thumbnail now, so that the caches hold it.
    static void loadThumbnail(const RVFoto &theFoto)
    {
        RVFotoAccess::drawable(theFoto, FOTO_CACHE_SIZE_THUMB, RVBackgroundJobPriorityImmediate);
    }

    /// Until the drawable cache has filed every pending load and its announcements arrived.
    static void waitForLoads()
    {
        QElapsedTimer timer;
        timer.start();
        while (RVFotoAccess::fotoCacheManager()->fotoCacheDrawableMonitor()->pendingLoads() > 0 &&
               timer.elapsed() < 120000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::processEvents();
    }

    RVTestTree myTree;
};
