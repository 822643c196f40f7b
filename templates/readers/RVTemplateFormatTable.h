#pragma once

#include "rvtemplates_export.h"

#include <QDomElement>
#include <QFileInfo>
#include <QList>
#include <QString>

#include <functional>

class RVTemplate;

/*
 * The template file formats by root element name: which reading step the loading job
 * (RVJobLoadTemplateFile) gives a file. Each format registers itself with one line when the
 * library loads (add), so adding a format takes its own files and that line. Registered
 * during static initialisation and only read afterwards, so any pool thread may look up.
 */
class RVTEMPLATES_EXPORT RVTemplateFormatTable
{
public:
    /// What a reading step hands its templates to: the loading job of one file.
    class Reading
    {
    public:
        virtual ~Reading();
        /// Keeps theTemplates for the file's loading info, each given the file's folder; false,
        /// with them deleted, once the file is refused (too many templates).
        virtual bool add(const QList<RVTemplate *> &theTemplates) = 0;
        /// False once theMore templates would take the file past the job's bound: then the
        /// file is refused, with one message.
        virtual bool mayYield(int theMore) = 0;
    };

    struct Format
    {
        /// The root element's node name, compared case-sensitively.
        QString rootName;
        /// Which files with that root the format takes; none takes every file that the
        /// root's formats with a test leave.
        std::function<bool(const QFileInfo &theFile)> takes;
        /// Reads the templates of theFile, whose document element is theRoot.
        std::function<void(Reading &theReading, const QDomElement &theRoot, const QFileInfo &theFile)> read;
    };

    /// Registers theFormat; true, for a static initialiser.
    static bool add(const Format &theFormat);
    /// The format of theFile with a root of theRootName: the first registered one whose test
    /// takes the file, else the one without a test; a format without a reading step when
    /// none fits.
    static Format find(const QString &theRootName, const QFileInfo &theFile);
};
