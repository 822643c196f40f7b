#pragma once

#include "enums/RVJigType.h"
#include "modelbase/decorations/RVAbstractDecorationList.h"
#include "modelbase/jigs/RVJigRegistryAbstract.h"
#include "productproperties/themes/RVThematicCategorySet.h"
#include "rvmodelbase_export.h"
#include "xml/dom/RVXMLBasedRegistry.h"

#include <QDir>
#include <QDomElement>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QSet>

class QMimeData;
class RVAbstractDecoration;
class RVDecorationClipart;
class RVDecorationPassepartout;

/*
 * Every decoration of the design content's "decorations" folders: read from their XML
 * files on first use, owned here, found by unique name, id, key or drag data. Decorations
 * are only ever added; re-reading a changed file registers only the names that are new.
 *
 * The "file" an element names is an SVG inside the decorations folder it was read from
 * and inside the design content, links resolved; anything else is refused, since its
 * files are deleted with the element when the recycle bin is emptied.
 *
 * No lock: everything after instance() runs in the GUI thread, the watcher's re-reading
 * included. The hand-over lists serve the host.
 */
class RVMODELBASE_EXPORT RVDecorationRegistry : public RVXMLBasedRegistry, public RVJigRegistryAbstract
{
    Q_OBJECT

public:
    /// The first call reads every decoration file in the calling thread. Nothing that
    /// reading calls may call instance() again.
    static RVDecorationRegistry *instance();

    /// Reads nothing yet; enters itself for clip art and masks in RVJigRegistry.
    RVDecorationRegistry();
    /// Deletes every registered decoration and leaves RVJigRegistry.
    ~RVDecorationRegistry() override;

    bool parseXML(const QFileInfo &theFile) override;
    /// The "decorations" folders of the design content.
    QList<QDir> supervisedDirectories() const override;
    RVJig *find(const RVJigKey &theKey) const override;
    /// Clip art, then masks.
    QList<RVJigType> supportedJigs() const override;

    RVAbstractDecorationList decorations() const { return myDecorations; }
    /// Of exactly the type.
    RVAbstractDecorationList decorations(RVJigType theType) const;
    RVAbstractDecorationList cliparts() const;
    /// Decorative frames included.
    RVAbstractDecorationList passepartouts() const;
    /// The first with the id, also for id 0.
    RVAbstractDecoration *decoration(int theDesignElementId) const;
    bool isAvailable(int theDesignElementId) const { return decoration(theDesignElementId) != nullptr; }
    bool isMissing(int theDesignElementId) const { return !isAvailable(theDesignElementId); }
    QSet<int> collectAllDesignElementIds() const;
    RVDecorationClipart *findClipart(const QString &theUniqueName) const;
    RVDecorationClipart *findClipart(const QMimeData *theData) const;
    RVDecorationPassepartout *findPassepartout(const QString &theUniqueName) const;
    RVDecorationPassepartout *findPassepartout(const QMimeData *theData) const;
    /// The effective categories of all decorations.
    RVThematicCategorySet categories() const;

    int lastAddedDesignElementId() const { return myLastAddedDesignElementId; }
    void resetLastAddedDesignElementId() { myLastAddedDesignElementId = 0; }
    /// The decoration registered last when it has the type, once; else null.
    RVAbstractDecoration *consumeLastAddedJig(RVJigType theType);
    void addReactivableDecorations(RVAbstractDecoration *theDecoration);
    QList<RVAbstractDecoration *> consumeReadDecorations();
    void addReadDecorations(const QList<RVAbstractDecoration *> &theDecorations);

    RVAbstractDecoration *parseDecorationElement(const QFileInfo &theFile, const QDomElement &theElement);
    /// Null for a type other than clip art or mask alone, a missing file element or a
    /// file that is refused.
    RVAbstractDecoration *createDecoration(const QDomElement &theElement, const QDir &theDir) const;
    QDomElement fileElement(const QDomElement &theElement, const RVJigType &theType) const;
    RVThematicCategorySet collectCategories(const QDomElement &theElement) const;
    void collectCategory(const QDomElement &theElement, RVThematicCategorySet *theCategories) const;
    bool isDupletteOfActiveDecoration(RVAbstractDecoration *theDecoration) const;
    bool isDupletteOfHiddenDecoration(RVAbstractDecoration *theDecoration) const;

private:
    Q_DISABLE_COPY(RVDecorationRegistry)

    /// Whether the element's "file" names an SVG that may be read and later deleted.
    bool isAcceptableFile(const QDomElement &theFileElement, const QDir &theDir) const;

    /// The first registered decoration of the name it is known by.
    RVAbstractDecoration *registeredByName(const QString &theUniqueName) const;

    RVAbstractDecorationList myDecorations;
    // The first registered decoration of each unique name, so that reading many files does
    // not compare every new decoration with every registered one.
    QHash<QString, RVAbstractDecoration *> myFirstByName;
    QList<RVAbstractDecoration *> myReadDecorations;
    int myLastAddedDesignElementId = 0;
};
