#include "templates/model/RVTemplateList.h"

#include "templates/model/RVTemplate.h"
#include "templates/registry/RVTemplateFilterAbstract.h"
#include "templates/registry/RVTemplateRegistry.h"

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
    append(theTemplate);
}

namespace {

const QDataStream::Version STREAM_VERSION = QDataStream::Qt_5_15;
// Bounds the registry look-ups that foreign drag data can cause.
const int MAXIMUM_NAMES = 10000;

} // namespace

const QString RVTemplateList::ourMimeFormat = QStringLiteral("text/template-list");

RVTemplateList::RVTemplateList(const QMimeData *theData)
{
    if (!containsTemplates(theData))
        return;
    QDataStream stream(theData->data(ourMimeFormat));
    stream.setVersion(STREAM_VERSION);
    for (int read = 0; read < MAXIMUM_NAMES && !stream.atEnd(); ++read) {
        QString name;
        stream >> name;
        if (stream.status() != QDataStream::Ok)
            return;
        RVTemplate *found = name.isEmpty() ? nullptr : RVTemplateRegistry::instance()->findTemplateByName(name);
        if (found)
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
    stream.setVersion(STREAM_VERSION);
    for (RVTemplate *each : *this)
        stream << (each ? each->uniqueName() : QString());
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
        if (each && theFilter->accept(each))
            result.append(each);
    }
    return result;
}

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

RVTemplate *RVTemplateList::findBackground() const
{
    const auto found = std::find_if(
        begin(), end(), [](RVTemplate *theTemplate) { return theTemplate && theTemplate->isBackgroundOnlyTemplate(); });
    return found == end() ? nullptr : *found;
}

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

int RVTemplateList::usedPages() const
{
    int pages = 0;
    for (RVTemplate *each : *this) {
        if (each)
            pages += each->countNeededPages();
    }
    return pages;
}

QStringList RVTemplateList::toStringList() const
{
    QStringList names;
    for (RVTemplate *each : *this) {
        if (each)
            names.append(each->name());
    }
    return names;
}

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
