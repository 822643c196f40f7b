#pragma once

#include "apm/prices/RVOrderSource.h"
#include "core/config/RVXMLConfig.h"
#include "rvapm_export.h"

#include <QStringList>

/// "appearance.xml": the order source an edition starts with.
class RVAPM_EXPORT RVAPMConfig : public RVXMLConfig
{
    Q_OBJECT

public:
    static RVAPMConfig *instance();

    /// The attributes inputSource and deliveryType of the element defaultOrderSource, -1 each
    /// when missing or empty.
    RVOrderSource defaultOrderSource() const;
    /// The discount model letters, upper case, each once.
    QStringList supportedDiscountTypes() const;

private:
    RVAPMConfig();
};
