#include "networkingvotx/progress/RVVOTXOrderDeclarationProcessingSlideShow.h"

RVVOTXOrderDeclarationProcessingSlideShow::RVVOTXOrderDeclarationProcessingSlideShow(QObject *theParent)
    : RVVOTXOrderProcessingSlideShow(tr("Auftragsdaten übertragen"), theParent)
{
    initMessageMap();
}

void RVVOTXOrderDeclarationProcessingSlideShow::initMessageMap()
{
    RVVOTXOrderProcessingSlideShow::initMessageMap();
    appendMessage(95,
                  tr("Bitte entschuldigen Sie die Verzögerung bei<br>der Bearbeitung Ihres Auftrags. Wir "
                     "möchten<br>Sie bitten, noch ein wenig zu warten, damit<br>wir Ihren Auftrag weiter bearbeiten "
                     "können.<br><br>Vielen Dank für Ihre Geduld."));
    appendMessage(100,
                  tr("Wir bitten die lange Verzögerung bei der Bearbeitung<br>Ihres Auftrags zu entschuldigen. Leider "
                     "ist es zu<br>technischen Schwierigkeiten gekommen. Bitte versuchen<br>Sie es zu einem späteren "
                     "Zeitpunkt noch einmal.<br><br>Vielen Dank für Ihre Geduld."));
}
