/*
 * Works out a background's id from XML attributes and holds it with an optional multicolour
 * variant in implicitly shared data. The XML constructor reads the multicolour id first, then lets
 * detectBackgroundID() try the name and the file name. Which id counts is decided again on each
 * backgroundID() call, because a copy may carry another variant. The hash key is cached, so each
 * constructor that fills in or replaces data ends with updateHashKey().
 */
#include "templates/model/RVTemplateBackgroundDefinition.h"

#include "xml/dom/RVXMLParser.h"

#include <QHash>
#include <QRegularExpression>
#include <QSharedData>

#include <mutex>

namespace {
// Keeps the hue apart from the smaller terms of the hash key: hue 120, fading 50 and id 7 give
// 120057.
const int HUE_WEIGHT = 1000;
/// The id of a clamp colour that the table does not know.
const int UNKNOWN_CLAMP_ID = 3;

// The compiled patterns and the clamp table, built once and shared by all definitions.
struct Detection
{
    std::mutex myMutex;
    // Captures the six characters after "clamp-" as the key into myClampIDs; the name must hold
    // nothing else.
    const QRegularExpression myClamp {QStringLiteral("^clamp-(\\w{6})$")};
    // The digits are the id itself: "leather-12" gives 12.
    const QRegularExpression myCover {QStringLiteral("^(cromo|leather)-(\\d+)$")};
    // Takes at most the last four digits before a three-character extension: "bg_0123.png" gives
    // 123, "12345.jpg" gives 2345, and "12.jpeg" does not match.
    const QRegularExpression myFileNumber {QStringLiteral("(\\d{1,4})\\.\\w{3}$")};
    // Keys are compared exactly, including case, so they must be spelled as the names spell them;
    // "clamp-621E37" gives 9.
    const QHash<QString, int> myClampIDs {
        {QStringLiteral("000000"), 1},  {QStringLiteral("ff0000"), 2},  {QStringLiteral("621E37"), 9},
        {QStringLiteral("E1E2BA"), 10}, {QStringLiteral("FFFFCC"), 5},  {QStringLiteral("330000"), 4},
        {QStringLiteral("44537C"), 21}, {QStringLiteral("332620"), 22}, {QStringLiteral("AA303F"), 23},
        {QStringLiteral("DCB5B0"), 24}, {QStringLiteral("A3A750"), 25}, {QStringLiteral("EEEDEB"), 26}};
};

Detection &detection()
{
    // Built on the first call; the language guarantees that this happens once even when several
    // threads arrive together.
    static Detection theDetection;
    return theDetection;
}

// Both callers treat 0 as "has no multicolour id".
int multiColorID(const QDomNamedNodeMap &theAttributes)
{
    return RVXMLParser::intAttribute(theAttributes, QStringLiteral("multicolor_id"), 0);
}
} // namespace

/// The shared data of RVTemplateBackgroundDefinition.
class RVTemplateBackgroundDefinitionImpl : public QSharedData
{
public:
    RVTemplateBackgroundDefinitionImpl() = default;
    // QSharedData's copy constructor starts with a fresh reference count, so the default copy is
    // what detaching needs.
    RVTemplateBackgroundDefinitionImpl(const RVTemplateBackgroundDefinitionImpl &) = default;
    virtual ~RVTemplateBackgroundDefinitionImpl();
    virtual bool operator==(const RVTemplateBackgroundDefinitionImpl &theOther) const;
    virtual int hashKey() const { return myHashKey; }

    /// The id a background's name or file name carries; see the rules below.
    int detectBackgroundID(const QString &theName, const QString &theFileName) const;
    // Must run after each change of myMultiColorConfig or myBackgroundID, as hashKey() only
    // returns the stored value.
    void updateHashKey();

    RVMultiColorConfig myMultiColorConfig;
    int myMultiColorID = 0;
    int myBackgroundID = 0;
    bool myNeverCenter = false;
    int myHashKey = 0;
};

RVTemplateBackgroundDefinitionImpl::~RVTemplateBackgroundDefinitionImpl() = default;

bool RVTemplateBackgroundDefinitionImpl::operator==(const RVTemplateBackgroundDefinitionImpl &theOther) const
{
    // The cached key comes first as a cheap way to tell most different definitions apart; equal
    // keys prove nothing, since different hue, fading and id can add up to the same sum, so the
    // fields are compared too.
    return myHashKey == theOther.myHashKey && myNeverCenter == theOther.myNeverCenter &&
        myMultiColorID == theOther.myMultiColorID && myBackgroundID == theOther.myBackgroundID &&
        myMultiColorConfig == theOther.myMultiColorConfig;
}

int RVTemplateBackgroundDefinitionImpl::detectBackgroundID(const QString &theName, const QString &theFileName) const
{
    // Reads two members, so they must be set before this method is called.
    if (myMultiColorID != 0 && myMultiColorConfig.isValid())
        return myMultiColorID;
    Detection &d = detection();
    // Held until return, so one thread at a time uses the shared patterns.
    const std::lock_guard<std::mutex> lock(d.myMutex);
    const QRegularExpressionMatch clamp = d.myClamp.match(theName);
    if (clamp.hasMatch())
        return d.myClampIDs.value(clamp.captured(1), UNKNOWN_CLAMP_ID);
    // The name is tried in both forms before the file name, so "cromo-7" with file "0123.png"
    // gives 7, not 123.
    const QRegularExpressionMatch cover = d.myCover.match(theName);
    if (cover.hasMatch())
        return cover.captured(2).toInt();
    const QRegularExpressionMatch number = d.myFileNumber.match(theFileName);
    if (number.hasMatch())
        return number.captured(1).toInt();
    // Neither name nor file name carries an id.
    return 0;
}

void RVTemplateBackgroundDefinitionImpl::updateHashKey()
{
    // Uses the stored id, not the one backgroundID() may answer for a valid variant.
    myHashKey = myMultiColorConfig.hue() * HUE_WEIGHT + myMultiColorConfig.fading() + myBackgroundID;
}

RVTemplateBackgroundDefinition::RVTemplateBackgroundDefinition()
    : d(new RVTemplateBackgroundDefinitionImpl)
{
    d->updateHashKey();
}

RVTemplateBackgroundDefinition::RVTemplateBackgroundDefinition(bool theNeverCenter, int theID,
                                                               const RVMultiColorConfig &theConfig)
    : d(new RVTemplateBackgroundDefinitionImpl)
{
    d->myNeverCenter = theNeverCenter;
    d->myMultiColorID = theID;
    // The same id in both fields makes backgroundID() return theID whether theConfig is valid or
    // not.
    d->myBackgroundID = theID;
    d->myMultiColorConfig = theConfig;
    d->updateHashKey();
}

bool RVTemplateBackgroundDefinition::isSuitableForMultiColor(const QDomNamedNodeMap &theAttributes)
{
    return multiColorID(theAttributes) != 0;
}

RVTemplateBackgroundDefinition::RVTemplateBackgroundDefinition(const QDomNamedNodeMap &theAttributes)
    : d(new RVTemplateBackgroundDefinitionImpl)
{
    // Has to precede detectBackgroundID(), which looks at this id.
    d->myMultiColorID = multiColorID(theAttributes);
    d->myNeverCenter = RVXMLParser::boolAttribute(theAttributes, QStringLiteral("doNotCenter"), false);
    d->myBackgroundID =
        d->detectBackgroundID(RVXMLParser::attribute(theAttributes, QStringLiteral("name"), QString()),
                              RVXMLParser::attribute(theAttributes, QStringLiteral("filename"), QString()));
    d->updateHashKey();
}

RVTemplateBackgroundDefinition::RVTemplateBackgroundDefinition(const RVTemplateBackgroundDefinition &theOther,
                                                               const RVMultiColorConfig &theConfig)
    : d(theOther.d)
{
    // Detaches: the other definition keeps its variant.
    d->myMultiColorConfig = theConfig;
    // The key copied from theOther was computed with its own variant.
    d->updateHashKey();
}

RVTemplateBackgroundDefinition::RVTemplateBackgroundDefinition(const RVTemplateBackgroundDefinition &theOther) =
    default;
RVTemplateBackgroundDefinition &
RVTemplateBackgroundDefinition::operator=(const RVTemplateBackgroundDefinition &theOther) = default;
// The copy operations and the destructor are defaulted here rather than in the header because
// QSharedDataPointer needs the complete Impl class to copy or delete it.
RVTemplateBackgroundDefinition::~RVTemplateBackgroundDefinition() = default;

bool RVTemplateBackgroundDefinition::operator==(const RVTemplateBackgroundDefinition &theOther) const
{
    // Copies that still share their data are equal without comparing fields.
    return d == theOther.d || *d == *theOther.d;
}

int RVTemplateBackgroundDefinition::backgroundID() const
{
    // With multicolour id 40 and detected id 123, a valid variant answers 40 and anything else
    // 123.
    if (d->myMultiColorID != 0 && d->myMultiColorConfig.isValid())
        return d->myMultiColorID;
    return d->myBackgroundID;
}

int RVTemplateBackgroundDefinition::hashKey() const
{
    return d->hashKey();
}

bool RVTemplateBackgroundDefinition::neverCenterBackground() const
{
    return d->myNeverCenter;
}

RVMultiColorConfig RVTemplateBackgroundDefinition::multiColorConfig() const
{
    return d->myMultiColorConfig;
}

bool RVTemplateBackgroundDefinition::isMultiColor() const
{
    return d->myMultiColorConfig.isValid();
}

bool RVTemplateBackgroundDefinition::isSuitableForMultiColor() const
{
    // Tells only that a variant is possible; isMultiColor() tells whether a valid one is set.
    return d->myMultiColorID != 0;
}

bool RVTemplateBackgroundDefinition::hasCompatibleMultiColorConfig(const RVMultiColorConfig &theConfig) const
{
    return d->myMultiColorConfig.isCompatibleTo(theConfig);
}
