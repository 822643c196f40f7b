#pragma once

#include "enums/RVDlpType.h"
#include "productbase/types/RVProductGroup.h"
#include "productbase/types/RVProductType.h"
#include "startscreen/actions/RVStartScreenAction.h"

#include <QString>

/*
 * Starts a product: photo prints go to the photo mode, everything else to the design mode
 * (with a frame when the tile names one). Several products under one button are offered in
 * the product choice dialog.
 */
class RVSTARTSCREEN_EXPORT RVStartScreenActionCreate : public RVStartScreenAction
{
    Q_OBJECT

public:
    RVStartScreenActionCreate(const QString &theProducts, const QString &theTheme, bool theUseAssistent,
                              const QString &theFrame, RVDlpType theDownloadType);

    bool canExecute() const override;
    void execute() override;

    /// The okay part of the comma list, the one the user picks when several are, or empty.
    QString selectProductFromGroup(const QString &theProducts) const;

Q_SIGNALS:
    void pleaseGotoTavelloMode(RVProductType theType, QString theTheme, bool theUseAsisstent,
                               RVDlpType theDownloadType);
    void pleaseGotoTavelloModeWithFrame(RVProductType theType, QString theTheme, QString theFrame, bool theUseAsisstent,
                                        RVDlpType theDownloadType);
    void pleaseGotoFotoMode(RVProductGroup theProductGroup);

private:
    const QString myProducts;
    const QString myTheme;
    const bool myUseAssistent;
    const QString myFrame;
    const RVDlpType myDownloadType;
};
