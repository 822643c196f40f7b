#pragma once

#include "rvtemplates_export.h"
#include "templates/readers/RVTemplateIO.h"

#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QString>

/*
 * Base of the template readers: the trimmed attribute readers they share, on top of the
 * common vocabulary.
 */
class RVTEMPLATES_EXPORT RVTemplateFactory : public RVTemplateIO
{
public:
    RVTemplateFactory() = default;
    RVTemplateFactory(const RVTemplateFactory &theOther) = default;
    ~RVTemplateFactory() override;

    QString attribute(const QDomElement &theElement, const QString &theName, const QString &theDefault) const;
    QString attribute(const QDomNamedNodeMap &theAttributes, const QString &theName, const QString &theDefault) const;
    bool boolAttribute(const QDomElement &theElement, const QString &theName, bool theDefault) const;
    bool boolAttribute(const QDomNamedNodeMap &theAttributes, const QString &theName, bool theDefault) const;
    int intAttribute(const QDomNamedNodeMap &theAttributes, const QString &theName, int theDefault) const;

    /// theName when it is a relative name that stays below the template's folder ("a/b" too),
    /// else empty and one warning: file names from a template file become paths that are
    /// read, printed and deleted.
    static QString relativeFileName(const QString &theName, const QDomElement &theElement);
};
