#include "guiwidgets/frame/RVHeadlineStyle.h"

#include "guiwidgets/frame/RVGUIWidgetsConfig.h"

#include <QHash>

namespace {

// Columns: top bar, dialog custom, dialog RuMa, status bar custom, status bar RuMa.
struct StyleRow
{
    qint32 items[2];
    const char *names[5];
};

const StyleRow TABLE[] = {
    {{1, -1}, {"But_Main_Start_01", "But_MainDia_Start_01", "But_FbDia_Start_01", "", ""}},
    {{2, -1}, {"But_Main_File_01", "But_MainDia_File_01", "But_FbDia_File_01", "", ""}},
    {{4, -1}, {"But_Main_Wk_01", "But_MainDia_Wk_01", "But_FbDia_Wk_01", "", ""}},
    {{8, -1}, {"But_Main_Prices_01", "But_MainDia_Prices_01", "But_FbDia_Prices_01", "", ""}},
    {{16, -1}, {"But_Main_Option_01", "But_MainDia_Edit_01", "But_FbDia_Edit_01", "", ""}},
    {{32, -1}, {"But_Main_Help_01", "But_MainDia_Help_01", "But_FbDia_Help_01", "", ""}},
    {{128, -1}, {"Logo_Main_Right_Norm_01", "", "", "", ""}},
    {{256, -1}, {"Logo_Main_Left_Prog_01", "", "", "", ""}},
    {{512, 2048},
     {"Frame_Main_OLi_01", "Frame_MainDia_OLi_01", "Frame_FbDia_OLi_01", "Frame_MtabMainDia_OLi_01",
      "Frame_MtabFbDia_OLi_01"}},
    {{4096, -1},
     {"Frame_Main_OMi_01", "Frame_MainDia_OMi_01", "Frame_FbDia_OMi_01", "Frame_MtabMainDia_OMi_01",
      "Frame_MtabFbDia_OMi_01"}},
    {{1024, 8192},
     {"Frame_Main_ORe_01", "Frame_MainDia_ORe_01", "Frame_FbDia_ORe_01", "Frame_MtabMainDia_ORe_01",
      "Frame_MtabFbDia_ORe_01"}},
    {{16384, -1}, {"", "Txt_Title_Map_01", "Txt_Title_Map_01", "", ""}},
    {{65536, -1}, {"", "", "Logo_MainDia_FbAssi_01", "", ""}},
    {{131072, -1}, {"", "Logo_MainDia_diaAutoLay", "", "", ""}},
};

int column(RVHeadlineStyleEnum theStyle)
{
    switch (theStyle) {
    case HEADLINE_STYLE_TOPBAR:
        return 0;
    case HEADLINE_STYLE_DIALOG_CUSTOM:
        return 1;
    case HEADLINE_STYLE_DIALOG_RUMA:
        return 2;
    case HEADLINE_STYLE_STATUSBAR_CUSTOM:
        return 3;
    case HEADLINE_STYLE_STATUSBAR_RUMA:
        return 4;
    }
    return -1;
}

} // namespace

RVHeadlineStyle::RVHeadlineStyle(RVHeadlineStyleEnum theValue)
    : myValue(theValue)
{
}

RVHeadlineStyle::~RVHeadlineStyle() = default;

QString RVHeadlineStyle::tableResourceName(RVHeadlineStyleEnum theStyle, const RVHeadlineItem &theItem)
{
    const int col = column(theStyle);
    if (col < 0)
        return QString();
    for (const StyleRow &row : TABLE) {
        if (row.items[0] == theItem.value() || row.items[1] == theItem.value())
            return QString::fromLatin1(row.names[col]);
    }
    return QString();
}

QImage RVHeadlineStyle::image(const RVHeadlineItem &theItem) const
{
    return RVGUIWidgetsConfig::loadImageById(resourceName(theItem), 'a');
}

QPixmap RVHeadlineStyle::pixmap(const RVHeadlineItem &theItem) const
{
    return RVGUIWidgetsConfig::loadPixmapById(resourceName(theItem), 'a');
}

QIcon RVHeadlineStyle::icon(const RVHeadlineItem &theItem) const
{
    return RVGUIWidgetsConfig::loadIconById(resourceName(theItem));
}
