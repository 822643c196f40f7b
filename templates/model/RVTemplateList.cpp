/*
 * Filters, summarises and serialises an ordered list of template pointers. For drag and drop,
 * toMimeData() writes names one after another and the QMimeData constructor reads them back in the
 * same stream version, resolving them through RVTemplateLookup, so pointers never enter the drag
 * data. The filters build new lists that point to the same templates, keeping order and
 * duplicates. Hence deleteEntriesAndClear() on one list leaves dangling pointers in the lists
 * copied or filtered from it.
 */
#include "templates/model/RVTemplateList.h"

#include "templates/areas/RVTemplateLookup.h"
#include "templates/model/RVTemplate.h"
#include "templates/model/RVTemplateFilterAbstract.h"

#include <QDataStream>
#include <QMimeData>
#include <QSet>

#include <algorithm>

RVTemplateList::RVTemplateList(const QList<RVTemplate *> &theTemplates)
    : QList<RVTemplate *>(theTemplates)
{
}

RVTemplateList::RVTemplateList(RVTemplate *theTemplate)
{
    // A null pointer is appended too, which gives a list of size 1 that is not empty.
    append(theTemplate);
}

namespace {
// Pinned, so that the bytes stay those the template picker reads, whatever Qt's default.
const QDataStream::Version MIME_STREAM_VERSION = QDataStream::Qt_5_15;
} // namespace

const QString RVTemplateList::ourMimeFormat = QStringLiteral("text/template-list");

RVTemplateList::RVTemplateList(const QMimeData *theData)
{
    // Also covers null data, which leaves the list empty.
    if (!containsTemplates(theData))
        return;
    const QByteArray bytes = theData->data(ourMimeFormat);
    QDataStream stream(bytes);
    // Must match the version set in toMimeData(), or the strings may be decoded differently.
    stream.setVersion(MIME_STREAM_VERSION);
    const RVTemplateLookup &lookup = RVTemplateLookup::instance();
    // Drag data may come from any program: each unknown name costs a search.
    for (int read = 0; read < ourMaximumMimeNames && !stream.atEnd(); ++read) {
        QString name;
        stream >> name;
        // A name cut short sets the status; reading stops there, and the templates found so far
        // stay in the list.
        if (stream.status() != QDataStream::Ok)
            break;
        if (RVTemplate *found = lookup.findTemplateByName(name))
            append(found);
    }
}

RVTemplateList::~RVTemplateList() = default;

bool RVTemplateList::containsTemplates(const QMimeData *theData)
{
    return theData && theData->hasFormat(ourMimeFormat);
}

QMimeData *RVTemplateList::toMimeData() const
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(MIME_STREAM_VERSION);
    // No count is written ahead of the names, which is why the reader goes on until the stream
    // ends.
    for (RVTemplate *each : *this) {
        if (each)
            stream << each->uniqueName();
    }
    auto *data = new QMimeData;
    data->setData(ourMimeFormat, bytes);
    return data;
}

void RVTemplateList::deleteEntriesAndClear()
{
    // a template held twice must still be deleted once
    QSet<RVTemplate *> distinct;
    for (RVTemplate *each : qAsConst(*this))
        distinct.insert(each);
    // Emptied before the deletions, so that this list holds no dangling pointer while the
    // destructors run. A null entry may be in the set, as deleting null does nothing.
    clear();
    for (RVTemplate *each : qAsConst(distinct))
        delete each;
}

RVTemplateList RVTemplateList::filter(const RVTemplateFilterAbstract *theFilter) const
{
    RVTemplateList result;
    if (!theFilter)
        return result;
    for (RVTemplate *each : *this) {
        // Null is sorted out here, so the filter's accept() is not called with it from this list.
        if (each && theFilter->accept(each))
            result.append(each);
    }
    return result;
}

// An empty theCategories has nothing in common with a template and so gives an empty list, whereas
// RVTemplateFilterAbstract::checkSubcategory() lets everything pass when nothing is wanted.
RVTemplateList RVTemplateList::filter(const RVThematicCategorySet &theCategories) const
{
    RVTemplateList result;
    for (RVTemplate *each : *this) {
        if (each && each->thematicCategories(CATEGORY_TYPE_THEMATIC).intersects(theCategories))
            result.append(each);
    }
    return result;
}

RVTemplateList RVTemplateList::filterUserLayout() const
{
    RVTemplateList result;
    for (RVTemplate *each : *this) {
        if (each && each->isUserLayout())
            result.append(each);
    }
    return result;
}

RVThematicCategorySet RVTemplateList::thematicCategories() const
{
    RVThematicCategorySet result;
    for (RVTemplate *each : *this) {
        if (each)
            result.unite(each->thematicCategories(CATEGORY_TYPE_THEMATIC));
    }
    return result;
}

// The first match in list order wins; null if there is none.
RVTemplate *RVTemplateList::findBackground() const
{
    const auto found = std::find_if(
        begin(), end(), [](RVTemplate *theTemplate) { return theTemplate && theTemplate->isBackgroundOnlyTemplate(); });
    return found == end() ? nullptr : *found;
}

// Null entries do not count against the answer, so a list of nothing but nulls is true as well.
bool RVTemplateList::hasOnlyTextAreas() const
{
    return std::all_of(begin(), end(),
                       [](RVTemplate *theTemplate) { return !theTemplate || theTemplate->hasOnlyTexts(); });
}

bool RVTemplateList::hasSomeTemplateLayout() const
{
    return std::any_of(begin(), end(), [](RVTemplate *theTemplate) { return theTemplate && theTemplate->hasLayout(); });
}

bool RVTemplateList::isSomeTemplateThemeContent() const
{
    return std::any_of(begin(), end(), [](RVTemplate *theTemplate) {
        return theTemplate && theTemplate->isSomeTemplateThemeContent();
    });
}

// Duplicates count each time: a template needing 2 pages, a null and the same template again give
// 4.
int RVTemplateList::usedPages() const
{
    int pages = 0;
    for (RVTemplate *each : *this) {
        if (each)
            pages += each->countNeededPages();
    }
    return pages;
}

// Uses name(), not the uniqueName() of the drag data. Skipped nulls shift the positions, so an
// index here need not match the list's.
QStringList RVTemplateList::toStringList() const
{
    QStringList names;
    for (RVTemplate *each : *this) {
        if (each)
            names.append(each->name());
    }
    return names;
}

// Nulls are kept so that index n is the same template in both lists.
QList<RVJig *> RVTemplateList::toJigList() const
{
    QList<RVJig *> jigs;
    jigs.reserve(size());
    for (RVTemplate *each : *this)
        jigs.append(each);
    return jigs;
}

QDebug operator<<(QDebug theStream, const RVTemplateList &theList)
{
    const QDebugStateSaver saver(theStream);
    for (const QString &name : theList.toStringList())
        theStream << name;
    return theStream;
}
