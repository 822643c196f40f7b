#pragma once

#include "core/config/RVXMLLoader.h"

#include <QDomDocument>
#include <QString>

#include <gtest/gtest.h>

/// theXml read as description files are, through the loader; fails the test when it is malformed.
inline QDomDocument parseFixture(const QString &theXml)
{
    QDomDocument document;
    EXPECT_TRUE(RVXMLLoader::parse(theXml, QStringLiteral("fixture"), &document)) << theXml.toStdString();
    return document;
}
