/*
 * Shows a fixed message and hands nothing to the start screen controller, so the constructor
 * connects nothing. The adjacent literals join into one tr() key, so changing one piece detaches
 * the whole text from its translation.
 */
#include "startscreen/actions/RVStartScreenActionNone.h"

#include "guiwidgets/dialogs/RVRequest.h"

RVStartScreenActionNone::RVStartScreenActionNone() = default;

void RVStartScreenActionNone::execute()
{
    RVRequest().information(
        tr("Hinweis"),
        tr("Dieser Artikel kann mit Ihrer augenblicklichen Software-Version leider noch nicht bestellt werden.\n"
           "Eventuell steht eine neue Software für Sie im Internet bereit.\n"
           "Bitte gehen Sie mit dem Mauszeiger in der Menüleiste auf die Schaltfläche \"Update\" und folgen den "
           "Hinweisen.\n"
           "Sie können damit eine neue Software downloaden und installieren."),
        QString());
}
