#pragma once

#include "core/config/RVDecision.h"
#include "rvcore_export.h"

#include <QDomElement>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

/*
 * Base of the read-only XML configuration files in the resource folder (version.xml,
 * config/keyaccount.xml, ...). The file is found through RVDirectoryConfig::resource()
 * (the newer of the shipped and the writable copy) and loaded in the constructor.
 *
 * A configuration file is a root element whose children are named settings, holding
 * their values as attributes, as their text, or as repeated child elements. Every reader
 * falls back to its default; a missing or malformed file leaves a usable object whose
 * readers all give their defaults.
 *
 * The base constructor loads with the base reload(); a subclass that derives values
 * overrides reload() (calling the base first) and reads them itself. reload() must not
 * run while another thread reads the same object.
 */
class RVCORE_EXPORT RVXMLConfig : public QObject
{
    Q_OBJECT

public:
    explicit RVXMLConfig(const QString &theFileName);
    ~RVXMLConfig() override;

    /// Loads theFileName (relative to the resource folder); true when a root element was read.
    bool loadXML(const QString &theFileName);

    QDomElement documentElement() const;
    /// The first child element of the root named theName.
    QDomElement findDomElement(const QString &theName) const;
    /// The first direct child node of the root named theName.
    QDomNode findDomNode(const QString &theName) const;

    /// The attribute of the root's child theNode; theDefault when the child is missing,
    /// or when the attribute is empty and theDefault is not.
    QString getAttributeOfNode(const QString &theNode, const QString &theAttribute, const QString &theDefault) const;
    bool getBoolAttributeOfNode(const QString &theNode, const QString &theAttribute, bool theDefault) const;
    bool getBoolAttributeOfNode(const QString &theNode, const QString &theAttribute, const QString &theDefault) const;
    /// An empty or missing attribute gives theDefault; text that is no number gives 0.
    int getIntAttributeOfNode(const QString &theNode, const QString &theAttribute, int theDefault) const;
    /// "yes" (any case) gives yes, "no" gives no, anything else theDefault.
    RVDecision decisionAttribute(const QString &theNode, const QString &theAttribute, RVDecision theDefault) const;

    /// The text of the root's child element theNode; an empty text gives a non-empty theDefault.
    QString findNode(const QString &theNode, const QString &theDefault) const;
    int getIntValueOfElement(const QString &theName, const QDomElement &theParent, const int &theDefault) const;
    bool getBoolValueOfElement(const QString &theName, const QDomElement &theParent, const bool &theDefault) const;
    /// The texts of all child elements theName of theParent, in document order.
    QStringList getValuesOfElements(const QString &theName, const QDomElement &theParent) const;
    /// Those texts as integers; a text that is no number is left out with a warning.
    QList<int> getIntValuesOfElements(const QString &theName, const QDomElement &theParent) const;

    /// A null text gives theDefault; "yes", "true", "1" are true and "no", "false", "0"
    /// false (any case, blanks ignored); any other text is true when it contains "mac",
    /// a platform word of shipped files.
    static bool booleanValue(const QString &theText, bool theDefault);

public Q_SLOTS:
    virtual void reload();

protected:
    QString myFileName;
    QDomElement myDocumentElement;
};
