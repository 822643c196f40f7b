/*
 * Loads the cell templates into a map and finds the one for a cell, by exact key or by the closest
 * size. Keys have the form name, width code, height code and type, as in "cell_2_1_normal", and
 * the nearest search takes them apart again at the separator. The constructor loads the file, so
 * the first instance() call reads it; update() empties the map and reads anew, which ends the life
 * of template pointers handed out before.
 */
#include "startscreen/objects/RVStartScreenCellLayoutTemplateRegistry.h"

#include "core/config/RVDirectoryConfig.h"
#include "core/config/RVXMLLoader.h"
#include "startscreen/log/RVStartScreenLog.h"

#include <QDomElement>
#include <QFileInfo>
#include <QTextStream>

#include <cmath>

namespace {

const QString NORMAL = QStringLiteral("normal");
const QChar SEPARATOR(QLatin1Char('_'));
constexpr float NO_SCORE = 9999999.0f;
constexpr float OTHER_TYPE_NORMAL = 1000.0f;
constexpr float OTHER_TYPE = 2000.0f;

// The size a cell code stands for; 0 for a code that is no positive number.
float sizeOfCode(int theCode)
{
    // Codes 23 and 34 are fractions, not whole sizes; other positive codes are the size itself.
    if (theCode == 23)
        return 0.66f;
    if (theCode == 34)
        return 0.75f;
    return theCode > 0 ? float(theCode) : 0.0f;
}

} // namespace

RVStartScreenCellLayoutTemplateRegistry *RVStartScreenCellLayoutTemplateRegistry::instance()
{
    static RVStartScreenCellLayoutTemplateRegistry theRegistry;
    return &theRegistry;
}

RVStartScreenCellLayoutTemplateRegistry::RVStartScreenCellLayoutTemplateRegistry()
{
    load();
}

const RVStartScreenCellLayoutTemplate *
RVStartScreenCellLayoutTemplateRegistry::findTemplate(const QString &theKey) const
{
    const auto found = myTemplates.constFind(theKey);
    return found == myTemplates.constEnd() ? nullptr : found.value().get();
}

const RVStartScreenCellLayoutTemplate *
RVStartScreenCellLayoutTemplateRegistry::findTemplate(QString &theCellName, const QString &theType) const
{
    // An exact hit leaves theCellName as it was; only the nearest search may change it.
    if (const RVStartScreenCellLayoutTemplate *exact = findTemplate(theCellName + SEPARATOR + theType))
        return exact;
    return findNearestTemplate(theCellName, theType);
}

const RVStartScreenCellLayoutTemplate *
RVStartScreenCellLayoutTemplateRegistry::findNearestTemplate(QString &theCellName, const QString &theType) const
{
    const QStringList request = theCellName.split(SEPARATOR);
    // A request has three parts, such as "cell_2_1", while the keys below have four because the
    // type is appended. A type with an underscore of its own would give a fifth part and be passed
    // over in this search.
    if (request.size() != 3)
        return nullptr;
    // toInt() gives 0 for text that is no number, which the size check below then rejects.
    const float width = sizeOfCode(request.at(1).toInt());
    const float height = sizeOfCode(request.at(2).toInt());
    // A size of 0 has no ratio to compare: such a request finds nothing.
    if (width <= 0 || height <= 0)
        return nullptr;
    const float ratio = width / height;
    float best = NO_SCORE;
    QString bestName;
    for (auto it = myTemplates.constBegin(); it != myTemplates.constEnd(); ++it) {
        const QStringList parts = it.key().split(SEPARATOR);
        if (parts.size() != 4)
            continue;
        const int widthCode = parts.at(1).toInt();
        const int heightCode = parts.at(2).toInt();
        const float w = sizeOfCode(widthCode);
        const float h = sizeOfCode(heightCode);
        if (w <= 0 || h <= 0)
            continue;
        // The quotient of the two aspect ratios is turned over when below 1, so too wide and too
        // narrow count alike and 1 means the same shape.
        float r = ratio / (w / h);
        if (r < 1)
            r = 1 / r;
        // Size differences and shape multiply, and 1 is a perfect fit. For "cell_2_1", a
        // "cell_3_1" scores 2 * 1 * 1.5 = 3 and a "cell_4_2" scores 3 * 2 * 1 = 6, so the first is
        // nearer.
        float score = (1 + std::fabs(width - w)) * (1 + std::fabs(height - h)) * r;
        const QString &type = parts.at(3);
        // The additions outweigh ordinary size differences: a template of the wanted type comes
        // first, then a normal one, then one of another type.
        if (type != theType)
            score += type == NORMAL || type.isEmpty() ? OTHER_TYPE_NORMAL : OTHER_TYPE;
        // Strictly less, so on equal scores the first key in map order stays.
        if (score < best) {
            best = score;
            bestName = QStringLiteral("cell_%1_%2").arg(widthCode).arg(heightCode);
        }
    }
    if (bestName.isEmpty())
        return nullptr;
    // The caller's name changes before the lookups, so it names the chosen size whichever of them
    // succeeds.
    theCellName = bestName;
    if (const RVStartScreenCellLayoutTemplate *ofType = findTemplate(bestName + SEPARATOR + theType))
        return ofType;
    // The score covered sizes of other types too, so the chosen size may have neither the wanted
    // nor the normal type; the result is then null.
    return findTemplate(bestName + SEPARATOR + NORMAL);
}

void RVStartScreenCellLayoutTemplateRegistry::load()
{
    const QString path = RVDirectoryConfig::instance()->resource(QStringLiteral("startscreen/celllayout.xml"), false);
    if (!QFileInfo(path).isReadable()) {
        qCDebug(rvStartScreenLog).noquote()
            << QStringLiteral("Cell-Layout-XML Datei \"%1\"für die Startseite wurde nicht gefunden!").arg(path);
        // Without a readable file the map gets no entries and lookups return null.
        return;
    }
    const QDomElement root = RVXMLLoader::loadDocumentElement(QFileInfo(path));
    for (QDomElement layout = root.firstChildElement(QStringLiteral("layout")); !layout.isNull();
         layout = layout.nextSiblingElement(QStringLiteral("layout"))) {
        QString text;
        QTextStream stream(&text);
        // Writes the layout element itself with its children, so the template text includes the
        // "layout" tag.
        layout.save(stream, 1);
        stream.flush();
        // One template serves all types of the layout; the shared pointer lets several keys hold
        // it.
        const auto cellTemplate = std::make_shared<const RVStartScreenCellLayoutTemplate>(text);
        const QString name = layout.attribute(QStringLiteral("name"));
        // Splitting a missing attribute gives one empty type, stored as normal. The types
        // "big,small" of "cell_2_1" give the keys "cell_2_1_big" and "cell_2_1_small"; a later
        // layout with the same key replaces the earlier one.
        for (const QString &type : layout.attribute(QStringLiteral("celllayouttype")).split(QLatin1Char(',')))
            myTemplates.insert(name + SEPARATOR + (type.isEmpty() ? NORMAL : type), cellTemplate);
    }
}

void RVStartScreenCellLayoutTemplateRegistry::update()
{
    // load() only inserts, so without clearing, templates no longer in the file would remain.
    myTemplates.clear();
    load();
}
