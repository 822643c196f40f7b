/*
 * Finds the tool-tip text that fits an icon mode and state best. text() tries the exact pair first
 * and then walks a table chosen by the mode, where the first entry found wins. The entries live in
 * a RVToolTipImpl shared between copies, and addText() works on a private copy of it as soon as it
 * is shared.
 */
#include "guiwidgets/controls/RVToolTip.h"

#include "guiwidgets/controls/RVToolTipImpl.h"

namespace {

// One step of the search: the mode to try, and whether to try it with the opposite of the
// requested state.
struct Fallback
{
    QIcon::Mode mode;
    bool otherState;
};

// After the exact pair: the order in which QIcon looks for a missing picture.
const Fallback *fallbacks(QIcon::Mode theMode)
{
    // Each table lists the seven pairs that remain of four modes times two states, so text() comes
    // up without an entry only when there is none at all. Its loop relies on this length.
    static const Fallback normal[] = {{QIcon::Active, false},   {QIcon::Normal, true},    {QIcon::Active, true},
                                      {QIcon::Disabled, false}, {QIcon::Selected, false}, {QIcon::Disabled, true},
                                      {QIcon::Selected, true}};
    static const Fallback active[] = {{QIcon::Normal, false},   {QIcon::Active, true},    {QIcon::Normal, true},
                                      {QIcon::Disabled, false}, {QIcon::Selected, false}, {QIcon::Disabled, true},
                                      {QIcon::Selected, true}};
    static const Fallback disabled[] = {{QIcon::Normal, false}, {QIcon::Active, false}, {QIcon::Disabled, true},
                                        {QIcon::Normal, true},  {QIcon::Active, true},  {QIcon::Selected, false},
                                        {QIcon::Selected, true}};
    static const Fallback selected[] = {{QIcon::Normal, false}, {QIcon::Active, false}, {QIcon::Selected, true},
                                        {QIcon::Normal, true},  {QIcon::Active, true},  {QIcon::Disabled, false},
                                        {QIcon::Disabled, true}};
    switch (theMode) {
    case QIcon::Active:
        return active;
    case QIcon::Disabled:
        return disabled;
    case QIcon::Selected:
        return selected;
    case QIcon::Normal:
        break;
    }
    return normal;
}

} // namespace

RVToolTip::RVToolTip()
    : d(new RVToolTipImpl)
{
}

RVToolTip::RVToolTip(const QString &theText, QIcon::Mode theMode, QIcon::State theState)
    : d(new RVToolTipImpl)
{
    d->myEntries.append(RVToolTipEntry(theText, theMode, theState));
}

RVToolTip::RVToolTip(const char *theText, QIcon::Mode theMode, QIcon::State theState)
    : RVToolTip(QString::fromUtf8(theText), theMode, theState)
{
}

// Defaulted here and not in the header because QSharedDataPointer needs the complete RVToolTipImpl
// to copy or delete it.
RVToolTip::RVToolTip(const RVToolTip &theOther) = default;
RVToolTip &RVToolTip::operator=(const RVToolTip &theOther) = default;
RVToolTip::~RVToolTip() = default;

QString RVToolTip::text(QIcon::Mode theMode, QIcon::State theState) const
{
    if (const RVToolTipEntry *exact = d->find(theMode, theState))
        return exact->text();
    const QIcon::State other = theState == QIcon::On ? QIcon::Off : QIcon::On;
    const Fallback *order = fallbacks(theMode);
    // With a single entry for Normal and Off, a request for Disabled and On tries Normal/On,
    // Active/On and Disabled/Off, then hits Normal/Off in the fourth step. An entry with an empty
    // text also ends the search.
    for (int i = 0; i < 7; ++i) {
        if (const RVToolTipEntry *entry = d->find(order[i].mode, order[i].otherState ? other : theState))
            return entry->text();
    }
    return QString();
}

void RVToolTip::addText(const QString &theText, QIcon::Mode theMode, QIcon::State theState)
{
    // Replacing an existing entry keeps each pair unique, which find() relies on as it returns the
    // first match.
    for (RVToolTipEntry &entry : d->myEntries) {
        if (entry.mode() == theMode && entry.state() == theState) {
            entry.setText(theText);
            return;
        }
    }
    d->myEntries.append(RVToolTipEntry(theText, theMode, theState));
}

bool RVToolTip::isNull() const
{
    return d->myEntries.isEmpty();
}
