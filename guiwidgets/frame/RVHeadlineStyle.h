#pragma once

#include "guiwidgets/frame/RVHeadlineItem.h"
#include "rvguiwidgets_export.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

/// The look of a header bar, as the value its style reports.
enum RVHeadlineStyleEnum : qint32 {
    HEADLINE_STYLE_TOPBAR = 1,
    HEADLINE_STYLE_DIALOG_CUSTOM = 2,
    HEADLINE_STYLE_DIALOG_RUMA = 4,
    HEADLINE_STYLE_STATUSBAR_CUSTOM = 8,
    HEADLINE_STYLE_STATUSBAR_RUMA = 16
};

/*
 * Maps the items of a header bar to icon ids of the GUI resource folder. Each subclass is
 * one look (top bar, dialogs, status bars); an item a style does not show gives the empty
 * id, and with it null pictures.
 */
class RVGUIWIDGETS_EXPORT RVHeadlineStyle
{
public:
    explicit RVHeadlineStyle(RVHeadlineStyleEnum theValue);
    virtual ~RVHeadlineStyle();

    virtual QString resourceName(const RVHeadlineItem &theItem) const = 0;

    RVHeadlineStyleEnum value() const { return myValue; }
    /// Variant "a" of the item's picture.
    QImage image(const RVHeadlineItem &theItem) const;
    /// Variant "a" of the item's picture.
    QPixmap pixmap(const RVHeadlineItem &theItem) const;
    /// The item's icon with all its variants.
    QIcon icon(const RVHeadlineItem &theItem) const;

protected:
    /// The icon id of theItem in the shared table of the five looks.
    static QString tableResourceName(RVHeadlineStyleEnum theStyle, const RVHeadlineItem &theItem);

private:
    RVHeadlineStyleEnum myValue;
};
