/*
 * Builds the search and information docks on the stack once the fixtures have started up, ties a
 * table model to the information dock, and checks names, close button tips and what a dock and a
 * model without a photo answer.
 */
#include "viewer/panels/VDMetaDataSearchWidget.h"
#include "viewer/panels/VDMetaDataTableModel.h"
#include "viewer/panels/VDMetaDataWidget.h"
#include "viewer/tests/photos/VDPhotoFixtures.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

namespace {

// The docks the dock registry builds, without parent, each under its registry name and with
// its close button's tool tip.
TEST(VDMetaDataPanelsTest, TheDocksAreBuiltUnderTheirRegistryNames)
{
    VDPhotoFixtures::startUp();
    VDMetaDataSearchWidget search;
    VDMetaDataWidget information;
    VDMetaDataTableModel table;
    information.setExifData(&table);
    information.hideSaveButtons();

    EXPECT_EQ(search.objectName(), QStringLiteral("RVMetaDataSearchWidget"));
    EXPECT_EQ(information.objectName(), QStringLiteral("RVMetaDataWidget"));
    EXPECT_EQ(search.findChild<QAbstractButton *>(QStringLiteral("qt_dockwidget_closebutton"))->toolTip(),
              QStringLiteral("Filtern nach Metadaten schließen"));
    EXPECT_EQ(information.findChild<QAbstractButton *>(QStringLiteral("qt_dockwidget_closebutton"))->toolTip(),
              QStringLiteral("Fotoinformationen schließen"));
    EXPECT_EQ(table.columnCount(), 1);
    // The dock was never shown, so its batch keyword list has no focus and the delete key is left
    // to others.
    EXPECT_FALSE(information.handleDel());
}

} // namespace
