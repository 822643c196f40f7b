#pragma once

#include "testsupport/RVTestEnvironment.h"

/*
 * The resources that the template tests' fixtures share and that a process reads only once,
 * from the resource folder of their first use: the product type descriptions and the
 * calendar colour and layout schemas. A fixture that wrote its own would find them only when
 * one of its tests came first, so every fixture writes this one set, and before the first
 * test the registries are read from it (not in a child, which reads what its test writes).
 *
 * Products: ALB17 (17) a square page of 2000 print units, ALB18 (18) a landscape page of 2000
 * by 1000, ALB19 (19) a softcover, ALB16 (16) a clamp binding, ALB15 (15) a book whose normal
 * top page starts with the layout "vorgabe", CAL6 (106) a calendar printed on one side; wall
 * decor whose one page measures 900 x 600 (20x30AGP and its compatible 20x30ADP) or 900 x 601
 * (30x45AGP), and the calendar CAL13 of 500 x 500. Other types have no description, so no
 * usable size. Colour schemas "Rot" (red) and "Blau", the layout schema "Monat" (a week per
 * row).
 */
namespace RVFixtureResources {

/// Writes the descriptions below "products" and the two schema files into theTree.
void write(const RVTestTree &theTree);

} // namespace RVFixtureResources
