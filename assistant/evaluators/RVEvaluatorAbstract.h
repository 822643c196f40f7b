#pragma once

#include "foto/model/RVFoto.h"
#include "rvassistant_export.h"

#include <QImage>

class RVClusterItem;
class RVEvaluatorCache;

/*
 * Turns a photo into a number that says how good it is for a product. The measures that
 * cost pixel work are kept in RVEvaluatorCache. One evaluator is called from several pool
 * threads at once: it reads only its own members, set before the jobs start.
 */
class RVASSISTANT_EXPORT RVEvaluatorAbstract
{
public:
    explicit RVEvaluatorAbstract(double theWeight);
    virtual ~RVEvaluatorAbstract();

    RVEvaluatorAbstract(const RVEvaluatorAbstract &) = delete;
    RVEvaluatorAbstract &operator=(const RVEvaluatorAbstract &) = delete;

    /// By default the measure of the item's photo.
    virtual double evaluate(RVClusterItem *theItem);
    /// By default 0.
    virtual double evaluate(const RVFoto &theFoto);

    /// The measure times the weight; a weight of exactly 0 measures nothing.
    double evaluateWeighted(RVClusterItem *theItem);
    double evaluateWeighted(const RVFoto &theFoto);
    void setWeight(double theWeight) { myWeight = theWeight; }
    double weight() const { return myWeight; }

    /// The 160 x 160 picture, loaded at once when missing, in 32 bits a pixel.
    QImage thumbnail(const RVFoto &theFoto) const;
    /// The 500 x 500 picture, the same way.
    QImage midRes(const RVFoto &theFoto) const;
    RVEvaluatorCache *cache() const;

private:
    double myWeight;
};
