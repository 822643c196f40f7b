#pragma once

#include "templates/tests/RVFixtureResources.h"
#include "templates/tests/areas/RVAreaElements.h"
#include "testsupport/RVDesignContentFixture.h"

#include <QUrl>

/*
 * A design content with one SVG motif, the shared calendar schemas of RVFixtureResources.h
 * ("Rot", "Blau" and "Monat"), and a real photo that is named but never loaded.
 */
class RVAreaKindsFixture : public RVDesignContentFixture
{
protected:
    static constexpr const char *ourMotif = "categories/motive/stern.svg";

    void SetUp() override
    {
        RVDesignContentFixture::SetUp();
        RVFixtureResources::write(myTree);
        writeContent(
            QString::fromLatin1(ourMotif),
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="5" height="5"/></svg>)");
        myPhoto = RVTestEnvironment::photoPath(QStringLiteral("Canon_40D.jpg"));
    }

    /// The area elements of theXml's root, read with the root's "width" and "height".
    std::vector<std::unique_ptr<RVTemplateAreaDefinition>> readAll(const QString &theXml)
    {
        QDomDocument document;
        EXPECT_TRUE(document.setContent(theXml)) << theXml.toStdString();
        const QDomElement root = document.documentElement();
        const QSizeF size(root.attribute(QStringLiteral("width")).toDouble(),
                          root.attribute(QStringLiteral("height")).toDouble());
        std::vector<std::unique_ptr<RVTemplateAreaDefinition>> areas;
        for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            areas.push_back(RVAreaElements::read(e, size));
        return areas;
    }

    QString photoUrl() const { return QUrl::fromLocalFile(myPhoto).toString(); }
    /// theText with the photo's URL put for "$PHOTO".
    QString withPhoto(QString theText) const { return theText.replace(QStringLiteral("$PHOTO"), photoUrl()); }

    QString myPhoto;
};
