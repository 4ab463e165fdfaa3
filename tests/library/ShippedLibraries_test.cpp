// The shipped libraries by language: which there are, in which order they are offered, and which
// one fills a new folder.
#include "ShippedLibraries.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "PosixFileSystem.h"
#include "library_support.h"

using testsupport::TempFolder;
using testsupport::WriteFile;

namespace {

// English lies in the root itself; de, es and fr hold category files; empty, pt (no ".pz"), help
// (not a language), it (a plain file) and an en subfolder (English is the root) are no libraries
// in the listing.
class ShippedLibrariesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // English in the folder itself; German, Spanish and French in subfolders; beside them
        // folders and files that are no library.
        WriteFile(root / "Animals.pz", "Cat\r\nCATEGORY=ON\r\n");
        for (const char* language : {"de", "es", "fr", "empty", "en", "pt", "help"}) {
            std::filesystem::create_directories(root / language);
        }
        WriteFile(root / "de/Tiere.pz", "Katze\r\nCATEGORY=ON\r\n");
        WriteFile(root / "es/Animales.pz", "Gato\r\nCATEGORY=ON\r\n");
        WriteFile(root / "fr/Animaux.pz", "Chat\r\nCATEGORY=ON\r\n");
        WriteFile(root / "en/Twice.pz", "Cat\r\nCATEGORY=ON\r\n");
        WriteFile(root / "pt/notas.txt", "not a category");
        WriteFile(root / "help/Help.pz", "Not a language\r\nCATEGORY=ON\r\n");
        WriteFile(root / "it", "a file, not a folder");
    }

    // Collects the languages InOrder gives and checks each folder: the root for en, root/language
    // for any other.
    std::vector<std::string> Order(std::string_view first) const {
        std::vector<std::string> order;
        for (const auto& library : libraries.InOrder(first)) {
            EXPECT_EQ(library.folder,
                      library.language == "en" ? root.Path() : root / library.language);
            order.push_back(library.language);
        }
        return order;
    }

    TempFolder root;
    ShippedLibraries libraries{root.Path(), std::make_shared<PosixFileSystem>()};
};

// The first language comes first when it has a library, then English, then the rest as listed for
// de: "it" has none, so it gives the same order as "" and "en".
TEST_F(ShippedLibrariesTest, OfferThePlayersLanguageFirstThenEnglishThenTheOthers) {
    using Order_ = std::vector<std::string>;
    EXPECT_EQ(Order("de"), (Order_{"de", "en", "es", "fr"}));
    EXPECT_EQ(Order("fr"), (Order_{"fr", "en", "de", "es"}));
    EXPECT_EQ(Order(""), (Order_{"en", "de", "es", "fr"}));
    EXPECT_EQ(Order("en"), (Order_{"en", "de", "es", "fr"}));
    EXPECT_EQ(Order("it"), (Order_{"en", "de", "es", "fr"}));
}

// FolderFor matches the language exactly: "DE" differs from "de", "../x" does not leave the root,
// and "empty" and "pt" without categories all fall back to the root.
TEST_F(ShippedLibrariesTest, ALanguageWithoutALibraryOfItsOwnGetsTheEnglishOne) {
    const struct {
        const char* language;
        std::string folder;
    } cases[] = {
        {"de", root / "de"},    {"es", root / "es"},   {"", root.Path()},
        {"en", root.Path()},    {"pt", root.Path()},   {"it", root.Path()},
        {"empty", root.Path()}, {"../x", root.Path()}, {"DE", root.Path()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        EXPECT_EQ(libraries.FolderFor(c.language), c.folder);
    }
}

// A root that does not exist lists no library, yet FolderFor still gives that root back.
TEST(ShippedLibraries, AMissingFolderHasNoLibraryAndFallsBackToItself) {
    TempFolder top;
    ShippedLibraries libraries(top / "nowhere", std::make_shared<PosixFileSystem>());
    EXPECT_TRUE(libraries.InOrder("de").empty());
    EXPECT_EQ(libraries.FolderFor("de"), top / "nowhere");
}

} // namespace
