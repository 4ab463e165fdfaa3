// The library's failures worded in the player's language: the library hands back what failed and
// its values, and no English of its own reaches a window.
#include "FailureText.h"

#include <QLocale>
#include <gtest/gtest.h>

#include "NumberedError.h"
#include "Translations.h"

namespace {

// One parameterised case: a label, the error, and the exact wording expected first in the default
// language and then with German translations installed.
struct WordedCase {
    const char* what;
    SystemError error;
    const char* english;
    const char* german;
};

// GoogleTest calls this to name a failing parameter by its label rather than printing its bytes.
void PrintTo(const WordedCase& c, std::ostream* out) {
    *out << c.what;
}

// Returns a copy of the error with the size, limit and left-behind text set; a case that needs
// only the left-behind text passes 0 for both numbers.
SystemError With(SystemError error, std::uint64_t size, std::uint64_t limit,
                 std::string leftBehind = {}) {
    error.size = size;
    error.limit = limit;
    error.leftBehind = std::move(leftBehind);
    return error;
}

using Cause = SystemError::Cause;

// The system's own messages stay English even under German; only the game's wording around them is
// translated. The last path holds the single byte 0xEA, and its expected wording shows that byte
// as U+00EA.
const WordedCase kCases[] = {
    {"what the system said stays as it said it",
     SystemError::Of(std::errc::no_space_on_device, "/d/Films.pz"),
     "/d/Films.pz: No space left on device", "/d/Films.pz: No space left on device"},
    {"a temporary file left behind",
     With(SystemError::Of(std::errc::no_space_on_device, "/d/Films.pz"), 0, 0,
          "/d/.x.tmp: Permission denied"),
     "/d/Films.pz: No space left on device; the temporary file /d/.x.tmp: Permission denied "
     "stays behind",
     "/d/Films.pz: No space left on device; die tempor\u00E4re Datei /d/.x.tmp: Permission "
     "denied bleibt zur\u00FCck"},
    {"not a regular file", SystemError::Because(Cause::NotRegularFile, "/d/Films.pz", "x"),
     "/d/Films.pz: not a regular file", "/d/Films.pz: keine gew\u00F6hnliche Datei"},
    {"a folder", SystemError::Because(Cause::Folder, "/d/Films.pz", "x"),
     "/d/Films.pz: a folder, not a file", "/d/Films.pz: ein Ordner, keine Datei"},
    {"a line too long",
     With(SystemError::Because(Cause::LineTooLong, "/d/Films.pz", "x"), 40000, 32767),
     "/d/Films.pz: a line of 40000 characters; a puzzle may have at most 32767",
     "/d/Films.pz: eine Zeile mit 40000 Zeichen; ein R\u00E4tsel darf h\u00F6chstens 32767 "
     "haben"},
    {"too big to hold", SystemError::Because(Cause::OutOfMemory, "/d/Films.pz", "x"),
     "/d/Films.pz: too big to hold in memory",
     "/d/Films.pz: zu gro\u00DF f\u00FCr den "
     "Arbeitsspeicher"},
    {"a name no file can have", SystemError::Because(Cause::BadName, "/d/a/b.pz", "x"),
     "/d/a/b.pz: not a name a file can have here",
     "/d/a/b.pz: kein Name, den eine Datei hier haben kann"},
    {"a file named in Windows-1252",
     SystemError::Of(std::errc::permission_denied, "/d/Cr\xEApes.pz"),
     "/d/Cr\u00EApes.pz: Permission denied", "/d/Cr\u00EApes.pz: Permission denied"},
};

class FailureTextWording : public ::testing::TestWithParam<WordedCase> {};

// English is checked before Install, because installing German changes the wording that every
// later call of FailureText::Of returns in this case.
TEST_P(FailureTextWording, IsEnglishAsBeforeAndGermanUnderGerman) {
    const WordedCase& c = GetParam();
    EXPECT_EQ(FailureText::Of(c.error), QString::fromUtf8(c.english));
    QObject owner;
    ASSERT_EQ(Translations::Install(owner, QLocale(QStringLiteral("de_DE"))), "de");
    EXPECT_EQ(FailureText::Of(c.error), QString::fromUtf8(c.german));
}

INSTANTIATE_TEST_SUITE_P(Cases, FailureTextWording, ::testing::ValuesIn(kCases));

// A NumberedError carries its number, an English text and the underlying error; the German text is
// built from the number, while the underlying reason keeps the system's English.
TEST(FailureText, NumberedErrorsAreWordedFromTheirNumberAndValues) {
    QObject owner;
    ASSERT_EQ(Translations::Install(owner, QLocale(QStringLiteral("de_DE"))), "de");
    const SystemError exists = SystemError::Of(std::errc::file_exists, "/d/Movies.pz");
    const NumberedError renamed(ErrorNumber::FileAlreadyExists,
                                "File already exists: " + exists.Reason(), exists);
    EXPECT_EQ(FailureText::Of(renamed), "Datei bereits vorhanden: /d/Movies.pz: File exists");
    // Passed as a plain std::exception, so the wording must also be found through the base class.
    const std::exception& thrown = NumberedError::KeyAlreadyPresent();
    EXPECT_EQ(FailureText::Of(thrown),
              "Dieser Schl\u00FCssel geh\u00F6rt bereits zu einem Element dieser Sammlung");
    EXPECT_EQ(FailureText::Of(NumberedError::NoSuchKey("Films")),
              "Es gibt keinen Eintrag mit dem Schl\u00FCssel Films.");
}

} // namespace
