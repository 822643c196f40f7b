#pragma once

#include "rvproductproperties_export.h"

#include <QColor>
#include <QMap>
#include <QString>

/*
 * The colours of product variants named by a German colour word: ten lower-case words,
 * each an opaque colour. Callers lower-case a word before they look it up. Built once,
 * read from any thread.
 */
class RVPRODUCTPROPERTIES_EXPORT RVVariantColors
{
public:
    static const QMap<QString, QColor> &colorMap();
};
