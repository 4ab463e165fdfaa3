// Add Shipped Categories as the dialogs show it: a folder that lacks none is only told so, and
// Cancel adds nothing.
#include <QListWidget>
#include <QPushButton>
#include <filesystem>

#include "LibraryDialogs.h"
#include "ShippedCategoriesDialog.h"
#include "editors_support.h"

using namespace editortest;

namespace {

const QString kTitle = QStringLiteral("Add Shipped Categories");

class ShippedCategoriesDialogTest : public EditorTest {
protected:
    void SetUp() override {
        std::filesystem::create_directories(shipped);
        std::filesystem::create_directories(player);
        WriteFile(shipped + "/Animals.pz", FileOf({"Lion"}));
        WriteFile(shipped + "/Space.pz", FileOf({"Comet"}));
        WriteFile(player + "/ANIMALS.pz", FileOf({"Gnu"}, false));
        categories.Add(player + "/ANIMALS.pz", "ANIMALS");
    }

    const std::string shipped = folder / "shipped";
    const std::string player = folder / "player";
    CategoryLibrary categories{player};
};

TEST_F(ShippedCategoriesDialogTest, AFolderThatLacksNoneIsOnlyToldSo) {
    WriteFile(player + "/space.pz", FileOf({"Mars"}));
    categories.Add(player + "/space.pz", "space");
    prompter.Press(kTitle);

    LibraryDialogs::AddShippedCategories(nullptr, categories, shipped, prompter);

    EXPECT_EQ(prompter.Last().text, "Your folder already has every shipped category.");
    EXPECT_EQ(ListFolder(player), (std::vector<std::string>{"ANIMALS.pz", "space.pz"}));
}

TEST_F(ShippedCategoriesDialogTest, CancelAddsNothingAndOkAddsTheCheckedOnes) {
    for (const char* button : {"cancel", "ok"}) {
        SCOPED_TRACE(button);
        QStringList rows;
        WhenModalOpens<ShippedCategoriesDialog> drive([&](ShippedCategoriesDialog& dialog) {
            rows = Rows(*dialog.findChild<QListWidget*>("categories"));
            dialog.findChild<QPushButton*>(button)->click();
        });
        if (QString(button) == "ok") {
            prompter.Press(kTitle);
        }
        LibraryDialogs::AddShippedCategories(nullptr, categories, shipped, prompter);
        ASSERT_TRUE(drive.Reached());
        EXPECT_EQ(rows, QStringList{"Space"}) << "Animals is there as ANIMALS";
        EXPECT_EQ(std::filesystem::exists(player + "/Space.pz"), QString(button) == "ok");
    }
    EXPECT_EQ(prompter.Last().text, "1 category was added:\nSpace");
    EXPECT_EQ(ReadFile(player + "/Space.pz"), FileOf({"Comet"}));
    EXPECT_EQ(ReadFile(player + "/ANIMALS.pz"), FileOf({"Gnu"}, false));
}

TEST(ShippedCategoriesReport, SaysWhatWasAddedAndWhyEachOtherWasNot) {
    using Why = ShippedCategories::Failure::Why;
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
