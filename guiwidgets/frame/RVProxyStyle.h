#pragma once

#include "rvguiwidgets_export.h"

#include <QProxyStyle>

/// Small icons are 24 pixels everywhere except in tree views. Owns its base style (baseStyle()).
class RVGUIWIDGETS_EXPORT RVProxyStyle : public QProxyStyle
{
    Q_OBJECT

public:
    explicit RVProxyStyle(QStyle *theBase);
    ~RVProxyStyle() override;

    int pixelMetric(PixelMetric theMetric, const QStyleOption *theOption = nullptr,
                    const QWidget *theWidget = nullptr) const override;
    void drawControl(ControlElement theElement, const QStyleOption *theOption, QPainter *thePainter,
                     const QWidget *theWidget = nullptr) const override;
};
