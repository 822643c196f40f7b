#pragma once

#include "rvguiwidgets_export.h"

#include <QColor>
#include <QDomElement>
#include <QFileInfo>
#include <QString>

/// One entry of the skin list: its number, button colour, default mark and style sheet file.
class RVGUIWIDGETS_EXPORT RVCSSSkin
{
public:
    RVCSSSkin() = default;
    /// Reads "id", "buttonColor", "default" and "filename" (a file of "css/" in the GUI resource folder).
    explicit RVCSSSkin(const QDomElement &theSkinElement);

    int id() const { return myId; }
    QColor buttonColor() const { return myButtonColor; }
    bool isDefault() const { return myIsDefault; }
    /// The style sheet file exists and is not empty, tested afresh on every call.
    bool isValid() const;
    /// The whole style sheet; empty when the file cannot be opened.
    QString styleSheets() const;

private:
    int myId = 0;
    QColor myButtonColor = QColor(Qt::transparent);
    bool myIsDefault = false;
    QFileInfo myFile;
};
