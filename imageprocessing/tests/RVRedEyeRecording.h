#pragma once

#include "redeye/RedEye.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QStringList>
#include <QTemporaryDir>

#include <vector>

/*
 * While it lives, the red-eye library writes a line per call into a file of its own; calls()
 * reads them. The library's entries must all be freed again: liveEntries() counts them.
 */
class RVRedEyeRecording
{
public:
    RVRedEyeRecording()
    {
        qputenv(RE_RECORD_ENVIRONMENT, myFolder.filePath(QStringLiteral("calls.log")).toLocal8Bit());
    }
    ~RVRedEyeRecording() { qunsetenv(RE_RECORD_ENVIRONMENT); }
    RVRedEyeRecording(const RVRedEyeRecording &) = delete;
    RVRedEyeRecording &operator=(const RVRedEyeRecording &) = delete;

    /// Every call so far, oldest first.
    QStringList calls() const
    {
        QFile file(myFolder.filePath(QStringLiteral("calls.log")));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    /// The calls other than ReListEmpty.
    QStringList work() const { return calls().filter(QRegExp(QStringLiteral("^(?!ReListEmpty)"))); }
    void clear() const { QFile::remove(myFolder.filePath(QStringLiteral("calls.log"))); }

    static int liveEntries() { return ReTestLiveEntries(); }

private:
    QTemporaryDir myFolder;
};

/// Skin of theSize with an eye at each of thePupils: a white of radius 2.5 r around a red
/// pupil of radius r.
inline QImage rvRedEyeFace(const QSize &theSize, const std::vector<QPoint> &thePupils, int theRadius)
{
    QImage face(theSize, QImage::Format_ARGB32);
    face.fill(qRgb(230, 180, 150));
    QPainter painter(&face);
    painter.setPen(Qt::NoPen);
    for (const QPoint &pupil : thePupils) {
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(pupil), theRadius * 2.5, theRadius * 1.6);
        painter.setBrush(QColor(200, 30, 30));
        painter.drawEllipse(QPointF(pupil), theRadius, theRadius);
    }
    return face;
}
