#include "templates/readers/RVTemplateFormatTable.h"

namespace {
/// Filled by the static initialisers of the formats, read-only afterwards.
QList<RVTemplateFormatTable::Format> &formats()
{
    static QList<RVTemplateFormatTable::Format> theFormats;
    return theFormats;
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
