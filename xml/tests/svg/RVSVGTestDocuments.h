#pragma once

#include <QDomDocument>
#include <QString>

#include <gtest/gtest.h>

namespace RVSVGTestDocuments {

/// The document of an XML text (without namespace processing, as designs are read); the
/// calling test fails when the text does not parse.
inline QDomDocument parse(const QString &theXml)
{
    QDomDocument document;
    EXPECT_TRUE(document.setContent(theXml)) << theXml.toStdString();
    return document;
}

} // namespace RVSVGTestDocuments
