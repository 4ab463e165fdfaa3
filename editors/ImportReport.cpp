/*
 * Builds the text shown after an import from a PuzzleImport. A file problem, when there is one, is
 * the whole report. A file with nothing added, refused or left over gets a short message.
 * Otherwise the report gives the count added, then the lines past the category limit, then up to
 * kMaxListed refused lines with their reasons, followed by how many more were refused. Counts go
 * through tr plural forms, and the limit and the first left-over line are formatted for the
 * player's locale.
 */
#include "ImportReport.h"

#include <QLocale>

#include "EditorText.h"
#include "FailureText.h"
#include "PuzzleRule.h"

namespace {

// The first `count` characters of `text`, "..." marking a cut. Counted in code points so that a
// cut never splits a character.
QString Shown(const QString& text, qsizetype count) {
    const QList<uint> codePoints = text.toUcs4();
    if (codePoints.size() <= count) {
        return text;
    }
    // With count 40, a line of 50 code points shows its first 40 and "...", so 43 characters in
    // all.
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(codePoints.constData()), count) +
           QStringLiteral("...");
}

} // namespace

QString ImportReport::Text(const PuzzleImport& import, const QString& category) {
    // A file problem stands alone, since then nothing was imported.
    if (import.Problem() != PuzzleImport::FileProblem::None) {
        return FileProblemText(import);
    }
    const auto& refused = import.Refused();
    // Only a file with no puzzle lines at all gets this; a file whose every line was refused still
    // lists them.
    if (import.Added().empty() && import.RefusedCount() == 0 && import.LeftOver() == 0) {
        return tr("The file holds no puzzles, so nothing was imported.");
    }
    QString report = AddedText(import.Added().size(), category);
    if (import.LeftOver() > 0) {
        report += QStringLiteral("\n\n") + LeftOverText(import);
    }
    if (import.RefusedCount() == 0) {
        return report;
    }
    // RefusedCount may be larger than what Refused() keeps, and the heading uses the full number.
    const int count = static_cast<int>(import.RefusedCount());
    report +=
        QStringLiteral("\n\n") + (count == 1 ? tr("1 line was not imported:")
                                             : tr("%n lines were not imported:", nullptr, count));
    // Stops at whichever is fewer: the refusals kept or kMaxListed.
    for (std::size_t i = 0; i < refused.size() && i < kMaxListed; ++i) {
        report += QLatin1Char('\n') + RefusedLineText(refused[i]);
    }
    if (import.RefusedCount() > kMaxListed) {
        // For example, 23 refused lines list 20 and end with "... and 3 more lines."; 21 lines
        // take the singular text.
        const int more = static_cast<int>(import.RefusedCount() - kMaxListed);
        report += QLatin1Char('\n') + (more == 1 ? tr("... and 1 more line.")
                                                 : tr("... and %n more lines.", nullptr, more));
    }
    return report;
}

QString ImportReport::FileProblemText(const PuzzleImport& import) {
    switch (import.Problem()) {
    case PuzzleImport::FileProblem::Unreadable:
        return tr("The file could not be read, so nothing was imported.") + QStringLiteral("\n\n") +
               FailureText::Of(import.UnreadableError());
    case PuzzleImport::FileProblem::NotText:
        return tr("This is not a text file, so nothing was imported.");
    case PuzzleImport::FileProblem::Utf16:
        return tr("This file is UTF-16 text, which cannot be imported. Save it as UTF-8 and try "
                  "again.");
    case PuzzleImport::FileProblem::None:
        // None gives an empty string; Text calls this only when Problem() is not None.
        break;
    }
    return {};
}

QString ImportReport::LeftOverText(const PuzzleImport& import) {
    // Cast to qulonglong to pick a QLocale::toString overload, which groups the digits as the
    // player's locale does.
    const QString limit = QLocale().toString(static_cast<qulonglong>(PuzzleImport::kMaxPuzzles));
    const QString first = QLocale().toString(import.FirstLeftOverLine());
    if (import.LeftOver() == 1) {
        return tr("A category holds at most %1 puzzles, so line %2 was not imported.")
            .arg(limit, first);
    }
    // %Ln puts the count in the locale's form, and arg then fills %1 and %2.
    return tr("A category holds at most %1 puzzles, so the %Ln lines from line %2 on were not "
              "imported.",
              nullptr, static_cast<int>(import.LeftOver()))
        .arg(limit, first);
}

QString ImportReport::AddedText(std::size_t added, const QString& category) {
    // Zero still names the category, as when every line was refused or left over.
    if (added == 0) {
        return tr("No puzzles were added to %1.").arg(category);
    }
    if (added == 1) {
        return tr("1 puzzle was added to %1.").arg(category);
    }
    return tr("%n puzzles were added to %1.", nullptr, static_cast<int>(added)).arg(category);
}

QString ImportReport::RefusedLineText(const PuzzleImport::RefusedLine& refused) {
    // The refused text is cut to kShownCharacters code points. The line number uses
    // QString::number, so unlike the left-over line it has no locale grouping.
    return tr("Line %1, \"%2\": %3")
        .arg(QString::number(refused.line),
             Shown(QString::fromStdString(refused.text), kShownCharacters), WhyText(refused));
}

QString ImportReport::CategoryFullText() {
    return tr("the category is full (%1 puzzles)").arg(PuzzleImport::kMaxPuzzles);
}

QString ImportReport::WhyText(const PuzzleImport::RefusedLine& refused) {
    using Refusal = PuzzleImport::Refusal;
    switch (refused.why) {
    case Refusal::Unstorable:
        return tr("a category file cannot hold %1").arg(QString::fromStdString(refused.detail));
    case Refusal::NotUtf8:
        return tr("not UTF-8 text");
    case Refusal::ControlCharacter:
        return tr("holds a tab or another control character");
    case Refusal::WordTooLong:
        return tr("a word is longer than %1 characters").arg(PuzzleRule::kMaxWordLength);
    case Refusal::AlreadyInCategory:
        return tr("already in the category");
    case Refusal::RepeatsLine:
        return tr("the same as line %1").arg(QString::fromStdString(refused.detail));
    }
    // A value outside the listed refusals gives an empty reason.
    return {};
}
