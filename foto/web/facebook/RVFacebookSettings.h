#pragma once

#include <QString>

/// Reads the Facebook source's settings (group "facebook") at run time.
class RVFacebookSettings
{
public:
    static QString value(const QString &theKey, const QString &theDefault);
};
