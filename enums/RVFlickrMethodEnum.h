#pragma once

#include "enums/EnumHelper.h"

/*
 * The Flickr API methods in use. Their keys are sent as the request's "method" query
 * value, so they keep their case and are looked up exactly (decodeExactFlickrMethodEnum).
 */
enum RVFlickrMethodEnum : qint32 {
    FLICKR_METHOD_NONE = 0,
    FLICKR_AUTH_GET_FROB = 1,
    FLICKR_WEB_URL = 2,
    FLICKR_AUTH_GET_TOKEN = 4,
    FLICKR_AUTH_CHECK_TOKEN = 8,
    FLICKR_PHOTOSETS_GET_LIST = 16,
    FLICKR_PHOTOSETS_GET_PHOTOS = 32,
    FLICKR_PHOTOS_SEARCH = 64
};

// clang-format off
RV_ENUM_TABLE(FlickrMethodEnum, EnumHelper::KeepCase, "-", 0,
              {"-", 0}, {"flickr.auth.getFrob", 1}, {"flickr.web.url", 2}, {"flickr.auth.getToken", 4},
              {"flickr.photosets.getList", 16}, {"flickr.auth.checkToken", 8}, {"flickr.photosets.getPhotos", 32},
              {"flickr.photos.search", 64})
// clang-format on
