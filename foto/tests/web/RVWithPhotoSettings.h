#pragma once

#include "foto/config/RVConfigFoto.h"

#include <QSettings>

/// theWork(settings) inside a settings session of the photo configuration.
template <typename Work>
void rvWithPhotoSettings(Work theWork)
{
    RVConfigFoto *config = RVConfigFoto::instance();
    config->startSettings();
    theWork(config->settings());
    config->endSettings();
}
