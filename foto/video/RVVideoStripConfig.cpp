/*
 * Holds the frames, rotation and layout parameters of a film strip and moves them to and from XML.
 * Reading starts from the image grid's default parameters, takes the frame numbers through a
 * bounded splitter and then hands the element to the parameters. Writing uses the same tag and
 * attribute names, but only for a strip that has frames and parameters. Whether the strip is shown
 * is answered by a temporary image-grid processor that is given the parameters.
 */
#include "foto/video/RVVideoStripConfig.h"

#include "core/text/RVStringHelper.h"
#include "foto/log/RVFotoLog.h"
#include "imageprocessing/effects/composite/RVImageProcessorImageGrid.h"
#include "xml/dom/RVXMLBuilder.h"
#include "xml/dom/RVXMLParser.h"

#include <QDebug>
#include <QDomElement>

namespace {
const QString FRAMES_TAG = QStringLiteral("frames");
const QString FRAME_NUMBERS_ATTRIBUTE = QStringLiteral("frameNumbers");
const QString FRAME_ROTATION_ATTRIBUTE = QStringLiteral("frameRotation");

/// The parts of theText between commas, empty ones dropped; false when there are more than
/// RVVideoStripConfig::ourMaximumFrames, found without splitting all of a long text.
bool framePartsOf(const QString &theText, QStringList *theParts)
{
    // The bound includes the end of the text, so an empty text or one ending in a comma takes one
    // more pass with an empty part. "3,,7" gives "3" and "7".
    for (int from = 0; from <= theText.size();) {
        int comma = theText.indexOf(QLatin1Char(','), from);
        if (comma < 0)
            comma = theText.size();
        const QStringRef part = theText.midRef(from, comma - from);
        from = comma + 1;
        if (part.isEmpty())
            continue;
        // Tested only when a further non-empty part turns up: exactly 1000 numbers pass, even with
        // commas after them, and the 1001st ends the search.
        if (theParts->size() == RVVideoStripConfig::ourMaximumFrames)
            return false;
        theParts->append(part.toString());
    }
    return true;
}
} // namespace

const RVParameterDescriptionContainer RVVideoStripConfig::ourDefaultParameters =
    RVImageProcessorImageGrid().parameterContainer();

RVVideoStripConfig::RVVideoStripConfig()
    : myParameters(ourDefaultParameters)
    , myRotation(0)
{
}

RVVideoStripConfig::RVVideoStripConfig(const RVFotoList &theFrames, const int &theRotation,
                                       const RVParameterDescriptionContainer &theParameters)
    : myFrames(theFrames)
    , myParameters(theParameters)
    , myRotation(theRotation)
{
}

// Delegating first sets the defaults, so an element without a frames child leaves no frames and
// rotation 0.
RVVideoStripConfig::RVVideoStripConfig(const QDomElement &theElement, const RVFoto &theVideo)
    : RVVideoStripConfig()
{
    const QDomElement frames = theElement.firstChildElement(FRAMES_TAG);
    if (!frames.isNull()) {
        QStringList parts;
        if (framePartsOf(frames.attribute(FRAME_NUMBERS_ATTRIBUTE), &parts))
            myFrames = RVFotoList(theVideo, RVStringHelper::stringListToIntList(parts));
        else
            qCWarning(rvFotoLog) << "video strip with more frames than" << ourMaximumFrames << "refused";
        // The rotation is read even when the frame list was refused.
        myRotation = RVXMLParser::intAttribute(frames, FRAME_ROTATION_ATTRIBUTE, 0);
    }
    myParameters.setXML(theElement);
}

void RVVideoStripConfig::toXML(QDomElement &theElement) const
{
    if (!isValid())
        return;
    QDomElement frames = RVXMLBuilder::buildDomElement(theElement, FRAMES_TAG);
    QStringList numbers;
    for (const int number : myFrames.frameNumbers())
        numbers.append(QString::number(number));
    frames.setAttribute(FRAME_NUMBERS_ATTRIBUTE, numbers.join(QLatin1Char(',')));
    frames.setAttribute(FRAME_ROTATION_ATTRIBUTE, QString::number(myRotation));
    myParameters.toXml(theElement);
}

bool RVVideoStripConfig::isValid() const
{
    return !myFrames.isEmpty() && !myParameters.isEmpty();
}

bool RVVideoStripConfig::showVideoStrip() const
{
    RVImageProcessorImageGrid grid;
    // The parameters alone decide here; whether there are frames to show is isValid()'s question.
    grid.setParameters(myParameters);
    return grid.showStrip();
}

bool RVVideoStripConfig::operator==(const RVVideoStripConfig &theOther) const
{
    return myFrames == theOther.myFrames && myRotation == theOther.myRotation && myParameters == theOther.myParameters;
}

QDebug operator<<(QDebug theDebug, const RVVideoStripConfig &theConfig)
{
    theDebug << "RVVideoStripConfig Parameter : " << theConfig.parameters();
    theDebug << "RVVideoStripConfig Frames : " << theConfig.frames();
    return theDebug;
}
