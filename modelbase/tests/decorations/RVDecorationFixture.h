#pragma once

#include "modelbase/decorations/RVDecorationRegistry.h"
#include "testsupport/RVDesignContentFixture.h"

#include <QDataStream>
#include <QDir>
#include <QDomDocument>
#include <QImage>
#include <QRandomGenerator>
#include <QStringList>

#include <list>
#include <memory>

/// Small SVGs the decoration tests draw, 100 × 50 each.
namespace RVDecorationSvgs {
/// Black left half, white right half.
const QByteArray MASK = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50" viewBox="0 0 100 50">
<rect x="0" y="0" width="50" height="50" fill="#000000"/><rect x="50" y="0" width="50" height="50" fill="#ffffff"/>
</svg>)";
/// A red border, 8 units wide, around an empty middle.
const QByteArray FRAME = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50" viewBox="0 0 100 50">
<rect x="0" y="0" width="100" height="50" fill="none" stroke="#ff0000" stroke-width="8"/></svg>)";
} // namespace RVDecorationSvgs

/// Drag data of the decorations' form: a data stream of the strings.
inline QByteArray dragData(const QStringList &theStrings)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    for (const QString &text : theStrings)
        stream << text;
    return bytes;
}

/// The kinds of broken drag data the fuzz tests feed, by round: random bytes; the strings
/// of theName twice, cut short; a length claiming far more than is there; an odd byte
/// count in front of theName.
enum class RVDragFuzz { RandomBytes, Truncated, HugeLength, OddCount };

inline RVDragFuzz dragFuzzKind(int theRound)
{
    return RVDragFuzz(theRound % 4);
}

inline QByteArray fuzzedDragData(QRandomGenerator *theRandom, int theRound, const QString &theName)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    switch (dragFuzzKind(theRound)) {
    case RVDragFuzz::RandomBytes:
        bytes.resize(int(theRandom->bounded(4096)));
        for (char &byte : bytes)
            byte = char(theRandom->bounded(256));
        break;
    case RVDragFuzz::Truncated:
        bytes = dragData({theName, theName});
        bytes.truncate(int(theRandom->bounded(bytes.size())));
        break;
    case RVDragFuzz::HugeLength:
        stream << quint32(0x7ffffffe - 2 * theRandom->bounded(1000)) << quint16(65);
        break;
    case RVDragFuzz::OddCount:
        stream << quint32(2 * theRandom->bounded(100) + 1);
        bytes += QByteArray(int(theRandom->bounded(300)), 'a') + dragData({theName});
        break;
    }
    return bytes;
}

/*
 * A design-content root whose "decorations" folder the tests fill with SVGs and
 * decoration files, and registries read from it (not the singleton, unless a test asks).
 */
class RVDecorationFixture : public RVDesignContentFixture
{
protected:
    /// Writes below "decorations/"; returns the absolute path.
    QString writeDecorations(const QString &theRelativePath, const QByteArray &theContent) const
    {
        return writeContent(QStringLiteral("decorations/") + theRelativePath, theContent);
    }

    QString decorationsPath(const QString &theRelativePath = QString()) const
    {
        return contentPath(QStringLiteral("decorations/") + theRelativePath);
    }

    /// A registry over the fixture folders, every file read.
    static std::unique_ptr<RVDecorationRegistry> readRegistry()
    {
        RVDirectoryConfig::instance()->invalidateTavelloDirCache();
        auto registry = std::make_unique<RVDecorationRegistry>();
        registry->init();
        return registry;
    }

    /// The first element of the text that has the name (the root itself or a child of
    /// it); its document lives as long as the test.
    QDomElement element(const QString &theXml, const QString &theName)
    {
        myDocuments.emplace_back();
        myDocuments.back().setContent(theXml);
        const QDomElement root = myDocuments.back().documentElement();
        return root.tagName() == theName ? root : root.firstChildElement(theName);
    }

    /// Keeps the picture for a look when RV_TEST_PNG_DIR names a folder.
    static void keep(const QImage &theImage, const QString &theName)
    {
        if (qEnvironmentVariableIsSet("RV_TEST_PNG_DIR"))
            theImage.save(QDir(qEnvironmentVariable("RV_TEST_PNG_DIR")).filePath(theName + QStringLiteral(".png")));
    }

private:
    std::list<QDomDocument> myDocuments;
};
