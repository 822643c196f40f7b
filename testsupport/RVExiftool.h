#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

/*
 * exiftool, the independent reader that the metadata tests compare with. Header-only: a
 * test executable that includes it gets exiftool's path as RV_EXIFTOOL from its build file.
 */
namespace RVExiftool {

/// exiftool's view of the file (-j -n -G1 and theOptions): group-qualified tags, numbers as
/// numbers; empty when exiftool failed.
inline QJsonObject json(const QString &thePath, const QStringList &theOptions = QStringList())
{
    QProcess process;
    process.start(QStringLiteral(RV_EXIFTOOL),
                  QStringList {QStringLiteral("-j"), QStringLiteral("-n"), QStringLiteral("-G1")} + theOptions +
                      QStringList {thePath});
    if (!process.waitForFinished(60000))
        return QJsonObject();
    return QJsonDocument::fromJson(process.readAllStandardOutput()).array().at(0).toObject();
}

/// exiftool's warnings about the file, with its checks of the structure (-validate), one
/// text each; empty when exiftool failed or found nothing.
inline QStringList warnings(const QString &thePath)
{
    QProcess process;
    process.start(QStringLiteral(RV_EXIFTOOL),
                  {QStringLiteral("-a"), QStringLiteral("-validate"), QStringLiteral("-warning"), QStringLiteral("-s3"),
                   thePath});
    if (!process.waitForFinished(60000))
        return QStringList();
    return QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace RVExiftool
