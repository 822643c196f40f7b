/*
 * Declares the options the viewer accepts on its command line. The first call of instance() runs
 * the constructor, which sets the option prefix and then passes each option through add() to the
 * shared parser. Nothing is parsed or evaluated here; the parser holds the options afterwards.
 */
#include "viewer/config/RVCommandLineOptionFactory.h"

#include "core/cmdline/RVCommandLineParser.h"

namespace {

// Takes the option by value, so the temporary built by the caller can be completed here; aliases
// and description are set before the parser receives it.
void add(RVCommandLineOption theOption, const QStringList &theAliases, const QString &theDescription)
{
    theOption.setAliases(theAliases);
    theOption.setDescription(theDescription);
    RVCommandLineParser::instance()->addOption(theOption);
}

} // namespace

RVCommandLineOptionFactory *RVCommandLineOptionFactory::instance()
{
    // The static pointer is initialised once, so later calls return the same object and register
    // nothing again.
    static RVCommandLineOptionFactory *theInstance = new RVCommandLineOptionFactory;
    return theInstance;
}

RVCommandLineOptionFactory::~RVCommandLineOptionFactory() = default;

RVCommandLineOptionFactory::RVCommandLineOptionFactory()
{
    RVCommandLineParser::instance()->addOptionPrefix(QStringLiteral("-"));
    const QString none;
    // The alias list repeats the option's own name as its first entry, here and for the options
    // below. With the prefix, -startDirectory and -d mean the same option.
    add(RVCommandLineOption::dirOption(QStringLiteral("startDirectory"), none),
        {QStringLiteral("startDirectory"), QStringLiteral("startDir"), QStringLiteral("start"), QStringLiteral("d")},
        QStringLiteral("Startverzeichnis"));
    add(RVCommandLineOption::fileInfoListOption(QStringLiteral("dateien"), 0, -1, none),
        {QStringLiteral("dateien"), QStringLiteral("startDateien"), QStringLiteral("f")},
        QStringLiteral("Startdateien"));
    // The numeric options differ in type: the area id is a uint, the port an int and the process
    // id an unsigned long.
    add(RVCommandLineOption::uintOption(QStringLiteral("vkhAreaId"), none),
        {QStringLiteral("vkhAreaId"), QStringLiteral("areaId"), QStringLiteral("aId")},
        QStringLiteral("Id der Area im VKH in der sich das Foto befindet"));
    // Aliases are matched as spelled, so changing the spelling of one breaks callers that pass it.
    add(RVCommandLineOption::boolOption(QStringLiteral("initCache"), none),
        {QStringLiteral("initCache"), QStringLiteral("initializeChache")},
        QStringLiteral("Beim starten Cache fuer alle angegebenen Fotos initialisieren"));
    add(RVCommandLineOption::stringOption(QStringLiteral("vkhHost"), none),
        {QStringLiteral("vkhHost"), QStringLiteral("host")},
        QStringLiteral("Hostname des VKH mit dem wir kommunizieren sollen."));
    add(RVCommandLineOption::intOption(QStringLiteral("vkhPort"), none),
        {QStringLiteral("vkhPort"), QStringLiteral("port")},
        QStringLiteral("Port ueber dem mit dem VKH kommuniziert werden soll."));
    add(RVCommandLineOption::uLongOption(QStringLiteral("vkhPid"), none),
        {QStringLiteral("vkhPid"), QStringLiteral("pid"), QStringLiteral("vkhProcessId")},
        QStringLiteral("Prozess Id des VKH an den diese Marenta gekoppelt ist."));
    // Built with the plain constructor, as is imageCD below, while the other options come from the
    // typed factory functions.
    add(RVCommandLineOption(QStringLiteral("hideImageList"), none),
        {QStringLiteral("hideImageList"), QStringLiteral("imageListHidden")},
        QStringLiteral("Listen Ansicht der Marenta ausblenden ?"));
    // Any text can be registered as the value; the name is not compared with the known dock
    // widgets here.
    add(RVCommandLineOption::stringOption(QStringLiteral("chooseDockWidget"), none),
        {QStringLiteral("chooseDockWidget"), QStringLiteral("dockWidget"), QStringLiteral("startDockWidget")},
        QStringLiteral("Dockwidget das beim Start der Marenta angzeigt werden soll"));
    // A string option, not a bool one: according to its description it carries a mode.
    add(RVCommandLineOption::stringOption(QStringLiteral("showMarkForOrderButton"), none),
        {QStringLiteral("showMarkForOrderButton"), QStringLiteral("markForOrderMode")},
        QStringLiteral("Modus, in der das Prgram gestarte werden soll"));
    add(RVCommandLineOption(QStringLiteral("imageCD"), none), {QStringLiteral("imageCD"), QStringLiteral("imgCD")},
        QStringLiteral("Fuer die ImageCD werden einige Optionen ausgeblendet."));
}
