/*
 * Keeps the GUI settings in memory and moves them to and from the settings store. The constructor
 * loads everything once; getters then answer from the fields. Values are written in two ways: some
 * setters store their own key at once, others only change a field that saveSettings() writes
 * later. Window geometry has no field and goes straight between widget and store. Every direct
 * access to the store sits between startSettings() and endSettings(), with groups closed before
 * the latter.
 */
#include "guiwidgets/frame/RVConfigGUI.h"

#include "core/platform/RVPlatformIndependent.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

// These strings are the stored names. After renaming one, the user's existing value is no longer
// found and the default applies.
const char *const RVConfigGUI::ICON_SIZE_LEFT_KEY = "UserIconSizePercentLeft";
const char *const RVConfigGUI::ICON_SIZE_RIGHT_KEY = "UserIconSizePercentRight";
const char *const RVConfigGUI::ICON_SIZE_WIZARD_LEFT_KEY = "UserIconSizePercentWizardLeft";
const char *const RVConfigGUI::ICON_SIZE_WIZARD_RIGHT_KEY = "UserIconSizePercentWizardRight";
const char *const RVConfigGUI::ICON_SIZE_ADDON_KEY = "UserIconSizeAddOns";
const char *const RVConfigGUI::SHOW_TIP_OF_THE_DAY_KEY = "showTipOfTheDay";
const char *const RVConfigGUI::SHOW_INFO_WINDOW_VIDEO_DIALOG = "showInfoWindowVideoDialog";
const char *const RVConfigGUI::ANIMATED_WINDOWS_KEY = "animatedWindows";
const char *const RVConfigGUI::SKIN_ID_KEY = "SkinId";
const char *const RVConfigGUI::USER_FEEDBACK = "UserFeedback";
const char *const RVConfigGUI::MAIN_WINDOW_SIZE_KEY = "mainwindow/size";
const char *const RVConfigGUI::MAIN_WINDOW_POS_KEY = "mainwindow/pos";
const char *const RVConfigGUI::MAIN_WINDOW_MAXIMIZED_KEY = "mainwindow/maximized";

namespace {

QString key(const char *theKey)
{
    return QString::fromLatin1(theKey);
}

} // namespace

RVConfigGUI *RVConfigGUI::instance()
{
    // C++ initialises the local static once, under its own lock.
    static RVConfigGUI *theInstance = new RVConfigGUI;
    return theInstance;
}

RVConfigGUI::RVConfigGUI()
{
    loadSettings();
}

// Overwrites the fields, so a repeated call discards switches and feedback not yet saved. It emits
// no signal.
void RVConfigGUI::loadSettings()
{
    startSettings();
    myIconSizePercentLeft = readNumEntry(key(ICON_SIZE_LEFT_KEY), 100);
    myIconSizePercentRight = readNumEntry(key(ICON_SIZE_RIGHT_KEY), 100);
    myIconSizePercentWizardLeft = readNumEntry(key(ICON_SIZE_WIZARD_LEFT_KEY), 100);
    // The default depends on the screen: 144 percent if it is wide enough for 1200, else 114. It
    // is not written back, so without a stored value it is worked out again at each load.
    const int wizardRight = RVPlatformIndependent::instance()->sufficientScreenWidth(1200) ? 144 : 114;
    myIconSizePercentWizardRight = readNumEntry(key(ICON_SIZE_WIZARD_RIGHT_KEY), wizardRight);

    // Emptied first, or a repeated load would keep add-ons that are no longer stored.
    myAddOnIconSizePercents.clear();
    beginGroup(key(ICON_SIZE_ADDON_KEY));
    // Inside the group each key is an add-on type in decimal, as setUserIconSizePercent() writes
    // it: key "5" with value 120 gives type 5 a size of 120. A key that is not a number counts as
    // type 0.
    for (const QString &addOn : allKeys())
        myAddOnIconSizePercents.insert(addOn.toInt(), readNumEntry(addOn, 100));
    endGroup();

    myShowTipOfTheDay = readBoolEntry(key(SHOW_TIP_OF_THE_DAY_KEY), true);
    myAnimatedWindows = readBoolEntry(key(ANIMATED_WINDOWS_KEY), false);
    myShowInfoWindowVideoDialog = readBoolEntry(key(SHOW_INFO_WINDOW_VIDEO_DIALOG), true);
    deserializeFeedback(value(key(USER_FEEDBACK), QString()));
    // -1 stands for no saved skin; RVCSSSkinManager then falls back to the list's default unless a
    // skin has that number.
    myCurrentSkin = readNumEntry(key(SKIN_ID_KEY), -1);
    endSettings();
}

// Writes only the values whose setters do not store their own key; icon sizes and the skin number
// are left as they are in the store.
void RVConfigGUI::saveSettings()
{
    startSettings();
    writeEntry(key(SHOW_TIP_OF_THE_DAY_KEY), myShowTipOfTheDay);
    writeEntry(key(ANIMATED_WINDOWS_KEY), myAnimatedWindows);
    writeEntry(key(SHOW_INFO_WINDOW_VIDEO_DIALOG), myShowInfoWindowVideoDialog);
    writeEntry(key(USER_FEEDBACK), serializeFeedback());
    endSettings();
}

// theMember must be the field that loadSettings() fills from theKey, or the value would return in
// another field after a restart. An unchanged value is not written, so setting 100 while the
// default 100 is in force creates no key.
void RVConfigGUI::savePercent(int *theMember, int theValue, const char *theKey)
{
    if (*theMember == theValue)
        return;
    *theMember = theValue;
    saveKey(key(theKey), theValue);
}

void RVConfigGUI::setUserIconSizePercentLeft(int thePercent)
{
    savePercent(&myIconSizePercentLeft, thePercent, ICON_SIZE_LEFT_KEY);
}

void RVConfigGUI::setUserIconSizePercentRight(int thePercent)
{
    savePercent(&myIconSizePercentRight, thePercent, ICON_SIZE_RIGHT_KEY);
}

void RVConfigGUI::setUserIconSizePercentWizardLeft(int thePercent)
{
    savePercent(&myIconSizePercentWizardLeft, thePercent, ICON_SIZE_WIZARD_LEFT_KEY);
}

void RVConfigGUI::setUserIconSizePercentWizardRight(int thePercent)
{
    savePercent(&myIconSizePercentWizardRight, thePercent, ICON_SIZE_WIZARD_RIGHT_KEY);
}

int RVConfigGUI::userIconSizePercent(int theAddOnType) const
{
    return myAddOnIconSizePercents.value(theAddOnType, 100);
}

void RVConfigGUI::setUserIconSizePercent(int theAddOnType, int thePercent)
{
    // A type without an entry compares as 100, so setting it to 100 stores nothing.
    if (userIconSizePercent(theAddOnType) == thePercent)
        return;
    myAddOnIconSizePercents.insert(theAddOnType, thePercent);
    startSettings();
    beginGroup(key(ICON_SIZE_ADDON_KEY));
    writeEntry(QString::number(theAddOnType), thePercent);
    endGroup();
    endSettings();
}

void RVConfigGUI::setShowTipOfTheDay(bool theShow)
{
    if (myShowTipOfTheDay == theShow)
        return;
    myShowTipOfTheDay = theShow;
    // Saves the other switches and the feedback too, so their pending changes reach the store
    // here. Listeners are told only afterwards.
    saveSettings();
    Q_EMIT showTipOfTheDayChanged();
}

void RVConfigGUI::setShowInfoWindowVideoDialog(bool theShow)
{
    myShowInfoWindowVideoDialog = theShow;
}

void RVConfigGUI::setAnimatedWindows(bool theAnimated)
{
    myAnimatedWindows = theAnimated;
}

void RVConfigGUI::setCurrentSkin(int theSkinId)
{
    myCurrentSkin = theSkinId;
    saveKey(key(SKIN_ID_KEY), theSkinId);
}

RVFeedback RVConfigGUI::feedback(const QString &theDialogClassName) const
{
    return myFeedback.value(theDialogClassName, FEEDBACK_NONE);
}

void RVConfigGUI::setUserFeedback(const QString &theDialogClassName, RVFeedback theFeedback)
{
    myFeedback.insert(theDialogClassName, theFeedback);
}

// Writes the form deserializeFeedback() reads. Names must contain neither "," nor "=", the two
// separators. The hash gives the entries no fixed order, which does not matter when reading.
QString RVConfigGUI::serializeFeedback() const
{
    QStringList entries;
    for (auto it = myFeedback.cbegin(); it != myFeedback.cend(); ++it)
        entries << it.key() + QLatin1Char('=') + QString::number(it.value());
    return entries.join(QLatin1Char(','));
}

void RVConfigGUI::deserializeFeedback(const QString &theText)
{
    myFeedback.clear();
    // "A=1,B,C=x=2,D=no" gives A the answer 1 and D the answer 0, and skips B and C. An empty text
    // splits into one empty part, which is skipped as well, so the map stays empty.
    const QStringList parts = theText.split(QLatin1Char(','));
    for (const QString &part : parts) {
        const QStringList pieces = part.split(QLatin1Char('='));
        if (pieces.size() == 2)
            myFeedback.insert(pieces.at(0), RVFeedback(pieces.at(1).toInt()));
    }
}

bool RVConfigGUI::readWindow(QWidget *theWidget)
{
    startSettings();
    const bool maximized = readBoolEntry(key(MAIN_WINDOW_MAXIMIZED_KEY), true);
    QScreen *screen = QGuiApplication::primaryScreen();
    // Without a stored size the window gets the primary screen's free area, which leaves out task
    // bars and docks.
    const QSize available = screen ? screen->availableGeometry().size() : QSize();
    const QSize size = settings()->value(key(MAIN_WINDOW_SIZE_KEY), available).toSize();
    const QPoint pos = settings()->value(key(MAIN_WINDOW_POS_KEY), QPoint(0, 0)).toPoint();
    endSettings();
    // Size and position are set before showing, also when maximised, so that the window has a
    // normal geometry to return to.
    theWidget->resize(size);
    theWidget->move(pos);
    if (maximized)
        theWidget->showMaximized();
    else
        theWidget->showNormal();
    return true;
}

void RVConfigGUI::writeWindow(QWidget *theWidget)
{
    startSettings();
    const bool maximized = theWidget->isMaximized();
    // A maximised window leaves the stored size and position alone; the values of its last normal
    // state remain for the next readWindow().
    if (!maximized) {
        settings()->setValue(key(MAIN_WINDOW_SIZE_KEY), theWidget->size());
        settings()->setValue(key(MAIN_WINDOW_POS_KEY), theWidget->pos());
    }
    writeEntry(key(MAIN_WINDOW_MAXIMIZED_KEY), maximized);
    endSettings();
}
