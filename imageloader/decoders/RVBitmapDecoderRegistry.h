#pragma once

#include "imageloader/decoders/RVBitmapDecoder.h"
#include "imageloader/formats/RVMediaFormatList.h"
#include "rvimageloader_export.h"

#include <QList>
#include <QMap>

#include <memory>
#include <mutex>
#include <vector>

/*
 * Which still-image decoders read and write each format, in the order Qt, SVG, Anaglyph.
 * Creates and owns those three decoders; built whole on first use and never changed, so
 * any thread may ask. The supported and writable lists are frozen at their first request.
 * The WebP decoder is not registered: WebP files go to Qt's plug-in.
 */
class RVIMAGELOADER_EXPORT RVBitmapDecoderRegistry
{
public:
    static RVBitmapDecoderRegistry *instance();

    /// The decoders of exactly that format value, in registration order; may be empty.
    QList<RVBitmapDecoder *> listOfDecoders(const RVMediaFormat &theFormat) const;
    QList<RVBitmapDecoder *> listOfEncoders(const RVMediaFormat &theFormat) const;
    /// The first of listOfDecoders(); null, with the warning "Kein BitmapDecoder für
    /// Format" and the format's first extension, when there is none.
    RVBitmapDecoder *primaryDecoder(const RVMediaFormat &theFormat) const;
    /// The first of listOfEncoders(); null, with "Kein BitmapEncoder für Format", when
    /// there is none.
    RVBitmapDecoder *primaryEncoder(const RVMediaFormat &theFormat) const;

    /// The formats with at least one decoder, in format order.
    RVMediaFormatList supportedImageFileFormats() const;
    /// The formats with at least one encoder, in format order.
    RVMediaFormatList writableImageFileFormats() const;

private:
    RVBitmapDecoderRegistry();
    void init();

    std::vector<std::unique_ptr<RVBitmapDecoder>> myOwnedDecoders;
    QMap<RVMediaFormat, QList<RVBitmapDecoder *>> myDecoders;
    QMap<RVMediaFormat, QList<RVBitmapDecoder *>> myEncoders;
    mutable std::once_flag mySupportedOnce;
    mutable std::once_flag myWritableOnce;
    mutable RVMediaFormatList mySupported;
    mutable RVMediaFormatList myWritable;
};
