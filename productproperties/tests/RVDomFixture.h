#pragma once

#include "core/config/RVXMLLoader.h"

#include <QDomDocument>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

/// theXml read as description files are, through the loader; fails the test when it is malformed.
inline QDomDocument parseFixture(const QString &theXml)
{
    QDomDocument document;
    EXPECT_TRUE(RVXMLLoader::parse(theXml, QStringLiteral("fixture"), &document)) << theXml.toStdString();
    return document;
}

/// theRoot and every element below it, breadth first: the places a fuzz round may mutate.
inline QList<QDomElement> allElements(const QDomElement &theRoot)
{
    QList<QDomElement> elements {theRoot};
    for (int i = 0; i < elements.size(); ++i) {
        for (QDomElement child = elements.at(i).firstChildElement(); !child.isNull();
             child = child.nextSiblingElement())
            elements.append(child);
    }
    return elements;
}
