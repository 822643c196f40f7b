/*
 * Keeps formats unique while a list is built, ranks them by preference and flattens them into
 * extension and filter lists. The converting constructors go through insertOnlyOnce, whereas the
 * append inherited from QList does not look for duplicates. Both flattening methods follow the
 * current order of the list, so a sort beforehand decides which extensions come first.
 */
#include "imageloader/formats/RVMediaFormatList.h"

#include <algorithm>

bool compareImageFileFormat(const RVMediaFormat &theFirst, const RVMediaFormat &theSecond)
{
    return theFirst.priority() < theSecond.priority();
}

RVMediaFormatList::RVMediaFormatList() = default;

RVMediaFormatList::RVMediaFormatList(const RVMediaFormatList &theOther) = default;

RVMediaFormatList::RVMediaFormatList(const QList<QByteArray> &theNames)
{
    for (const QByteArray &name : theNames)
        insertOnlyOnce(RVMediaFormat(name));
}

RVMediaFormatList::RVMediaFormatList(const QList<RVMediaFormat> &theFormats)
{
    for (const RVMediaFormat &format : theFormats)
        insertOnlyOnce(format);
}

RVMediaFormatList::RVMediaFormatList(const QStringList &theNames)
{
    for (const QString &name : theNames)
        insertOnlyOnce(RVMediaFormat(name));
}

RVMediaFormatList &RVMediaFormatList::operator=(const RVMediaFormatList &theOther) = default;

RVMediaFormatList::~RVMediaFormatList() = default;

void RVMediaFormatList::insertOnlyOnce(const RVMediaFormat &theFormat)
{
    if (!contains(theFormat))
        append(theFormat);
}

void RVMediaFormatList::sort(const RVMediaFormat &theFirst)
{
    // The sort has to be stable: all formats but png, jpg and svg tie at priority 4 and must keep
    // their order among themselves.
    std::stable_sort(begin(), end(), compareImageFileFormat);
    const int first = indexOf(theFirst);
    // indexOf gives -1 for a format that is not in the list and 0 for one already in front;
    // neither needs a move.
    if (first > 0)
        move(first, 0);
}

QStringList RVMediaFormatList::fileExtensions() const
{
    QStringList extensions;
    for (const RVMediaFormat &format : *this) {
        for (const QString &extension : format.fileExtensionList()) {
            // Testing the upper-case form is enough, because both forms are added together.
            // Repeats arise when formats overlap, as "jpg" and "jpg,png" do.
            if (!extensions.contains(extension))
                extensions << extension.toLower() << extension;
        }
    }
    return extensions;
}

QStringList RVMediaFormatList::fileExtensionFilters() const
{
    QStringList filters;
    for (const RVMediaFormat &format : *this) {
        for (const QString &extension : format.fileExtensionList()) {
            const QString filter = RVMediaFormat::STR_ANY_FILENAME + extension;
            if (!filters.contains(filter))
                filters.append(filter);
        }
    }
    return filters;
}
