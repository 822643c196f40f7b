#pragma once

#include "enums/RVParameterDescriptionContainerUndefinedType.h"
#include "guiwidgets/parameters/RVParameterDescriptionAbstract.h"
#include "rvguiwidgets_export.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QPair>
#include <QPoint>
#include <QSharedDataPointer>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

class QDebug;
class QDomElement;
class RVParameterDescriptionContainerImpl;

/*
 * The settings of one adjustable thing (an effect, a decoration, a film strip): parameters
 * keyed by their name in no defined order, each with the grid cell of its editor, a type
 * name, an XML tag name and an on/off switch over the whole set.
 *
 * A copy-on-write value with atomic counts, so copies may go to other threads. The
 * container stores clones of what is added and hands out clones; only operator[] gives the
 * stored handle itself. The first change to a shared copy clones the parameter handles,
 * which still share their bodies; a body is copied only when its parameter changes.
 * Setters by name never add a parameter.
 *
 * XML: one element named by the tag name (the type name when that is empty) with
 * "myIsCheckableFlag" and "myIsCheckedFlag" ("yes"/"no") and the parameters' values, so
 * parameter names are part of the file format.
 */
class RVGUIWIDGETS_EXPORT RVParameterDescriptionContainer
{
public:
    explicit RVParameterDescriptionContainer(
        const QString &theTypeName = QString(RVParameterDescriptionContainerUndefinedTypeString),
        const QString &theXMLTagName = QString());
    RVParameterDescriptionContainer(const RVParameterDescriptionContainer &theOther);
    RVParameterDescriptionContainer &operator=(const RVParameterDescriptionContainer &theOther);
    ~RVParameterDescriptionContainer();

    QString typeName() const;
    void setXMLTagName(const QString &theTagName);

    /// Adds a clone at nextFreeRow(), column 0; the row is taken before a parameter of the
    /// same name is replaced.
    void add(const QSharedPointer<RVParameterDescriptionAbstract> &theParameter);
    /// Replaces any parameter of the same name (with its position) by a clone of theParameter.
    void add(const QSharedPointer<RVParameterDescriptionAbstract> &theParameter, int theRow, int theColumn);
    void remove(const QString &theName);
    /// Whether a stored parameter carries theName now; a parameter renamed through
    /// operator[] is still stored under its old key.
    bool contains(const QString &theName) const;
    /// A clone, or null.
    QSharedPointer<RVParameterDescriptionAbstract> parameter(const QString &theName) const;
    /// The stored handle, or null: changes through it change this container.
    QSharedPointer<RVParameterDescriptionAbstract> operator[](const QString &theName);
    /// Clones of all parameters.
    QList<QSharedPointer<RVParameterDescriptionAbstract>> parameters() const;
    QStringList parameterNames() const;
    /// The run-time type names of the handles' classes.
    QStringList parameterTypes() const;
    /// Row in x, column in y; (-1, -1) for an absent name.
    QPoint position(const QString &theName) const;
    /// 0 for an empty container, otherwise the largest row plus 1.
    int nextFreeRow() const;
    bool isEmpty() const;
    bool hasVisibleParameters() const;

    /// Invalid for an absent name.
    QVariant value(const QString &theName) const;
    void setValue(const QString &theName, const QVariant &theValue);
    void setDefaultValue(const QString &theName, const QVariant &theValue);
    /// From the user-visible scale, as the parameter maps it.
    void setUIValue(const QString &theName, const QVariant &theValue);
    void setValueToDefault(const QString &theName);
    /// Per name: a true flag sets the UI value, a false one restores the default.
    void setUIParameters(const QMap<QString, QPair<QVariant, bool>> &theParameters);

    bool checkable() const;
    void setCheckable(bool theCheckableFlag);
    bool checked() const;
    void setChecked(bool theCheckedFlag);

    /// Appends the container's element to theElement.
    void toXml(QDomElement &theElement) const;
    /// Reads the flags and values from theElement's first child named by the tag. Without
    /// that child both flags become false and every value stays.
    void setXML(const QDomElement &theElement);

    /// Type name, flags and equal parameters under the same names; positions and tag names
    /// do not count.
    bool operator==(const RVParameterDescriptionContainer &theOther) const;
    bool operator!=(const RVParameterDescriptionContainer &theOther) const;

private:
    /// The stored handle for theName, or null, without detaching.
    RVParameterDescriptionAbstract *find(const QString &theName) const;
    /// The stored handle for theName after detaching, or null without detaching.
    RVParameterDescriptionAbstract *findForChange(const QString &theName);

    QSharedDataPointer<RVParameterDescriptionContainerImpl> d;
};

Q_DECLARE_METATYPE(RVParameterDescriptionContainer)

/// "Container Type : ", "Parameters : " and then every parameter.
RVGUIWIDGETS_EXPORT QDebug operator<<(QDebug theDebug, const RVParameterDescriptionContainer &theContainer);
