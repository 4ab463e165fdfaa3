// The game in the player's language: the main window, a dialog and a message box read in German,
// French and Spanish once their translations are installed, and in English without one.
#include <QAccessible>
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>
#include <gtest/gtest.h>

#include "Announcer.h"
#include "CategoryOptionsDialog.h"
#include "QtPrompter.h"
#include "Translations.h"
#include "window_test_support.h"

namespace {

using windowtest::FreshFolder;
using windowtest::Game;
using windowtest::LetterAt;
using windowtest::OnePuzzle;
using windowtest::WriteCategory;

struct LanguageCase {
    const char* locale;
    const char* loaded; // the game's translation that must load; empty for English
    const char* gameMenu;
    const char* solveButton;
    const char* optionsTitle;
    const char* noButton;      // Qt's own translation of a standard button
    const char* spokenMiss;    // what a screen reader is given after a missed letter
    const char* boardName;     // the board's accessible name after that miss
    const char* letterName;    // the accessible name of the letter B's button
    const char* startupNotice; // the status line at a start with two files of one name and a .PZ
};

class Translated : public ::testing::TestWithParam<LanguageCase> {
protected:
    void SetUp() override {
        ASSERT_EQ(Translations::Install(owner_, QLocale(QString::fromLatin1(GetParam().locale))),
                  QString::fromUtf8(GetParam().loaded));
    }
    QObject owner_; // its translators go with it, so each case starts in English
};

TEST_P(Translated, MainWindowDialogAndMessageBoxReadInTheLanguage) {
    const LanguageCase& c = GetParam();
    auto game = OnePuzzle(std::string("translated-") + c.locale, "Bob Cab");
    EXPECT_EQ(game->window->menuBar()->actions().at(0)->text(), QString::fromUtf8(c.gameMenu));
    EXPECT_TRUE(game->window->findChild<QPushButton*>(QStringLiteral("cmdSolve"))
                    ->text()
                    .startsWith(QString::fromUtf8(c.solveButton)));

    QtPrompter prompter;
    CategoryOptionsDialog options(game->categories, prompter);
    EXPECT_EQ(options.windowTitle(), QString::fromUtf8(c.optionsTitle));

    QString noText;
    QTimer::singleShot(0, [&noText] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            noText = box->button(QMessageBox::No)->text();
            box->button(QMessageBox::Yes)->click();
        }
    });
    prompter.MsgBox(game->window.get(), QStringLiteral("?"), QStringLiteral("?"),
                    Prompter::Icon::Question, Prompter::Buttons::YesNo);
    EXPECT_EQ(noText.remove(QLatin1Char('&')), QString::fromUtf8(c.noButton));
}

// The narrator's sentences and the status line woven into them are in the player's language too.
TEST_P(Translated, TheScreenReaderIsToldTheRoundInTheLanguage) {
    const LanguageCase& c = GetParam();
    auto game = OnePuzzle(std::string("translated-spoken-") + c.locale, "Bob Cab");
    game->ShowActive();
    game->Type("z");
    QCoreApplication::processEvents();
    EXPECT_EQ(Announcer::LastMessage(*game->window), QString::fromUtf8(c.spokenMiss));
}

// A screen reader's names of the board and the letter buttons too.
TEST_P(Translated, TheBoardAndTheLettersAreNamedInTheLanguage) {
    const LanguageCase& c = GetParam();
    auto game = OnePuzzle(std::string("translated-named-") + c.locale, "Bob Cab");
    game->ShowActive();
    game->Type("z");
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(
        game->window->findChild<BoardSurface*>(QStringLiteral("PhraseBoard")));
    QAccessibleInterface* letter =
        QAccessible::queryAccessibleInterface(LetterAt(*game->window, 1)->Widget());
    ASSERT_NE(board, nullptr);
    ASSERT_NE(letter, nullptr);
    EXPECT_EQ(board->text(QAccessible::Name), QString::fromUtf8(c.boardName));
    EXPECT_EQ(letter->text(QAccessible::Name), QString::fromUtf8(c.letterName));
}

// What the start-up tells about the category folder is in the player's language too.
TEST_P(Translated, TheStartupNoticeReadsInTheLanguage) {
    const LanguageCase& c = GetParam();
    const std::string folder = FreshFolder(std::string("translated-startup-") + c.locale);
    WriteCategory(folder, "ANIMALS.pz", {"Lion"});
    WriteCategory(folder, "Animals.pz", {"Gnu"});
    WriteCategory(folder, "Songs.PZ", {"Help"});
    Game game(folder);
    EXPECT_EQ(game.Status(), QString::fromUtf8(c.startupNotice));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, Translated,
    ::testing::Values(
        LanguageCase{"de_DE", "de", "&Spiel", "Rätsel jetzt für", "Kategorie-Optionen", "Nein",
                     "Buchstabe nicht gefunden. -100 Punkte. Z ist nicht im Rätsel. 1 Fehlversuch, "
                     "noch 5.",
                     "Kategorie Tests: _ _ _ / _ _ _, 1 von 6 Fehlversuchen", "Buchstabe B",
                     "Nicht jede Kategoriedatei konnte verwendet werden: Songs.PZ wird übergangen "
                     "(der Name einer Kategoriedatei endet auf „.pz“, kleingeschrieben); "
                     "Animals.pz hat denselben Namen wie ANIMALS.pz."},
        LanguageCase{
            "fr_FR", "fr", "&Partie", "&Résoudre maintenant", "Options des catégories", "Non",
            "Lettre absente. -100 points. Z n'est pas dans l'énigme. 1 erreur, encore 5.",
            "Catégorie Tests\u00A0: _ _ _ / _ _ _, erreurs\u00A0: 1 sur 6", "Lettre B",
            "Certains fichiers de catégorie n'ont pas pu être utilisés\u00A0: Songs.PZ "
            "est ignoré (le nom d'un fichier de catégorie se termine par «\u00A0.pz\u00A0»,"
            " en minuscules)\u00A0; Animals.pz porte le même nom que ANIMALS.pz."},
        LanguageCase{
            "es_ES", "es", "&Juego", "&Resolver ahora", "Opciones de categorías", "No",
            "Letra no encontrada. -100 puntos. Z no está en el acertijo. 1 fallo, quedan 5.",
            "Categoría Tests: _ _ _ / _ _ _, 1 de 6 fallos", "Letra B",
            "No se pudieron usar todos los archivos de categoría: Songs.PZ se omite (el nombre de "
            "un archivo de categoría termina en «.pz», en minúsculas); Animals.pz tiene el nombre "
            "de ANIMALS.pz."},
        LanguageCase{"en_US", "", "&Game", "&Solve puzzle now", "Category Options", "No",
                     "Letter not found. -100 points. Z is not in the puzzle. 1 miss, 5 left.",
                     "Category Tests: _ _ _ / _ _ _, 1 of 6 misses", "Letter B",
                     "Not every category file could be used: Songs.PZ is left out (a category "
                     "file’s name ends in “.pz”, in lower case); Animals.pz has the name of "
                     "ANIMALS.pz."}),
    [](const auto& info) { return std::string(info.param.locale); });

// Run by CTest under LANGUAGE and LANG of one language, named in GALLOWBY_EXPECTED_LANGUAGE: the
// desktop's language is the one the game picks without being told.
TEST(TranslationsFromDesktop, FollowTheEnvironment) {
    const char* expected = std::getenv("GALLOWBY_EXPECTED_LANGUAGE");
    if (expected == nullptr) {
        GTEST_SKIP() << "runs only under a language set by CTest";
    }
    QObject owner;
    EXPECT_EQ(Translations::Install(owner), QString::fromLatin1(expected));
}

} // namespace
