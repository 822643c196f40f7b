#pragma once

#include "core/config/RVConfig.h"
#include "rvguiwidgets_export.h"

#include <QHash>
#include <QMap>
#include <QSize>

class QWidget;

/// A dialog's feedback-box answer, as stored: 0 no answer, 1 yes, 2 no.
enum RVFeedback : qint32 { FEEDBACK_NONE = 0, FEEDBACK_YES = 1, FEEDBACK_NO = 2 };

/*
 * The user's settings of the GUI library in the shared settings store: icon size
 * percentages of the panes and add-ons, tip of the day, video information window,
 * animated windows, the chosen skin, the main window's geometry and the answers given in
 * dialogs' feedback boxes. The icon sizes and the skin are saved at once; the switches
 * and the feedback reach the store with the next saveSettings(). GUI thread only.
 */
class RVGUIWIDGETS_EXPORT RVConfigGUI : public RVConfig
{
    Q_OBJECT

public:
    static RVConfigGUI *instance();

    void loadSettings();
    void saveSettings();

    int userIconSizePercentLeft() const { return myIconSizePercentLeft; }
    int userIconSizePercentRight() const { return myIconSizePercentRight; }
    int userIconSizePercentWizardLeft() const { return myIconSizePercentWizardLeft; }
    int userIconSizePercentWizardRight() const { return myIconSizePercentWizardRight; }
    /// The add-on type's percentage; 100 when none is stored.
    int userIconSizePercent(int theAddOnType) const;

    bool showTipOfTheDay() const { return myShowTipOfTheDay; }
    void setShowTipOfTheDay(bool theShow);
    bool showInfoWindowVideoDialog() const { return myShowInfoWindowVideoDialog; }
    void setShowInfoWindowVideoDialog(bool theShow);
    bool animatedWindows() const { return myAnimatedWindows; }
    void setAnimatedWindows(bool theAnimated);

    int currentSkin() const { return myCurrentSkin; }
    /// Saves "SkinId" at once, also when unchanged.
    void setCurrentSkin(int theSkinId);

    /// The answer stored for a dialog's most-derived class name; none when absent.
    RVFeedback feedback(const QString &theDialogClassName) const;
    void setUserFeedback(const QString &theDialogClassName, RVFeedback theFeedback);
    QString serializeFeedback() const;
    /// "Name=1,Other=2": parts without exactly one "=" are skipped; a non-number reads 0.
    void deserializeFeedback(const QString &theText);

    /// Applies the stored geometry (maximised by default) and shows the window; returns true.
    bool readWindow(QWidget *theWidget);
    void writeWindow(QWidget *theWidget);

    static int defaultIconSizeLeft() { return 70; }
    static QSize defaultIconSizeRight() { return QSize(200, 200); }
    static int defaultIconSizeWizardLeft() { return 70; }
    static int defaultIconSizeWizardRight() { return 200; }

    static const char *const ICON_SIZE_LEFT_KEY;
    static const char *const ICON_SIZE_RIGHT_KEY;
    static const char *const ICON_SIZE_WIZARD_LEFT_KEY;
    static const char *const ICON_SIZE_WIZARD_RIGHT_KEY;
    static const char *const ICON_SIZE_ADDON_KEY;
    static const char *const SHOW_TIP_OF_THE_DAY_KEY;
    static const char *const SHOW_INFO_WINDOW_VIDEO_DIALOG;
    static const char *const ANIMATED_WINDOWS_KEY;
    static const char *const SKIN_ID_KEY;
    static const char *const USER_FEEDBACK;
    static const char *const MAIN_WINDOW_SIZE_KEY;
    static const char *const MAIN_WINDOW_POS_KEY;
    static const char *const MAIN_WINDOW_MAXIMIZED_KEY;

public Q_SLOTS:
    void setUserIconSizePercentLeft(int thePercent);
    void setUserIconSizePercentRight(int thePercent);
    void setUserIconSizePercentWizardLeft(int thePercent);
    void setUserIconSizePercentWizardRight(int thePercent);
    void setUserIconSizePercent(int theAddOnType, int thePercent);

Q_SIGNALS:
    void showTipOfTheDayChanged();

protected:
    RVConfigGUI();

private:
    void savePercent(int *theMember, int theValue, const char *theKey);

    int myIconSizePercentLeft = 100;
    int myIconSizePercentRight = 100;
    int myIconSizePercentWizardLeft = 100;
    int myIconSizePercentWizardRight = 100;
    QMap<int, int> myAddOnIconSizePercents;
    QHash<QString, RVFeedback> myFeedback;
    bool myShowTipOfTheDay = true;
    bool myShowInfoWindowVideoDialog = true;
    bool myAnimatedWindows = false;
    int myCurrentSkin = -1;
};
