/*
 * Checks what the factory promises to the docks and menus that use its actions: the keys,
 * captions, tool tips and icons. The first four tests only read the one staged factory they share,
 * so they do not depend on their order. The last one needs no factory, as it calls static
 * functions on an action of its own.
 */
#include "imageprocessinggui/actions/RVImageProcessingActionFactory.h"

#include "imageprocessinggui/tests/actions/RVStagedFactory.h"

#include <QAction>

#include <gtest/gtest.h>

// The key is the effect's name and not the caption: the dots belong to the caption, the comparison
// is case-sensitive, and an unknown name gives null.
TEST(RVImageProcessingActionFactoryTest, ActionsAreKeyedByEffectName)
{
    RVImageProcessingActionFactory *factory = RVStagedFactory::get().factory;
    // Kept in a local so that cbegin() and cend() below belong to the same map.
    const QMap<QString, QAction *> actions = factory->actions();
    EXPECT_EQ(factory->getAction(QStringLiteral("Skalieren"))->text(), QStringLiteral("Skalieren..."));
    EXPECT_EQ(factory->getAction(QStringLiteral("Skalieren...")), nullptr);
    EXPECT_EQ(factory->getAction(QStringLiteral("skalieren")), nullptr);
    for (auto it = actions.cbegin(); it != actions.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        // Compares only the beginning, because some captions add dots to the name.
        EXPECT_TRUE(it.value()->text().startsWith(it.key()));
        EXPECT_EQ(it.value()->property("IsEditingAction"), QVariant(true));
        // Without a parent, no widget takes the action along when it is destroyed.
        EXPECT_EQ(it.value()->parent(), nullptr);
        EXPECT_TRUE(it.value()->shortcut().isEmpty());
        EXPECT_FALSE(it.value()->isCheckable());
    }
    // A second instance() makes nothing new.
    EXPECT_EQ(RVImageProcessingActionFactory::instance(), factory);
    // The values are pointers, so equality means the very same QAction objects and not merely the
    // same names.
    EXPECT_EQ(RVImageProcessingActionFactory::instance()->actions(), actions);
}

TEST(RVImageProcessingActionFactoryTest, HoldsEveryEffectInNameOrder)
{
    // QMap sorts its keys by character code, not by German rules: "3D Kacheln" comes before the
    // letters and "Ölgemälde" after "Welle", because Ö has a higher code than W. A new or renamed
    // effect has to be entered at its place in this order.
    const QStringList names = {
        QStringLiteral("3D Kacheln"),
        QStringLiteral("Bewegungsunschärfe"),
        QStringLiteral("Blöcke"),
        QStringLiteral("Collage"),
        QStringLiteral("Einfärben"),
        QStringLiteral("Explosion"),
        QStringLiteral("Gammakorrektur"),
        QStringLiteral("Gravur"),
        QStringLiteral("Horizontal spiegeln"),
        QStringLiteral("Implosion"),
        QStringLiteral("Kohlezeichnung"),
        QStringLiteral("Kontrast und Helligkeit"),
        QStringLiteral("Kreisbogen"),
        QStringLiteral("Poster"),
        QStringLiteral("Prismenlinsen"),
        QStringLiteral("Radialer Weichzeichner"),
        QStringLiteral("Relief"),
        QStringLiteral("Rote Augen Korrektur"),
        QStringLiteral("Schatten"),
        QStringLiteral("Schwache Konturen"),
        QStringLiteral("Schwarzweiß"),
        QStringLiteral("Sepia"),
        QStringLiteral("Skalieren"),
        QStringLiteral("Sprüheffekt"),
        QStringLiteral("Starke Konturen"),
        QStringLiteral("Strichzeichnung"),
        QStringLiteral("Tontrennung"),
        QStringLiteral("Vertikal spiegeln"),
        QStringLiteral("Verwirbeln"),
        QStringLiteral("Wasserringe"),
        QStringLiteral("Weichzeichner"),
        QStringLiteral("Welle"),
        QStringLiteral("Ölgemälde"),
    };
    // Comparing whole lists catches a lacking, an extra and a misplaced name alike.
    EXPECT_EQ(RVStagedFactory::get().factory->actions().keys(), names);
}

TEST(RVImageProcessingActionFactoryTest, DialogEffectsEndInDotsAndTheOthersDoNot)
{
    RVImageProcessingActionFactory *factory = RVStagedFactory::get().factory;
    // These 11 names and the 22 further down add up to the 33 of the list above; a new effect
    // belongs in one of the two groups.
    const char *const plain[] = {"Tontrennung",
                                 "Gravur",
                                 "Relief",
                                 "Schwarzweiß",
                                 "Poster",
                                 "Starke Konturen",
                                 "Schwache Konturen",
                                 "Horizontal spiegeln",
                                 "Vertikal spiegeln",
                                 "Rote Augen Korrektur",
                                 "Strichzeichnung"};
    for (const char *name : plain) {
        // The literals hold umlauts and ß in UTF-8; read as Latin-1, "Schwarzweiß" would end in
        // two wrong characters and not be found.
        QAction *action = factory->getAction(QString::fromUtf8(name));
        // Has to stop the test here, as the next line dereferences the pointer.
        ASSERT_NE(action, nullptr) << name;
        EXPECT_EQ(action->text(), QString::fromUtf8(name));
    }
    const char *const dialogs[] = {"Gammakorrektur",
                                   "Ölgemälde",
                                   "Kohlezeichnung",
                                   "Sepia",
                                   "Bewegungsunschärfe",
                                   "Verwirbeln",
                                   "Kreisbogen",
                                   "Explosion",
                                   "Implosion",
                                   "Weichzeichner",
                                   "Kontrast und Helligkeit",
                                   "Welle",
                                   "Prismenlinsen",
                                   "Wasserringe",
                                   "3D Kacheln",
                                   "Radialer Weichzeichner",
                                   "Sprüheffekt",
                                   "Blöcke",
                                   "Collage",
                                   "Skalieren",
                                   "Einfärben",
                                   "Schatten"};
    for (const char *name : dialogs) {
        QAction *action = factory->getAction(QString::fromUtf8(name));
        ASSERT_NE(action, nullptr) << name;
        // The suffix is three single dots, not the one ellipsis character.
        EXPECT_EQ(action->text(), QString::fromUtf8(name) + QStringLiteral("..."));
    }
}

TEST(RVImageProcessingActionFactoryTest, ToolTipsAndIconsComeFromTheEffects)
{
    RVImageProcessingActionFactory *factory = RVStagedFactory::get().factory;
    // The blank at the end is part of the text: it separates the tool tip from a shortcut appended
    // later, as in "Sepia (Ctrl+G)".
    EXPECT_EQ(factory->getAction(QStringLiteral("Sepia"))->toolTip(),
              QStringLiteral("Farben des Fotos in Sepiafarben umwandeln "));
    for (const char *name : {"Einfärben", "Skalieren", "Horizontal spiegeln", "Vertikal spiegeln"}) {
        // The fallback strips the dots, so "Skalieren..." is expected to show "Skalieren". text()
        // returns a copy, so remove() leaves the action's caption alone.
        QAction *action = factory->getAction(QString::fromUtf8(name));
        // QAction falls back to its text when it has no tool tip of its own.
        EXPECT_EQ(action->toolTip(), action->text().remove(QStringLiteral("..."))) << name;
    }
    // Every action has its picture, the two compiled-in ":marenta/" ones included, and the
    // icon list lacks none.
    const QMap<QString, QAction *> actions = factory->actions();
    // Asks for a real pixmap, because a QIcon can be non-null although its picture file is
    // missing.
    for (auto it = actions.cbegin(); it != actions.cend(); ++it)
        EXPECT_FALSE(it.value()->icon().pixmap(16).isNull()) << it.key().toStdString();
    const QStringList &warnings = RVStagedFactory::get().warnings;
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
}

TEST(RVImageProcessingActionFactoryTest, ExtendedToolTipAppendsTheExtensionOrTheShortcut)
{
    QAction action(nullptr);
    EXPECT_EQ(RVImageProcessingActionFactory::shortcutString(&action), QString());
    // With neither extension nor shortcut the text is set as it is, its last blank included.
    RVImageProcessingActionFactory::setExtentedTooltip(&action, QStringLiteral("Sepia "), QString());
    EXPECT_EQ(action.toolTip(), QStringLiteral("Sepia "));
    // The action keeps this shortcut for the rest of the test.
    action.setShortcut(QKeySequence(Qt::CTRL + Qt::Key_G));
    EXPECT_EQ(RVImageProcessingActionFactory::shortcutString(&action), QStringLiteral("(Ctrl+G)"));
    RVImageProcessingActionFactory::setExtentedTooltip(&action, QStringLiteral("Sepia "), QString());
    EXPECT_EQ(action.toolTip(), QStringLiteral("Sepia (Ctrl+G)"));
    // A given extension takes the place of the shortcut, which is still set but does not appear.
    // No blank is put between the two parts, so the caller has to supply it.
    RVImageProcessingActionFactory::setExtentedTooltip(&action, QStringLiteral("A"), QStringLiteral("B"));
    EXPECT_EQ(action.toolTip(), QStringLiteral("AB"));
}
