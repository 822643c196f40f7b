/*
 * Keeps a tool bar action and the buttons made from it showing the same quality smiley.
 * createWidget() records each button it makes, and setQuality() passes a new icon to the action
 * and to the recorded buttons that still exist. The smileys come from RVQualityTypeManager, while
 * the legend tool tip is built here from icon files and does not depend on the current class.
 */
#include "guiwidgets/indicators/RVQualityLight.h"

#include "guiwidgets/controls/RVActionPushButton.h"
#include "guiwidgets/frame/RVGUIWidgetsConfig.h"
#include "guiwidgets/indicators/RVQualityLightImpl.h"
#include "guiwidgets/indicators/RVQualityTypeManager.h"

#include <QFileInfo>

namespace {

RVToolTip legendToolTip()
{
    return RVToolTip(RVQualityLight::createTooltip(), QIcon::Normal, QIcon::Off);
}

QIcon smallIcon(RVQualityScale theQuality)
{
    return QIcon(RVQualityTypeManager::instance()->icon(theQuality));
}

QString iconPath(const QString &theId)
{
    // The legend's img tags need a file path rather than a pixmap, and an absolute one does not
    // depend on the working directory.
    return QFileInfo(RVGUIWidgetsConfig::resourceForIconById(theId, 'a')).absoluteFilePath();
}

} // namespace

// The base class is constructed before d exists, so the first icon names the undefined class
// directly instead of reading d->myQuality.
RVQualityLight::RVQualityLight(QWidget *theParent, const QString &theName)
    : RVPushButtonAction(theParent, smallIcon(QualityScaleUndefined), QString(), true, legendToolTip(), {}, theName,
                         true)
    , d(new RVQualityLightImpl {this})
{
    setCheckable(true);
    setChecked(false);
    setIcon(smallIcon(d->myQuality));
    setToolTip(legendToolTip());
}

RVQualityLight::~RVQualityLight() = default;

RVQualityScale RVQualityLight::quality() const
{
    return d->myQuality;
}

QString RVQualityLight::createTooltip()
{
    // The row is filled twice. First its %1 and %2 are replaced by the numbers of the final
    // placeholders, so the first row holds %1 for its icon and %4 for its text. The last call then
    // supplies icons as 1 to 3, texts as 4 to 6 and the heading as 7. The two-argument arg()
    // replaces in one pass, so a freshly inserted "%2" is not filled again.
    const QString row = QStringLiteral("<tr><td><img src=\"%1\" /></td><td>%2 <br></td></tr>");
    const QString legend = QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" "
                                          "\"http://www.w3.org/TR/REC-html40/strict.dtd\">"
                                          "<html><head><meta name=\"qrichtext\" content=\"1\" />"
                                          "<style type=\"text/css\"></style></head>"
                                          "<body><b>%7</b><table >") +
        row.arg(QStringLiteral("%1"), QStringLiteral("%4")) + row.arg(QStringLiteral("%2"), QStringLiteral("%5")) +
        row.arg(QStringLiteral("%3"), QStringLiteral("%6")) + QStringLiteral("</table></body></html>");
    // One call fills all placeholders, so that a "%" in a path is never taken for one.
    return legend.arg(
        iconPath(QStringLiteral("ico_smilie_qual_bad")), iconPath(QStringLiteral("ico_smilie_qual_middle")),
        iconPath(QStringLiteral("ico_smilie_qual_good")), tr(" zu niedrig, um eine gute Qualität zu erreichen."),
        tr(" nicht optimal, um eine gute Qualität zu erreichen."),
        tr(" hoch genug, um eine gute Qualität zu erreichen."), tr("Die Auflösung ist..."));
}

QWidget *RVQualityLight::createWidget(QWidget *theParent)
{
    // The cast also turns a null result of the base class into null, and then nothing is recorded.
    auto *button = qobject_cast<RVActionPushButton *>(RVPushButtonAction::createWidget(theParent));
    if (!button)
        return nullptr;
    button->setToolTip(legendToolTip());
    // The parent's rules are put first, so the tool tip size added here wins over an equally
    // specific rule of the parent.
    button->setStyleSheet((theParent ? theParent->styleSheet() : QString()) +
                          QStringLiteral("QToolTip { min-width: 320px; max-height: 100px;}"));
    myCreatedWidgets << button;
    return button;
}

void RVQualityLight::setQuality(RVQualityScale theQuality)
{
    // Setting the same class again does nothing, so a picture exchanged in RVQualityTypeManager
    // does not reach this light through such a call.
    if (theQuality == d->myQuality)
        return;
    const QIcon icon = smallIcon(theQuality);
    setIcon(icon);
    // Buttons destroyed since the last change have turned null; removing them keeps the list from
    // growing as buttons come and go.
    myCreatedWidgets.removeAll(nullptr);
    for (const QPointer<QWidget> &widget : qAsConst(myCreatedWidgets)) {
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            button->setIcon(icon);
    }
    setToolTip(legendToolTip());
    d->myQuality = theQuality;
}
