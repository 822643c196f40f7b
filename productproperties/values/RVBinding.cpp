#include "productproperties/values/RVBinding.h"

#include "productbase/types/RVLookUpTable.h"

#include <QCoreApplication>

namespace {

constexpr char TRANSLATION_CONTEXT[] = "QObject";

constexpr RVBindingEnum CLAMP_COVER = BINDING_CLAMP;
constexpr RVBindingEnum FULL_COVER = RVBindingEnum(BINDING_HARDCOVER | BINDING_SOFTCOVER | BINDING_BOOKLET);
constexpr RVBindingEnum SIMPLEX =
    RVBindingEnum(BINDING_CALENDAR_SIMPLEX | BINDING_CALENDAR_ONE_PAGE | BINDING_CALENDAR_ANNUAL_DUPLEX);

struct BindingText
{
    RVBindingEnum binding;
    const char *name;
    const char *toolTip;
};

// clang-format off
const BindingText BINDING_TEXTS[] = {
    {BINDING_HARDCOVER, QT_TRANSLATE_NOOP("QObject", "Hardcover"),
     QT_TRANSLATE_NOOP("QObject", "Stabiler und individuell gestaltbarer Festeinband mit Klebebindung.\nDas Cover ist vollständig gestaltbar.")},
    {BINDING_SOFTCOVER, QT_TRANSLATE_NOOP("QObject", "Softcover"),
     QT_TRANSLATE_NOOP("QObject", "Individuell gestaltbarer elastischer Einband mit Klebebindung.\nDas Cover ist vollständig gestaltbar.")},
    {BINDING_CROMOLINEN, QT_TRANSLATE_NOOP("QObject", "Premiumleinen"),
     QT_TRANSLATE_NOOP("QObject", "Der hochwertige Premiumleinen-Einband ist in verschiedenen Farben erhältlich.\nDas Cover kann nicht gestaltet werden.")},
    {BINDING_LEATHER, QT_TRANSLATE_NOOP("QObject", "Leder"),
     QT_TRANSLATE_NOOP("QObject", "Der hochwertige Leder-Einband ist in verschiedenen Farben erhältlich.\nDas Cover kann nicht gestaltet werden.")},
    {BINDING_ARTIFICIAL_LEATHER, QT_TRANSLATE_NOOP("QObject", "Kunstleder"),
     QT_TRANSLATE_NOOP("QObject", "Der hochwertige Kunstleder-Einband ist in verschiedenen Farben erhältlich.\nDas Cover kann nicht gestaltet werden.")},
    {BINDING_CLAMP, QT_TRANSLATE_NOOP("QObject", "Leinencover"),
     QT_TRANSLATE_NOOP("QObject", "Hochwertiger Leineneinband mit Klemmbindung - Das Cover trägt ein Foto und einen Titel Ihrer Wahl.")},
    {BINDING_BOOKLET, QT_TRANSLATE_NOOP("QObject", "Heft"),
     QT_TRANSLATE_NOOP("QObject", "Individuell gestaltbarer flexibler Einband mit Rückstichbindung.")},
    {BINDING_FOIL, QT_TRANSLATE_NOOP("QObject", "Klarsichtfolie"),
     QT_TRANSLATE_NOOP("QObject", "Die Ringbindung wird durch eine Klarsichtfolie abgeschlossen,\ndurch die man auf die erste Seite des Booklets sehen kann.")},
    {BINDING_CALENDAR_SIMPLEX, QT_TRANSLATE_NOOP("QObject", "Kalender einseitig"),
     QT_TRANSLATE_NOOP("QObject", "Einseitig bedruckte Kalender eignen sich besonders zum Aufhängen,\nda die leere Seite zur Wand zeigt, und daher nicht gesehen werden kann.")},
    {BINDING_CALENDAR_DUPLEX, QT_TRANSLATE_NOOP("QObject", "Kalender doppelseitig"),
     QT_TRANSLATE_NOOP("QObject", "Doppelseitig bedruckte Kalender eignen sich besonders zum auf-den-Tisch-Legen.")},
    {BINDING_CALENDAR_ONE_PAGE, QT_TRANSLATE_NOOP("QObject", "1-Seiten-Kalender"),
     QT_TRANSLATE_NOOP("QObject", "Ein großformatiger Einseitig bedruckter Jahreskalender gibt übersicht über das gesamte Kalenderjahr.\nAlles auf einen Blick.")},
    {BINDING_CALENDAR_ANNUAL_DUPLEX, QT_TRANSLATE_NOOP("QObject", "2-Seiten-Jahresplaner"),
     QT_TRANSLATE_NOOP("QObject", "Ein großformatiger Beidseitig bedruckter Jahreskalender gibt übersicht über das gesamte Kalenderjahr.\nAlles auf einen Blick.")},
};
// clang-format on

const char *const UNKNOWN_BINDING = QT_TRANSLATE_NOOP("QObject", "unbekannter Bindungstyp");

using BindingTable = RVLookUpTable<RVBindingEnum, QString>;

BindingTable makeTable(const char *BindingText::*theText)
{
    BindingTable table;
    table.setDefaults(RVBindingEnum(0), QCoreApplication::translate(TRANSLATION_CONTEXT, UNKNOWN_BINDING));
    for (const BindingText &text : BINDING_TEXTS)
        table.insert(text.binding, QCoreApplication::translate(TRANSLATION_CONTEXT, text.*theText));
    return table;
}

const BindingTable &names()
{
    static const BindingTable theNames = makeTable(&BindingText::name);
    return theNames;
}

const BindingTable &toolTips()
{
    static const BindingTable theToolTips = makeTable(&BindingText::toolTip);
    return theToolTips;
}

} // namespace

RVBinding::RVBinding(const QString &theKeys)
    : myValue(EnumHelper::decodeBindingEnum(theKeys))
{
}

void RVBinding::addBinding(RVBindingEnum theFlags)
{
    myValue = RVBindingEnum(qint32(myValue) | qint32(theFlags));
}

RVBindingEnum RVBinding::addBinding(const QString &theKeys)
{
    const RVBindingEnum flags = EnumHelper::decodeBindingEnum(theKeys);
    addBinding(flags);
    return flags;
}

bool RVBinding::isClampCover() const
{
    return matches(CLAMP_COVER);
}

bool RVBinding::isFullCover() const
{
    return matches(FULL_COVER);
}

bool RVBinding::isSimplex() const
{
    return matches(SIMPLEX);
}

QString RVBinding::humanReadableName() const
{
    return names().findByKey(myValue);
}

QString RVBinding::toolTip() const
{
    return toolTips().findByKey(myValue);
}

RVBinding RVBinding::createFromHumanReadable(const QString &theName)
{
    // tr reads its source text as UTF-8, so a name with umlauts finds itself.
    return RVBinding(
        names().findByValue(QCoreApplication::translate(TRANSLATION_CONTEXT, theName.toUtf8().constData())));
}

QString RVBinding::encode() const
{
    return EnumHelper::encodeBindingEnum(myValue);
}
