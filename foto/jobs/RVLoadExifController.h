#pragma once

#include "foto/model/RVFotoList.h"
#include "rvfoto_export.h"

#include <QObject>
#include <QSet>
#include <QString>

class QWidget;
class RVProgressDialogController;

/*
 * Reads the metadata of photos in the background, in chunks, optionally behind a progress
 * dialog. A photo is handed to a job once per process. Used from one thread, the GUI
 * thread; the jobs delete themselves when they finish.
 */
class RVFOTO_EXPORT RVLoadExifController : public QObject
{
    Q_OBJECT

public:
    static RVLoadExifController *instance();

    /// The photos not handed out before, in list order, each once; they count as handed out.
    RVFotoList theseMustBeLoadedReally(const RVFotoList &theFotos);
    /// With a progress controller it returns when all jobs finished or the user cancelled
    /// (the unfinished jobs are then cancelled); without one, right after scheduling.
    void loadExifData(const RVFotoList &theFotos, RVProgressDialogController *theProgress, QWidget *theParent,
                      const QString &theLabel);

private:
    RVLoadExifController() = default;

    QSet<RVFoto> myHandedOut;
};
