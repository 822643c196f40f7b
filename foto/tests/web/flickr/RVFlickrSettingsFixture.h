#pragma once

#include "foto/tests/web/RVWithPhotoSettings.h"

#include <QSettings>
#include <QString>

#include <gtest/gtest.h>

/// The Flickr tests' application credentials, written into the photo settings before each
/// test; the stored login and the application group are removed after it.
class RVFlickrSettingsFixture : public ::testing::Test
{
protected:
    static const QString &key()
    {
        static const QString theKey = QStringLiteral("0123456789abcdef0123456789abcdef");
        return theKey;
    }
    static const QString &secret()
    {
        static const QString theSecret = QStringLiteral("fedcba9876543210");
        return theSecret;
    }

    void SetUp() override
    {
        rvWithPhotoSettings([](QSettings *theSettings) {
            theSettings->remove(QStringLiteral("flickrService2"));
            theSettings->setValue(QStringLiteral("flickrApplication/credentialKey"), key());
            theSettings->setValue(QStringLiteral("flickrApplication/credentialSecret"), secret());
        });
    }

    void TearDown() override
    {
        rvWithPhotoSettings([](QSettings *theSettings) {
            theSettings->remove(QStringLiteral("flickrService2"));
            theSettings->remove(QStringLiteral("flickrApplication"));
        });
    }
};
