/*
 * Keeps parameters in two hashes with the same keys, one for the handles and one for their grid
 * cells, behind a copy-on-write pointer. value() and parameter() look up through find(), which
 * leaves shared data shared, while the setters by name go through findForChange(), which detaches
 * before it gives out a handle to change. Scaling and the XML form of a value are left to the
 * parameters; the code here picks the parameter and writes or finds the element around them.
 */
#include "guiwidgets/parameters/RVParameterDescriptionContainer.h"

#include "core/text/RVStringHelper.h"
#include "guiwidgets/parameters/RVParameterDescriptionContainerImpl.h"
#include "xml/dom/RVXMLBuilder.h"
#include "xml/dom/RVXMLParser.h"

#include <QDebug>
#include <QDebugStateSaver>
#include <QDomElement>

#include <limits>
#include <typeinfo>

RVParameterDescriptionContainer::RVParameterDescriptionContainer(const QString &theTypeName,
                                                                 const QString &theXMLTagName)
    : d(new RVParameterDescriptionContainerImpl(theTypeName, theXMLTagName))
{
}

// Defaulted here because copying and destroying need the complete
// RVParameterDescriptionContainerImpl, which the header only declares.
RVParameterDescriptionContainer::RVParameterDescriptionContainer(const RVParameterDescriptionContainer &theOther) =
    default;

RVParameterDescriptionContainer &
RVParameterDescriptionContainer::operator=(const RVParameterDescriptionContainer &theOther) = default;

RVParameterDescriptionContainer::~RVParameterDescriptionContainer() = default;

QString RVParameterDescriptionContainer::typeName() const
{
    return d->myTypeName;
}

void RVParameterDescriptionContainer::setXMLTagName(const QString &theTagName)
{
    d->myXMLTagName = theTagName;
}

void RVParameterDescriptionContainer::add(const QSharedPointer<RVParameterDescriptionAbstract> &theParameter)
{
    // Adding the last parameter again moves it down: with rows 0, 1 and 2 holding one parameter
    // each, a new one named like that in row 2 goes to row 3, and row 2 stays empty.
    add(theParameter, nextFreeRow(), 0);
}

void RVParameterDescriptionContainer::add(const QSharedPointer<RVParameterDescriptionAbstract> &theParameter,
                                          int theRow, int theColumn)
{
    // theParameter must not be null. Its name at this moment becomes the key and is not updated by
    // a later rename.
    const QString name = theParameter->parameterName();
    remove(name);
    d->myParameters.insert(name, QSharedPointer<RVParameterDescriptionAbstract>(theParameter->clone()));
    d->myPositions.insert(name, QPoint(theRow, theColumn));
}

void RVParameterDescriptionContainer::remove(const QString &theName)
{
    // Asked through constData() because a plain d-> in a non-const method detaches, which would
    // clone every handle of a shared copy for an unknown name.
    if (!d.constData()->myParameters.contains(theName) && !d.constData()->myPositions.contains(theName))
        return;
    d->myParameters.remove(theName);
    d->myPositions.remove(theName);
}

bool RVParameterDescriptionContainer::contains(const QString &theName) const
{
    // Compares the names the handles carry, not the keys. After a rename from "a" to "b" through
    // operator[], contains("b") is true, yet value("b") is invalid because find() still needs "a".
    for (const QSharedPointer<RVParameterDescriptionAbstract> &parameter : d->myParameters) {
        if (parameter->parameterName() == theName)
            return true;
    }
    return false;
}

QSharedPointer<RVParameterDescriptionAbstract> RVParameterDescriptionContainer::parameter(const QString &theName) const
{
    const RVParameterDescriptionAbstract *stored = find(theName);
    return QSharedPointer<RVParameterDescriptionAbstract>(stored ? stored->clone() : nullptr);
}

QSharedPointer<RVParameterDescriptionAbstract> RVParameterDescriptionContainer::operator[](const QString &theName)
{
    if (!find(theName))
        return {};
    // The d-> detaches first, so the handle belongs to this copy alone. Fetch it anew after
    // copying the container: copies share their handles until one of them detaches.
    return *d->myParameters.constFind(theName);
}

QList<QSharedPointer<RVParameterDescriptionAbstract>> RVParameterDescriptionContainer::parameters() const
{
    QList<QSharedPointer<RVParameterDescriptionAbstract>> result;
    result.reserve(d->myParameters.size());
    for (const QSharedPointer<RVParameterDescriptionAbstract> &parameter : d->myParameters)
        result.append(QSharedPointer<RVParameterDescriptionAbstract>(parameter->clone()));
    return result;
}

QStringList RVParameterDescriptionContainer::parameterNames() const
{
    return d->myParameters.keys();
}

QStringList RVParameterDescriptionContainer::parameterTypes() const
{
    QStringList types;
    // Dereferencing makes typeid report the class of the object, not the abstract base. The text
    // of name() depends on the compiler, so it does not suit stored data. The order matches
    // parameterNames() while the container is unchanged.
    for (const QSharedPointer<RVParameterDescriptionAbstract> &parameter : d->myParameters)
        types.append(QString::fromLatin1(typeid(*parameter).name()));
    return types;
}

QPoint RVParameterDescriptionContainer::position(const QString &theName) const
{
    return d->myPositions.value(theName, QPoint(-1, -1));
}

int RVParameterDescriptionContainer::nextFreeRow() const
{
    if (d->myPositions.isEmpty())
        return 0;
    // Starting at the smallest int lets negative rows count: a single parameter in row -3 gives
    // -2. Gaps are not filled, so rows 0, 4 and 2 give 5.
    int row = std::numeric_limits<int>::min();
    for (const QPoint &position : d->myPositions)
        row = qMax(row, position.x());
    return row + 1;
}

bool RVParameterDescriptionContainer::isEmpty() const
{
    return d->myParameters.isEmpty();
}

bool RVParameterDescriptionContainer::hasVisibleParameters() const
{
    for (const QSharedPointer<RVParameterDescriptionAbstract> &parameter : d->myParameters) {
        if (parameter->visibleInUI())
            return true;
    }
    return false;
}

QVariant RVParameterDescriptionContainer::value(const QString &theName) const
{
    const RVParameterDescriptionAbstract *stored = find(theName);
    return stored ? stored->value() : QVariant();
}

void RVParameterDescriptionContainer::setValue(const QString &theName, const QVariant &theValue)
{
    if (RVParameterDescriptionAbstract *parameter = findForChange(theName))
        parameter->setValue(theValue);
}

void RVParameterDescriptionContainer::setDefaultValue(const QString &theName, const QVariant &theValue)
{
    if (RVParameterDescriptionAbstract *parameter = findForChange(theName))
        parameter->setDefaultValue(theValue);
}

void RVParameterDescriptionContainer::setUIValue(const QString &theName, const QVariant &theValue)
{
    if (RVParameterDescriptionAbstract *parameter = findForChange(theName))
        parameter->setUIValue(theValue);
}

void RVParameterDescriptionContainer::setValueToDefault(const QString &theName)
{
    // Copies the default as it is, without the UI mapping that setUIValue() applies.
    if (RVParameterDescriptionAbstract *parameter = findForChange(theName))
        parameter->setValue(parameter->defaultValue());
}

void RVParameterDescriptionContainer::setUIParameters(const QMap<QString, QPair<QVariant, bool>> &theParameters)
{
    // The iterator's arrow reaches the pair, not a key and value: second is the flag, first the UI
    // value, which is ignored when the flag is false. Names that are not stored are skipped by the
    // setters.
    for (auto it = theParameters.cbegin(); it != theParameters.cend(); ++it) {
        if (it->second)
            setUIValue(it.key(), it->first);
        else
            setValueToDefault(it.key());
    }
}

bool RVParameterDescriptionContainer::checkable() const
{
    return d->myIsCheckableFlag;
}

void RVParameterDescriptionContainer::setCheckable(bool theCheckableFlag)
{
    d->myIsCheckableFlag = theCheckableFlag;
}

bool RVParameterDescriptionContainer::checked() const
{
    return d->myIsCheckedFlag;
}

void RVParameterDescriptionContainer::setChecked(bool theCheckedFlag)
{
    d->myIsCheckedFlag = theCheckedFlag;
}

void RVParameterDescriptionContainer::toXml(QDomElement &theElement) const
{
    // Grid cells are not written, so they have to come from the code that builds the container.
    QDomElement element = RVXMLBuilder::buildDomElement(theElement, d->elementTag());
    RVXMLBuilder::addAttribute(element, QStringLiteral("myIsCheckableFlag"),
                               RVStringHelper::boolToString(d->myIsCheckableFlag));
    RVXMLBuilder::addAttribute(element, QStringLiteral("myIsCheckedFlag"),
                               RVStringHelper::boolToString(d->myIsCheckedFlag));
    for (const QSharedPointer<RVParameterDescriptionAbstract> &parameter : d->myParameters)
        parameter->toXml(element);
}

void RVParameterDescriptionContainer::setXML(const QDomElement &theElement)
{
    // The tag must be the one toXml() used; a change through setXMLTagName() in between makes this
    // look for another child.
    const QDomElement element = theElement.firstChildElement(d->elementTag());
    d->myIsCheckableFlag = RVXMLParser::boolAttribute(element, QStringLiteral("myIsCheckableFlag"), false);
    d->myIsCheckedFlag = RVXMLParser::boolAttribute(element, QStringLiteral("myIsCheckedFlag"), false);
    // Without the element a string would be emptied and a colour made transparent.
    if (element.isNull())
        return;
    // The d-> above has already detached, so the handles are this copy's own and reading into them
    // leaves other copies alone. qAsConst keeps the loop from detaching the hash itself.
    for (const QSharedPointer<RVParameterDescriptionAbstract> &parameter : qAsConst(d->myParameters))
        parameter->setXML(element);
}

bool RVParameterDescriptionContainer::operator==(const RVParameterDescriptionContainer &theOther) const
{
    if (d == theOther.d)
        return true;
    // With equal sizes, looking up each key of this side in the other is enough: the other cannot
    // hold an extra name without lacking one of these.
    if (d->myTypeName != theOther.d->myTypeName || d->myParameters.size() != theOther.d->myParameters.size() ||
        d->myIsCheckableFlag != theOther.d->myIsCheckableFlag || d->myIsCheckedFlag != theOther.d->myIsCheckedFlag)
        return false;
    for (auto it = d->myParameters.cbegin(); it != d->myParameters.cend(); ++it) {
        const RVParameterDescriptionAbstract *other = theOther.find(it.key());
        if (!other || *it.value() != *other)
            return false;
    }
    return true;
}

bool RVParameterDescriptionContainer::operator!=(const RVParameterDescriptionContainer &theOther) const
{
    return !(*this == theOther);
}

// The pointer is borrowed and lasts until the parameter is removed or its data released. It is not
// const although the method is, so changes belong behind findForChange().
RVParameterDescriptionAbstract *RVParameterDescriptionContainer::find(const QString &theName) const
{
    // No copy of the shared pointer: reads by name sit in the effects' inner loops.
    const auto it = d->myParameters.constFind(theName);
    return it == d->myParameters.cend() ? nullptr : it->data();
}

RVParameterDescriptionAbstract *RVParameterDescriptionContainer::findForChange(const QString &theName)
{
    // This first lookup must not supply the result: before the detach it can point to a handle
    // that other copies still use.
    if (!find(theName))
        return nullptr;
    // The non-const access detaches the container; the handle found is then this copy's own.
    return d->myParameters.constFind(theName)->data();
}

QDebug operator<<(QDebug theDebug, const RVParameterDescriptionContainer &theContainer)
{
    const QDebugStateSaver saver(theDebug);
    theDebug.nospace() << "Container Type : " << theContainer.typeName() << "\n"
                       << "Parameters : \n";
    for (const QSharedPointer<RVParameterDescriptionAbstract> &parameter : theContainer.parameters())
        theDebug << *parameter;
    return theDebug;
}
