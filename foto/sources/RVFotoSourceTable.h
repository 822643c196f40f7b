#pragma once

#include "foto/sources/RVExternalServiceEnum.h"
#include "rvfoto_export.h"

#include <QList>
#include <QString>

#include <functional>

class RVExternalDatabase;

/*
 * The built-in photo sources by service id (the source's internal name): how to reach each
 * source and where the photo builder and the explorer's controller registry place it. Each
 * source registers itself in its own file when the library loads (add), so adding a source
 * takes its own files and that one line.
 */
class RVFOTO_EXPORT RVFotoSourceTable
{
public:
    enum Kind {
        /// A photo library of the Mac: listed first there, only when it has photos.
        MacLibrary,
        /// An online service (an RVExternalRemoteDatabase): listed when available and
        /// visible, after the marked photos.
        OnlineService,
        /// A local library listed on every platform, after the online services.
        LocalLibrary
    };

    struct Source
    {
        QString id;
        Kind kind = LocalLibrary;
        /// The service's flag; EXTERNAL_SERVICE_NONE for a library.
        RVExternalServiceEnum service = EXTERNAL_SERVICE_NONE;
        /// The place among the photo builder's sources, lowest first.
        int builderRank = 0;
        /// The place among the explorer's controllers of its kind, lowest first.
        int explorerRank = 0;
        /// The source's singleton, made on the first call.
        std::function<RVExternalDatabase *()> database;
    };

    /// Registers theSource, replacing one of the same id; true, for a static initialiser.
    static bool add(const Source &theSource);
    /// Every source, in the photo builder's order.
    static QList<Source> inBuilderOrder();
    /// The sources of theKind, in the explorer's order.
    static QList<Source> inExplorerOrder(Kind theKind);
    /// The source of theId; one without a database when there is none.
    static Source find(const QString &theId);
};
