#pragma once

#include <QtGlobal>

/// Whether a template's image covers one page or a double page.
enum RVTemplateImageSize : qint32 { TEMPLATE_IMAGE_SINGLE_PAGE = 0, TEMPLATE_IMAGE_DOUBLE_PAGE = 1 };
