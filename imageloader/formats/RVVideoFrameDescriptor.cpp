/*
 * Carries a frame number into URLs and file names and reads it back from URLs. The constructors
 * reduce every negative number to -1, so all descriptors without a frame compare equal, and both
 * writers leave their target alone for them.
 */
#include "imageloader/formats/RVVideoFrameDescriptor.h"

#include <QUrlQuery>

RVVideoFrameDescriptor::RVVideoFrameDescriptor()
    : myFrame(-1)
{
}

RVVideoFrameDescriptor::RVVideoFrameDescriptor(int theFrame)
    : myFrame(theFrame < 0 ? -1 : theFrame)
{
}

RVVideoFrameDescriptor::RVVideoFrameDescriptor(const RVVideoFrameDescriptor &theOther) = default;

RVVideoFrameDescriptor &RVVideoFrameDescriptor::operator=(const RVVideoFrameDescriptor &theOther) = default;

RVVideoFrameDescriptor::~RVVideoFrameDescriptor() = default;

void RVVideoFrameDescriptor::addToUrl(QUrl &theUrl) const
{
    if (!isValid())
        return;
    // Starts from the URL's present items because setQuery replaces the whole query; an empty one
    // would lose them.
    QUrlQuery query(theUrl);
    query.addQueryItem(QStringLiteral("frame"), QString::number(myFrame));
    theUrl.setQuery(query);
}

RVVideoFrameDescriptor RVVideoFrameDescriptor::extractFromUrl(const QUrl &theUrl)
{
    const QUrlQuery query(theUrl);
    const QString value = query.queryItemValue(QStringLiteral("frame"));
    bool isNumber = false;
    const int frame = value.toInt(&isNumber);
    // A missing item or text such as "abc" fails the conversion; "-5" converts, but the
    // constructor turns it into no frame as well.
    return isNumber ? RVVideoFrameDescriptor(frame) : RVVideoFrameDescriptor();
}

void RVVideoFrameDescriptor::addToFilename(QString &theName) const
{
    if (isValid())
        theName += QLatin1Char('-') + QString::number(myFrame);
}
