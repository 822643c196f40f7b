#include "templates/readers/RVTemplateFormatTable.h"

namespace {
/// Filled by the static initialisers of the formats, read-only afterwards. Never deleted:
/// load jobs may still read it while the process ends.
QList<RVTemplateFormatTable::Format> &formats()
{
    static auto *const theFormats = new QList<RVTemplateFormatTable::Format>;
    return *theFormats;
}
} // namespace

RVTemplateFormatTable::Reading::~Reading() = default;

bool RVTemplateFormatTable::add(const Format &theFormat)
{
    formats().append(theFormat);
    return true;
}

RVTemplateFormatTable::Format RVTemplateFormatTable::find(const QString &theRootName, const QFileInfo &theFile)
{
    Format fallback;
    for (const Format &format : qAsConst(formats())) {
        if (format.rootName != theRootName)
            continue;
        if (!format.takes) {
            if (!fallback.read)
                fallback = format;
        } else if (format.takes(theFile)) {
            return format;
        }
    }
    return fallback;
}
