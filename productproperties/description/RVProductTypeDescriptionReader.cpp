#include "productproperties/description/RVProductTypeDescriptionReader.h"

#include "core/config/RVXMLLoader.h"
#include "productproperties/log/RVProductPropertiesLog.h"
#include "xml/dom/RVXMLParser.h"

#include <atomic>

namespace {

constexpr int EXPECTED_PRODUCT_TYPES = 1000;

std::atomic<quint64> ourFilesRead {0};

} // namespace

RVProductTypeDescriptionReader::RVProductTypeDescriptionReader(const QDir &theFolder)
    : myFolder(theFolder)
{
}

RVProductTypeDescriptionReader::~RVProductTypeDescriptionReader() = default;

QStringList RVProductTypeDescriptionReader::fileFilter() const
{
    return QStringList {QStringLiteral("*.xml")};
}

std::pair<RVProductType, std::unique_ptr<RVProductTypeDescription>>
RVProductTypeDescriptionReader::readFile(const QFileInfo &theFile) const
{
    ++ourFilesRead;
    const QDomElement root = RVXMLLoader::loadDocumentElement(theFile);
    if (root.isNull()) {
        qCWarning(rvProductPropertiesLog)
            << "RVProductTypeDescriptionReader::readFile could not open" << theFile.absoluteFilePath();
        return {RVProductType(PRODUCT_TYPE_UNKNOWN), nullptr};
    }
    const QDomElement product = root.firstChildElement(QStringLiteral("product"));
    RVProductType type(RVXMLParser::attribute(product, QStringLiteral("name"), QString()));
    return {type, std::make_unique<RVProductTypeDescription>(product)};
}

RVProductTypeDescriptionReader::Descriptions RVProductTypeDescriptionReader::readDir() const
{
    Descriptions descriptions;
    descriptions.reserve(EXPECTED_PRODUCT_TYPES);
    // QDir matches name filters without regard to case unless told otherwise.
    const QFileInfoList files = myFolder.entryInfoList(fileFilter(), QDir::Files, QDir::Unsorted);
    for (const QFileInfo &file : files) {
        auto read = readFile(file);
        if (!read.first.isValid())
            continue;
        // The later file's type becomes the key too: gifts equal but for case keep its name.
        descriptions.remove(read.first);
        descriptions.insert(read.first, *read.second);
    }
    return descriptions;
}

quint64 RVProductTypeDescriptionReader::filesRead()
{
    return ourFilesRead.load();
}
