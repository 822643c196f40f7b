#pragma once

#include "enums/RVDlpType.h"
#include "productbase/types/RVProductGroup.h"
#include "productbase/types/RVProductType.h"
#include "rvstartscreen_export.h"

#include <QWidget>

class QComboBox;

/*
 * The simple start page: a designable product and a theme to start with "Go!", and five
 * buttons that go straight to ordering photo prints. The lists are filled once.
 */
class RVSTARTSCREEN_EXPORT RVStartScreenEasy : public QWidget
{
    Q_OBJECT

public:
    explicit RVStartScreenEasy(QWidget *theParent);

    /// The product text before its first " - ": the order text type of a listed product.
    QString product() const;
    QString theme() const;

Q_SIGNALS:
    void pleaseGotoTavelloMode(RVProductType theType, QString theTheme, bool theUseAssistent,
                               RVDlpType theDownloadType);
    void pleaseGotoFotoMode(RVProductGroup theProductGroup);

public Q_SLOTS:
    void goPressed();
    void startStandardFoto();
    void startPremiumFoto();
    void startPoster();
    void startProfessionalFoto();
    void startQKBDirectPrint();

private:
    void createProductEdit();
    void createThemeEdit();

    QComboBox *myProductEdit = nullptr;
    QComboBox *myThemeEdit = nullptr;
};
