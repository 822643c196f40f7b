/*
 * Turns a bit mask into a column of status lines and finds a line again by its bit. configure()
 * has to run before beginAction() and endAction() have an effect, because the map they search is
 * empty until then.
 */
#include "guiwidgets/indicators/RVInfoCheckBoxStack.h"

#include "guiwidgets/indicators/RVInfoCheckBox.h"

#include <QMap>
#include <QVBoxLayout>

struct RVInfoCheckBoxStackImpl
{
    QMap<unsigned int, QString> myTexts;
    /// The lines by step bit; children of the list.
    QMap<unsigned int, RVInfoCheckBox *> myLines;
    QVBoxLayout *myLayout = nullptr;
};

RVInfoCheckBoxStack::RVInfoCheckBoxStack(QWidget *theParent, const char *theName)
    : QWidget(theParent)
    , d(std::make_unique<RVInfoCheckBoxStackImpl>())
{
    setObjectName(QString::fromUtf8(theName));
    d->myTexts = {
        {1, tr("Daten zusammenstellen")},   {2, tr("Image erzeugen")},     {4, tr("Laser kalibrieren")},
        {16, tr("Daten auf CD schreiben")}, {32, tr("Session schließen")}, {64, tr("CD prüfen")},
        {128, tr("CD finalisieren")},
    };
    d->myLayout = new QVBoxLayout(this);
    d->myLayout->setContentsMargins(0, 0, 0, 0);
    d->myLayout->setSpacing(2);
}

RVInfoCheckBoxStack::~RVInfoCheckBoxStack() = default;

void RVInfoCheckBoxStack::configure(unsigned int theMask)
{
    if (theMask == 0)
        return;
    // Deleting a line also takes it out of the layout. The map must be cleared straight after, or
    // later look-ups would return deleted widgets.
    qDeleteAll(d->myLines);
    d->myLines.clear();
    // By index, so that the shift never passes the highest bit.
    for (int index = 0; index < 32; ++index) {
        // A mask of 19 (1 + 2 + 16) gives lines at the indexes 0, 1 and 4, keyed by 1, 2 and 16.
        const unsigned int bit = 1u << index;
        if (!(theMask & bit))
            continue;
        auto *line = new RVInfoCheckBox(d->myTexts.value(bit), this);
        line->setChecked(false);
        d->myLayout->addWidget(line);
        d->myLines.insert(bit, line);
    }
}

void RVInfoCheckBoxStack::beginAction(uint theAction)
{
    // The key is one single bit; a combination such as 3 finds no line, and value() then returns
    // null.
    if (RVInfoCheckBox *line = d->myLines.value(theAction)) {
        line->setFocus(Qt::OtherFocusReason);
        line->setWorking();
    }
}

void RVInfoCheckBoxStack::endAction(uint theAction)
{
    if (RVInfoCheckBox *line = d->myLines.value(theAction))
        line->setChecked(true);
}
