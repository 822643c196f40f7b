#pragma once

#include <QString>

/*
 * Where an order's files lie: each order has a folder of its own directly inside the
 * photo-order folder (RVDirectoryConfig::fotoOrderPath), and its files lie in it or below.
 * Folders are told apart by whole names, so "ORDER-00010" is no part of "ORDER-0001".
 */
class RVOrderFolder
{
public:
    /// The real path of the order folder that theFile lies in, its links resolved; empty
    /// when it lies in none.
    static QString of(const QString &theFile);
    /// The one order folder whose files theText names by absolute path (the host's
    /// declaration of an order); empty when it names none or more than one.
    static QString namedIn(const QString &theText);

private:
    static QString base();
};
