#pragma once

#include "rvapm_export.h"

#include <QDomElement>
#include <QString>
#include <QStringList>

#include <array>

/*
 * The order.txt part of an article: its head line and the key=value lines that its order
 * carries, as the record's order_txt_lines element gives them.
 *
 * Values are looked up by key, the key's "=" added when missing and matched ignoring case
 * against the start of each line; the first line that matches wins. The values of the keys
 * every query asks ("TYPE=", "SCALE=", "SALESLINE=", "BORDER") are found once per reading
 * of the lines, any other key by a scan: a lookup changes nothing, so any thread may look
 * up while no thread updates the same content.
 */
class RVAPM_EXPORT RVAPMOrderTxtContent
{
public:
    explicit RVAPMOrderTxtContent(const QDomElement &theRecord);

    /// Reads head and lines again when theRecord has an order_txt_lines child; keeps them
    /// otherwise.
    void update(const QDomElement &theRecord);

    QString head() const { return myHead; }
    QStringList lines() const { return myLines; }
    /// Empty when no line carries the key.
    QString orderTxtValue(const QString &theKey) const;

private:
    QString scanValue(const QString &thePrefix) const;

    QString myHead;
    QStringList myLines;
    /// The values of the keys of knownPrefixes(), in its order.
    std::array<QString, 4> myKnownValues;
};
