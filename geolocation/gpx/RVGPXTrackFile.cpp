/*
 * Loads the root element of a GPX file and keeps its usable tracks in file order, naming those
 * without a name.
 */
#include "geolocation/gpx/RVGPXTrackFile.h"

#include "core/config/RVXMLLoader.h"

RVGPXTrackFile::RVGPXTrackFile(const QFileInfo &theFile)
{
    const QString trackTag = QStringLiteral("trk");
    const QDomElement root = RVXMLLoader::loadDocumentElement(theFile);
    // Advanced in the loop header, so continue counts too: if the second track is dropped, the
    // next is still number 3.
    int number = 1;
    for (QDomElement child = root.firstChildElement(trackTag); !child.isNull();
         child = child.nextSiblingElement(trackTag), ++number) {
        RVGPXTrack track(child);
        if (!track.isValid())
            continue;
        if (track.name().isEmpty())
            track.setName(QStringLiteral("%1 %2").arg(theFile.baseName(), QString::number(number)));
        myTracks.append(track);
    }
}
