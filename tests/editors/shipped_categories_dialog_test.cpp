// Add Shipped Categories as the dialogs show it: a folder that lacks none is only told so, Cancel
// adds nothing, and every language's library is offered, the player's first.
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>

#include "LibraryDialogs.h"
#include "ShippedCategoriesDialog.h"
#include "editors_support.h"

using namespace editortest;

namespace {

// The title of the messages in this flow; each test calls Press(kTitle) on the prompter before
// such a message is expected.
const QString kTitle = QStringLiteral("Add Shipped Categories");

class ShippedCategoriesDialogTest : public EditorTest {
protected:
    // The shipped library holds Animals and Space, while the player's folder holds only ANIMALS,
    // registered in categories. ANIMALS differs from Animals only in letter case, so Space is the
    // one category the player lacks.
    void SetUp() override {
        std::filesystem::create_directories(shipped);
        std::filesystem::create_directories(player);
        WriteFile(shipped + "/Animals.pz", FileOf({"Lion"}));
        WriteFile(shipped + "/Space.pz", FileOf({"Comet"}));
        WriteFile(player + "/ANIMALS.pz", FileOf({"Gnu"}, false));
        categories.Add(player + "/ANIMALS.pz", "ANIMALS");
    }

    // A German library beside the English one: "animals" differs from the folder's ANIMALS only
    // in letter case, so it is never offered.
    void AddGermanLibrary() {
        std::filesystem::create_directories(shipped + "/de");
        WriteFile(shipped + "/de/Tiere.pz", FileOf({"Katze"}));
        WriteFile(shipped + "/de/" + kCapitals + ".pz", FileOf({"Berlin"}));
        WriteFile(shipped + "/de/animals.pz", FileOf({"Gnu"}));
    }

    const std::string shipped = folder / "shipped";
    const std::string player = folder / "player";
    // Split into two literals because a hex escape takes every following hex digit, and "d" is
    // one; written as one literal the escape would not end after its two digits.
    const std::string kCapitals = "Hauptst\xC3\xA4"
                                  "dte"; // UTF-8, as the desktop names files
    // The same name as a QString, compared with the dialog's rows and the report.
    const QString kCapitalsShown = QString::fromUtf8("Hauptst\u00E4dte");
    CategoryLibrary categories{player};
};

// Returns the combo box's item texts in order, so a test can check which language is offered
// first.
QStringList Languages(const QComboBox& choice) {
    QStringList languages;
    for (int i = 0; i < choice.count(); ++i) {
        languages << choice.itemText(i);
    }
    return languages;
}

TEST_F(ShippedCategoriesDialogTest, AFolderThatLacksNoneIsOnlyToldSo) {
    // With space added, the folder holds both shipped categories under other letter case, so no
    // dialog opens and only a message is shown.
    WriteFile(player + "/space.pz", FileOf({"Mars"}));
    categories.Add(player + "/space.pz", "space");
    prompter.Press(kTitle);

    LibraryDialogs::AddShippedCategories(nullptr, categories, shipped, "", prompter);

    EXPECT_EQ(prompter.Last().text, "Your folder already has every shipped category.");
    EXPECT_EQ(ListFolder(player), (std::vector<std::string>{"ANIMALS.pz", "space.pz"}));
}

TEST_F(ShippedCategoriesDialogTest, CancelAddsNothingAndOkAddsTheCheckedOnes) {
    // Cancel runs first, so the checks after the loop see only the ok pass; the prompter is
    // prepared for a message only in the ok pass.
    for (const char* button : {"cancel", "ok"}) {
        SCOPED_TRACE(button);
        QStringList rows;
        // WhenModalOpens runs the lambda once the dialog is shown modally; Reached afterwards
        // confirms that the dialog opened.
        WhenModalOpens<ShippedCategoriesDialog> drive([&](ShippedCategoriesDialog& dialog) {
            rows = Rows(*dialog.findChild<QListWidget*>("categories"));
            dialog.findChild<QPushButton*>(button)->click();
        });
        if (QString(button) == "ok") {
            prompter.Press(kTitle);
        }
        LibraryDialogs::AddShippedCategories(nullptr, categories, shipped, "", prompter);
        ASSERT_TRUE(drive.Reached());
        EXPECT_EQ(rows, QStringList{"Space"}) << "Animals is there as ANIMALS";
        EXPECT_EQ(std::filesystem::exists(player + "/Space.pz"), QString(button) == "ok");
    }
    EXPECT_EQ(prompter.Last().text, "1 category was added:\nSpace");
    EXPECT_EQ(ReadFile(player + "/Space.pz"), FileOf({"Comet"}));
    // The player's own ANIMALS.pz keeps its content.
    EXPECT_EQ(ReadFile(player + "/ANIMALS.pz"), FileOf({"Gnu"}, false));
}

TEST_F(ShippedCategoriesDialogTest, ThePlayersLanguageIsOfferedFirstThenEveryOtherLibrary) {
    AddGermanLibrary();
    const struct {
        const char* language;
        QStringList languages;
        QStringList rows; // of the language shown first
    } cases[] = {
        {"", {"English", "German"}, {"Space"}},
        {"de", {"German", "English"}, {kCapitalsShown, "Tiere"}},
        {"fr", {"English", "German"}, {"Space"}}, // no French library
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        QStringList languages;
        QStringList rows;
        WhenModalOpens<ShippedCategoriesDialog> drive([&](ShippedCategoriesDialog& dialog) {
            languages = Languages(*dialog.findChild<QComboBox*>("language"));
            rows = Rows(*dialog.findChild<QListWidget*>("categories"));
            dialog.findChild<QPushButton*>("cancel")->click();
        });
        LibraryDialogs::AddShippedCategories(nullptr, categories, shipped, c.language, prompter);
        ASSERT_TRUE(drive.Reached());
        EXPECT_EQ(languages, c.languages);
        EXPECT_EQ(rows, c.rows);
    }
    // Every pass cancels, so the folder ends as it started.
    EXPECT_EQ(ListFolder(player), (std::vector<std::string>{"ANIMALS.pz"}));
}

TEST_F(ShippedCategoriesDialogTest, AnotherLanguagesCategoriesAreAddedToAnEnglishFolder) {
    AddGermanLibrary();
    QStringList germanRows;
    QStringList kept;
    WhenModalOpens<ShippedCategoriesDialog> drive([&](ShippedCategoriesDialog& dialog) {
        auto* choice = dialog.findChild<QComboBox*>("language");
        auto* list = dialog.findChild<QListWidget*>("categories");
        // A mark the player changed stays while another language is looked at.
        list->item(0)->setCheckState(Qt::Unchecked);
        choice->setCurrentIndex(1);
        germanRows = Rows(*list);
        // Unchecks the first German row, then switches back and forth; each list keeps its own
        // unchecked mark, which gives "not" twice.
        list->item(0)->setCheckState(Qt::Unchecked);
        choice->setCurrentIndex(0);
        kept << (list->item(0)->checkState() == Qt::Checked ? "checked" : "not");
        choice->setCurrentIndex(1);
        kept << (list->item(0)->checkState() == Qt::Checked ? "checked" : "not");
        // The German row is checked again before OK, so both German categories are added.
        list->item(0)->setCheckState(Qt::Checked);
        dialog.findChild<QPushButton*>("ok")->click();
    });
    prompter.Press(kTitle);

    LibraryDialogs::AddShippedCategories(nullptr, categories, shipped, "", prompter);

    ASSERT_TRUE(drive.Reached());
    EXPECT_EQ(germanRows, (QStringList{kCapitalsShown, "Tiere"}));
    EXPECT_EQ(kept, (QStringList{"not", "not"}));
    // Only the language shown is added: Space stays out.
    EXPECT_EQ(prompter.Last().text, "2 categories were added:\n" + kCapitalsShown + "\nTiere");
    EXPECT_EQ(ListFolder(player),
              (std::vector<std::string>{"ANIMALS.pz", kCapitals + ".pz", "Tiere.pz"}));
    EXPECT_EQ(ReadFile(player + "/Tiere.pz"), FileOf({"Katze"}));
    EXPECT_EQ(ReadFile(player + "/" + kCapitals + ".pz"), FileOf({"Berlin"}));
    EXPECT_EQ(ReadFile(player + "/ANIMALS.pz"), FileOf({"Gnu"}, false));
    // The count is ANIMALS plus the two German categories. Space was unchecked and in the list not
    // shown, so it is not added.
    EXPECT_EQ(categories.Count(), 3);
}

TEST(ShippedCategoriesReport, SaysWhatWasAddedAndWhyEachOtherWasNot) {
    using Why = ShippedCategories::Failure::Why;
    // Each Outcome holds the added names and the failures, and each failure is a name, a Why and a
    // system error (empty in the first two). The report lists what was added, then a blank line
    // and "Not added:" with one line per failure.
    const struct {
        const char* what;
        ShippedCategories::Outcome outcome;
        QString report;
    } cases[] = {
        {"nothing asked", {}, "No category was added."},
        {"two added",
         {{"Space", "Caf\xC3\xA9s"}, {}},
         "2 categories were added:\nSpace\nCaf\u00E9s"},
        {"one added, three not",
         {{"Space"},
          {{"Weather", Why::FileInTheWay, {}},
           {"animals", Why::AlreadyHeld, {}},
           {"Sports", Why::System,
            SystemError::Of(std::errc::no_space_on_device, "/p/Sports.pz")}}},
         "1 category was added:\nSpace\n\nNot added:\n"
         "Weather: a file of that name is already in your folder\n"
         "animals: your folder has a category of that name\n"
         "Sports: /p/Sports.pz: No space left on device"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ShippedCategoriesDialog::ReportText(c.outcome), c.report);
    }
}

} // namespace
