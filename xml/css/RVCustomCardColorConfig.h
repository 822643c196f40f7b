#pragma once

#include "core/config/RVXMLConfig.h"
#include "core/geometry/RVColorList.h"
#include "rvxml_export.h"
#include "xml/css/RVCssSheetTitleIdMap.h"

/*
 * The colours a user may give a card area ("customCardColorConfig.xml", or 32 built-in
 * colours without the file), each offered as the sheet title "customColor#rrggbb" of a
 * generated sheet "customColor#rrggbb.css". Built once; a reload changes nothing.
 */
class RVXML_EXPORT RVCustomCardColorConfig : public RVXMLConfig
{
    Q_OBJECT

public:
    static RVCustomCardColorConfig *instance();

    RVColorList colors() const;
    RVCssSheetTitleIdMap cssSheets() const;

    /// The colours of the loaded file: "colors" with its "color" entries.
    RVColorList parseColors() const;
    /// One title per #rrggbb form of the colours.
    RVCssSheetTitleIdMap colorsToCssSheets(const RVColorList &theColors) const;
    static RVColorList defaultColors();

    /// "customColor" followed by the colour's #rrggbb form.
    static QString sheetTitle(const QString &theColorName);
    /// The sheet title followed by ".css".
    static RVCssSheetId sheetId(const QString &theColorName);

private:
    RVCustomCardColorConfig();

    RVColorList myColors;
    RVCssSheetTitleIdMap myCssSheets;
};
