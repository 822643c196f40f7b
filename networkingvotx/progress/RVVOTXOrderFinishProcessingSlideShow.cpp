#include "networkingvotx/progress/RVVOTXOrderFinishProcessingSlideShow.h"

RVVOTXOrderFinishProcessingSlideShow::RVVOTXOrderFinishProcessingSlideShow(QObject *theParent)
    : RVVOTXOrderProcessingSlideShow(tr("Auftrag abschließen"), theParent)
{
    initMessageMap();
}

void RVVOTXOrderFinishProcessingSlideShow::initMessageMap()
{
    RVVOTXOrderProcessingSlideShow::initMessageMap();
    appendMessage(95,
                  tr("Bitte entschuldigen Sie die Verzögerung bei<br>der Bearbeitung Ihres Auftrags. Wir "
                     "möchten<br>Sie bitten, noch ein wenig zu warten, damit<br>wir Ihren Auftrag abschließen "
                     "können.<br><br>Vielen Dank für Ihre Geduld."));
    appendMessage(100,
                  tr("Wir bitten die lange Verzögerung bei der Bearbeitung Ihres<br>Auftrags zu entschuldigen. Falls "
                     "Sie nicht länger warten<br>möchten, können Sie das Programm nun schließen. Sollten Sie<br>in den "
                     "nächsten Stunden keine Auftragsbestätigungsmail<br>erhalten, ist es zu technischen "
                     "Schwierigkeiten gekommen.<br>Gerne können Sie den Status Ihres Auftrags auch über<br>unseren "
                     "Kundendienst erfragen.<br><br>Nochmals vielen Dank für Ihre Geduld."));
}
