// The design's font families stand for installed ones, so that Qt never has fontconfig sort every
// font on the system to find a fallback for a family it lacks.
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <gtest/gtest.h>

#include "InstalledFonts.h"

namespace {

struct FamilyCase {
    const char* design;
    QString expected; // empty: the desktop's interface font
};

void PrintTo(const FamilyCase& c, std::ostream* out) {
    *out << c.design;
}

class InstalledFamily : public testing::TestWithParam<FamilyCase> {};

TEST_P(InstalledFamily, StandsForTheDesignFamily) {
    ASSERT_TRUE(QFontDatabase::hasFamily(QStringLiteral("Liberation Serif")))
        << "the package depends on fonts-liberation2";
    if (QFontDatabase::hasFamily(QStringLiteral("Times New Roman"))) {
        GTEST_SKIP() << "a machine with the original font keeps it; this is for one without";
    }
    const QString expected = GetParam().expected.isEmpty()
                                 ? QFontInfo(QGuiApplication::font()).family()
                                 : GetParam().expected;
    EXPECT_EQ(InstalledFonts::Family(QString::fromLatin1(GetParam().design)), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Families, InstalledFamily,
    testing::Values(FamilyCase{"Times New Roman", QStringLiteral("Liberation Serif")},
                    FamilyCase{"times new roman", QStringLiteral("Liberation Serif")},
                    FamilyCase{"MS Sans Serif", {}},
                    FamilyCase{"DejaVu Sans", QStringLiteral("DejaVu Sans")},
                    FamilyCase{"No Such Family", QStringLiteral("No Such Family")}));

TEST(InstalledFamily, GivesAFamilyTheFontDatabaseHolds) {
    for (const char* design : {"Times New Roman", "MS Sans Serif"}) {
        SCOPED_TRACE(design);
        EXPECT_TRUE(QFontDatabase::families().contains(
            InstalledFonts::Family(QString::fromLatin1(design))));
    }
}

} // namespace
