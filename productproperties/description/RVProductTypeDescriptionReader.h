#pragma once

#include "productbase/types/RVProductType.h"
#include "productproperties/description/RVProductTypeDescription.h"
#include "rvproductproperties_export.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStringList>

#include <memory>
#include <utility>

/*
 * Reads a folder of product type descriptions, flat: every file directly in it whose name
 * ends in ".xml" in any case, in the order the folder lists them, each read through
 * RVXMLLoader. A file's product type is the trimmed "name" of its first "product" element;
 * files of no valid type are left out, and of two files of one type the later wins.
 */
class RVPRODUCTPROPERTIES_EXPORT RVProductTypeDescriptionReader
{
public:
    using Descriptions = QHash<RVProductType, RVProductTypeDescription>;

    explicit RVProductTypeDescriptionReader(const QDir &theFolder);
    RVProductTypeDescriptionReader(const RVProductTypeDescriptionReader &) = default;
    RVProductTypeDescriptionReader &operator=(const RVProductTypeDescriptionReader &) = default;
    virtual ~RVProductTypeDescriptionReader();

    QStringList fileFilter() const;
    /// The product type and description of one file; type 0 and no description when the
    /// file cannot be read.
    std::pair<RVProductType, std::unique_ptr<RVProductTypeDescription>> readFile(const QFileInfo &theFile) const;
    Descriptions readDir() const;

    /// How many files the readers of this process have read, for tests that check that a
    /// folder is read once.
    static quint64 filesRead();

private:
    QDir myFolder;
};
