#pragma once

#include "startscreen/frame/RVStartScreenAbstract.h"
#include "startscreen/frame/RVStartScreenController.h"
#include "startscreen/frame/RVStartScreenTileBuilder.h"

#include <QDomElement>
#include <QStringList>
#include <QVector>

/*
 * Stands in for the tiles: installed while it lives, it builds a plain root tile, registers
 * the "id" of every "product" element below the root at side 0 and its position as tab, and
 * records every call as a line.
 */
class RVRecordingTileBuilder : public RVStartScreenTileBuilder
{
public:
    RVRecordingTileBuilder() { install(this); }
    ~RVRecordingTileBuilder() override { install(nullptr); }

    void setScaleSteps(const QVector<double> &theValues, const QVector<double> &theThresholds) override
    {
        values = theValues;
        thresholds = theThresholds;
        calls.append(QStringLiteral("setScaleSteps"));
    }

    RVStartScreenAbstract *createRootTile(QWidget *theParent, const QDomElement &theRoot) override
    {
        calls.append(QStringLiteral("createRootTile(%1)").arg(theRoot.attribute(QStringLiteral("name"))));
        const QDomNodeList products = theRoot.elementsByTagName(QStringLiteral("product"));
        for (int i = 0; i < products.size(); ++i)
            RVStartScreenController::instance()->registerProduct(
                products.at(i).toElement().attribute(QStringLiteral("id")), 0, i);
        return new RVStartScreenAbstract(nullptr, theParent);
    }

    void raiseProduct(RVStartScreenAbstract *theRootTile, int theSidePos, int theTabPos) override
    {
        Q_UNUSED(theRootTile)
        calls.append(QStringLiteral("raiseProduct(%1,%2)").arg(theSidePos).arg(theTabPos));
    }

    void clearXMLContent() override { calls.append(QStringLiteral("clearXMLContent")); }

    QStringList calls;
    QVector<double> values;
    QVector<double> thresholds;
};
