#pragma once

#include "imageloader/formats/RVMediaFormat.h"
#include "rvimageloader_export.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

/// True when theFirst is preferred to theSecond as a target format (lower priority).
RVIMAGELOADER_EXPORT bool compareImageFileFormat(const RVMediaFormat &theFirst, const RVMediaFormat &theSecond);

/*
 * An ordered list of formats, each at most once, with the filters and extension lists that
 * file dialogs and folder listings take. The converting constructors keep the first
 * occurrence of each format in input order; a text that names no format becomes format 0.
 */
class RVIMAGELOADER_EXPORT RVMediaFormatList : public QList<RVMediaFormat>
{
public:
    RVMediaFormatList();
    RVMediaFormatList(const RVMediaFormatList &theOther);
    explicit RVMediaFormatList(const QList<QByteArray> &theNames);
    explicit RVMediaFormatList(const QList<RVMediaFormat> &theFormats);
    explicit RVMediaFormatList(const QStringList &theNames);
    RVMediaFormatList &operator=(const RVMediaFormatList &theOther);
    virtual ~RVMediaFormatList();

    /// Appends unless an equal format is already in the list.
    void insertOnlyOnce(const RVMediaFormat &theFormat);

    /// Orders by priority (png, jpg, svg, then the rest in their order), then moves
    /// theFirst to the front when the list holds it.
    void sort(const RVMediaFormat &theFirst);

    /// Every extension of every format, each in lower and then in upper case
    /// ("jpg", "JPG", "jpeg", "JPEG"), once, in list and table order.
    QStringList fileExtensions() const;
    /// The filters of every format ("*.JPG"), once each, in list and table order.
    QStringList fileExtensionFilters() const;
};
