/*
 * Imports puzzles from a text file into a category, and exports a category's puzzles to a file,
 * talking to the player only through the Prompter. An import takes these calls in order.
 * ChooseImportFile reads and checks the chosen file on a progress-window thread. ImportInto then
 * adds the category when it is new, and Sort matches the file's puzzles against the category's.
 * SaveImported writes the result, sorting again against the file's new contents when another
 * program changes it. path_, bytes_ and addsNothing_ carry the chosen file between these calls.
 * Export writes a category's puzzles to a file the player picks, refusing any path that would land
 * on a category file.
 */
#include "PuzzleFileTransfer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "AnsiText.h"
#include "CategoryEditor.h"
#include "CategoryLibrary.h"
#include "CategoryName.h"
#include "EditorText.h"
#include "FailureText.h"
#include "ImportProgressWindow.h"
#include "ImportReport.h"
#include "Prompter.h"
#include "PuzzleExport.h"
#include "PuzzleImport.h"
#include "SafeFiles.h"
#include "TaskProgress.h"

namespace {

// How often the list is added again when the category's file keeps changing while it is saved.
constexpr int kMergeAttempts = 3;

// The phrase list cut or padded to Count, so entries past that count are never taken as puzzles.
std::vector<std::string> PuzzlesOf(const Category& category) {
    std::vector<std::string> puzzles = category.GetPhrases();
    puzzles.resize(static_cast<std::size_t>(category.Count()));
    return puzzles;
}

// The inverse of the QFile::encodeName used on chosen paths: the stored bytes become the text
// shown to the player.
QString PathShown(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

} // namespace

PuzzleFileTransfer::PuzzleFileTransfer(CategoryLibrary& categories, Prompter& prompter,
                                       QWidget* owner)
    : categories_(categories), prompter_(prompter), owner_(owner) {}

QString PuzzleFileTransfer::ImportTitle() {
    return tr("Import Puzzles");
}

QString PuzzleFileTransfer::ExportTitle() {
    return tr("Export Puzzles");
}

// Two filters joined by ";;", the form Qt's file dialogs split into a list of choices.
QString PuzzleFileTransfer::FileFilter() {
    return tr("Text files (*.txt)") + QStringLiteral(";;") + tr("All files (*)");
}

void PuzzleFileTransfer::Tell(const QString& title, const QString& text, bool warning) {
    prompter_.MsgBox(owner_, text, title,
                     warning ? Prompter::Icon::Warning : Prompter::Icon::Information,
                     Prompter::Buttons::OK);
}

// True when the import can go on. False when the player cancels the file dialog or the progress
// window, or when the file's problem has already been told.
bool PuzzleFileTransfer::ChooseImportFile() {
    const QString chosen = prompter_.OpenFileName(owner_, ImportTitle(), FileFilter());
    if (chosen.isEmpty()) {
        return false;
    }
    // Kept as bytes in the local file-name encoding, the form SafeFiles takes a path in.
    path_ = QFile::encodeName(chosen).toStdString();
    // Problems of the whole file are told before anything is asked about where its puzzles go.
    // Only a result that adds nothing is kept: it is small, and it is the report should the
    // player choose a new category for it.
    // The thread's own: it may still run after a Cancel, when this transfer is gone.
    struct Probe {
        std::shared_ptr<const std::string> bytes;
        bool addsSome = false;
        std::optional<PuzzleImport> nothing;
    };
    // Shared with the task, so the task's copy keeps the probe alive as long as it runs.
    auto probe = std::make_shared<Probe>();
    const bool finished = ImportProgressWindow::Run(
        owner_, ImportProgressWindow::ReadingText(QFileInfo(chosen).fileName()),
        [probe, files = SafeFiles(categories_.FileSystemInUse()),
         path = path_](TaskProgress& progress) {
            auto content = files.ReadAll(path);
            if (!content) {
                // An unreadable file becomes a report that adds nothing, told like any other file
                // problem.
                probe->nothing = PuzzleImport::FromUnreadable(content.Error());
                return;
            }
            auto bytes = std::make_shared<const std::string>(std::move(content.Value().bytes));
            PuzzleImport read = PuzzleImport::FromBytes(*bytes, {}, &progress);
            // A cancelled read leaves both addsSome and nothing empty, which the check after the
            // window takes as a cancel.
            if (read.Cancelled()) {
                return;
            }
            // Read against no existing puzzles, so Added holds every puzzle the file offers. The
            // bytes are kept so the first Sort need not read the file again.
            if (read.Problem() == PuzzleImport::FileProblem::None && !read.Added().empty()) {
                probe->addsSome = true;
                probe->bytes = std::move(bytes);
            } else {
                probe->nothing = std::move(read);
            }
        });
    if (!finished || (!probe->addsSome && !probe->nothing)) {
        return false;
    }
    // Empty when nothing is added; Sort then reads the file again from path_.
    bytes_ = std::move(probe->bytes);
    if (!probe->addsSome) {
        const PuzzleImport& nothing = *probe->nothing;
        // A file problem, or a file with nothing refused (no puzzles at all), is told now and ends
        // the import. A file whose puzzles were all refused is kept, so its report can name the
        // new category the player picks.
        if (nothing.Problem() != PuzzleImport::FileProblem::None || nothing.RefusedCount() == 0) {
            Tell(ImportTitle(), ImportReport::Text(nothing, QString()), true);
            return false;
        }
        addsNothing_ = std::move(probe->nothing);
    }
    return true;
}

// Keeps only the characters of the file's base name that a category name may hold, then trims
// spaces. The result can be empty.
std::string PuzzleFileTransfer::SuggestedName() const {
    const QString base = QFileInfo(PathShown(path_)).completeBaseName();
    QString name;
    for (const QChar c : base) {
        // Every character a category file holds is a single UTF-16 unit.
        const char32_t character = c.unicode();
        if (character >= 0x20 && AnsiText::CanHold(character) &&
            CategoryName::IsValidTypedCharacter(character)) {
            name += c;
        }
    }
    qsizetype start = 0;
    while (start < name.size() && name.at(start) == QLatin1Char(' ')) {
        ++start;
    }
    // Leading spaces go before the cut, so they do not use up kMaxTypedLength. Trailing spaces go
    // after it, so a cut inside a run of spaces leaves none at the end.
    name = name.mid(start, static_cast<qsizetype>(CategoryName::kMaxTypedLength));
    while (name.endsWith(QLatin1Char(' '))) {
        name.chop(1);
    }
    return name.toStdString();
}

// The answer is true when a category named `name` is in the library afterwards, whether or not
// anything was imported.
bool PuzzleFileTransfer::ImportInto(const std::string& name, bool isNew) {
    if (isNew) {
        // A new category is made only for puzzles to put in it.
        if (addsNothing_) {
            Tell(ImportTitle(), ImportReport::Text(*addsNothing_, EditorText::ToDisplay(name)));
            return false;
        }
        try {
            categories_.Add(CategoryName(name).PathIn(categories_.Folder()), name);
        } catch (const std::exception& error) {
            Tell(ImportTitle(),
                 tr("The category %1 could not be added, so nothing was imported.")
                         .arg(EditorText::ToDisplay(name)) +
                     QStringLiteral("\n\n") + FailureText::Of(error),
                 true);
            return false;
        }
    }
    // A stray file of a new category's name keeps its puzzles, as Add Category shows them.
    const auto category = categories_.Item(name);
    if (category->Unreadable()) {
        Tell(ImportTitle(),
             tr("The file of the %1 category cannot be read, so nothing was imported.")
                     .arg(EditorText::ToDisplay(name)) +
                 QStringLiteral("\n\n") + FailureText::Of(category->UnreadableError()),
             true);
        // The category exists, even though nothing was added to it.
        return true;
    }
    std::vector<std::string> existing = PuzzlesOf(*category);
    auto result = Sort(name, existing);
    // A cancelled sort changes nothing. A category added just above stays in the game, with no
    // puzzles.
    if (!result) {
        return true;
    }
    return SaveImported(name, std::move(existing), std::move(*result));
}

// bytes_ is moved into the task, so only the first sort after ChooseImportFile uses the bytes read
// there. Every later sort reads path_ again. The answer is nullopt when the player cancels.
std::optional<PuzzleImport> PuzzleFileTransfer::Sort(const std::string& name,
                                                     const std::vector<std::string>& existing) {
    // The thread that sorts the bytes frees them, not the window's; sorting again (another
    // program changed the category meanwhile) reads the file again.
    auto sorted = std::make_shared<std::optional<PuzzleImport>>();
    const bool finished = ImportProgressWindow::Run(
        owner_, ImportProgressWindow::AddingText(EditorText::ToDisplay(name)),
        [sorted, bytes = std::move(bytes_), files = SafeFiles(categories_.FileSystemInUse()),
         path = path_, existing](TaskProgress& progress) {
            if (bytes) {
                *sorted = PuzzleImport::FromBytes(*bytes, existing, &progress);
                return;
            }
            const auto content = files.ReadAll(path);
            *sorted = content ? PuzzleImport::FromBytes(content.Value().bytes, existing, &progress)
                              : PuzzleImport::FromUnreadable(content.Error());
        });
    if (!finished || (*sorted)->Cancelled()) {
        return std::nullopt;
    }
    return std::move(*sorted);
}

// Saves the category's puzzles followed by the added ones. When another program changes the file,
// the category's current puzzles are read and sorted against again. For example, the save is
// refused as ChangedElsewhere on attempts 1 and 2, and each time the import is sorted again. If
// attempt 3 is refused the same way, the player is told the file kept changing.
bool PuzzleFileTransfer::SaveImported(const std::string& name, std::vector<std::string> existing,
                                      PuzzleImport result) {
    const auto category = categories_.Item(name);
    bool merged = false;
    for (int attempt = 1;; ++attempt) {
        // A sort again can find every puzzle already in the file. Nothing is then saved, and the
        // report says so.
        if (result.Added().empty()) {
            break;
        }
        std::vector<std::string> puzzles = existing;
        puzzles.insert(puzzles.end(), result.Added().begin(), result.Added().end());
        category->SetPhrases(puzzles);
        // One save replaces the file whole (a temporary file renamed over it), so a failure leaves
        // the old file as it was.
        if (category->SavePhrases() ||
            category->LastSaveFailure().kind == Category::SaveFailure::Kind::WrittenUnsynced) {
            break;
        }
        const Category::SaveFailure failure = category->LastSaveFailure();
        if (failure.kind == Category::SaveFailure::Kind::ChangedElsewhere &&
            attempt < kMergeAttempts) {
            // The refused save read the file again: the list goes into what it holds now, as the
            // puzzle editor's changes do.
            existing = PuzzlesOf(*category);
            auto again = Sort(name, existing);
            if (!again) {
                return true;
            }
            result = std::move(*again);
            merged = true;
            continue;
        }
        if (failure.kind == Category::SaveFailure::Kind::Removed) {
            // When the new file is declined or cannot be written, the answer depends on whether
            // the category is still in the library. A No removes it, unless its file came back; a
            // failed write leaves it.
            if (!OfferNewFile(name, puzzles)) {
                return categories_.Find(name) != nullptr;
            }
            break;
        }
        if (failure.kind != Category::SaveFailure::Kind::ChangedElsewhere) {
            // The category is read again as its file still is: nothing of the import stays.
            category->SetPhrases(existing.empty() ? std::vector<std::string>{""} : existing);
            category->SetCategoryChanged(false);
        }
        TellSaveFailure(name, failure);
        return true;
    }
    QString report = ImportReport::Text(result, EditorText::ToDisplay(name));
    // Told only when a sort again happened, before the usual report of what was added and refused.
    if (merged) {
        report = tr("Another program changed the file of the %1 category during the import. The "
                    "puzzles were added to the version it left.")
                     .arg(EditorText::ToDisplay(name)) +
                 QStringLiteral("\n\n") + report;
    }
    Tell(ImportTitle(), report);
    return true;
}

// `puzzles` is the category's list with the imported ones after it. True only when they were
// written to a new file.
bool PuzzleFileTransfer::OfferNewFile(const std::string& name,
                                      const std::vector<std::string>& puzzles) {
    const auto category = categories_.Item(name);
    const QString text =
        tr("Another program removed the file of the %1 category during the import.\n\n%2\n\n"
           "Keep its puzzles and the imported ones in a new file? If you choose No, nothing is "
           "imported and the category leaves the game.")
            .arg(EditorText::ToDisplay(name), FailureText::Shown(category->Path()));
    if (prompter_.MsgBox(owner_, text, ImportTitle(), Prompter::Icon::Question,
                         Prompter::Buttons::YesNo) == Prompter::Answer::Yes) {
        category->SetPhrases(puzzles);
        if (category->SaveAsNewFile()) {
            return true;
        }
        TellSaveFailure(name, category->LastSaveFailure());
        return false;
    }
    try {
        categories_.Remove(name);
    } catch (const std::exception&) {
        // The file being gone is what Remove reports here, and the category is dropped; a file
        // that came back meanwhile is kept, and so is its category.
    }
    return false;
}

void PuzzleFileTransfer::TellSaveFailure(const std::string& name,
                                         const Category::SaveFailure& failure) {
    QString text;
    switch (failure.kind) {
    case Category::SaveFailure::Kind::ChangedElsewhere:
        text = tr("Another program kept changing the file of the %1 category during the import, "
                  "so nothing was imported.\n\n%2");
        break;
    case Category::SaveFailure::Kind::Removed:
        text = tr("Another program removed the file of the %1 category during the import, so "
                  "nothing was imported.\n\n%2");
        break;
    default:
        text = tr("The puzzles could not be saved in the file of the %1 category, so nothing was "
                  "imported.\n\n%2");
        break;
    }
    // One pass fills both, so a reason that holds "%1" stays as the system gave it.
    Tell(ImportTitle(), text.arg(EditorText::ToDisplay(name), EditorText::SaveFailureText(failure)),
         true);
}

// Writes the category's puzzles to a file the player chooses. The suggested path is in the home
// folder, named after the category with ".txt".
void PuzzleFileTransfer::Export(const std::string& name) {
    const auto category = categories_.Item(name);
    if (category->Unreadable()) {
        Tell(ExportTitle(),
             tr("The file of the %1 category cannot be read, so there is nothing to export.")
                     .arg(EditorText::ToDisplay(name)) +
                 QStringLiteral("\n\n") + FailureText::Of(category->UnreadableError()),
             true);
        return;
    }
    const QString suggested =
        QDir::home().filePath(EditorText::ToDisplay(name) + QStringLiteral(".txt"));
    const QString chosen = prompter_.SaveFileName(owner_, ExportTitle(), suggested, FileFilter());
    if (chosen.isEmpty()) {
        return;
    }
    const std::string path = QFile::encodeName(chosen).toStdString();
    // Checked after the dialog, since the chosen path can only be judged once it is known.
    if (PuzzleExport::HitsCategoryFile(path, category->Path(), categories_.Folder())) {
        Tell(ExportTitle(),
             tr("The puzzles cannot be exported to %1: that would write over a category file, or "
                "make a new one in the category folder. Please choose another file.")
                 .arg(chosen),
             true);
        return;
    }
    const std::vector<std::string> puzzles = PuzzlesOf(*category);
    // Replace writes the whole text in one call. On failure its error is shown to the player.
    const auto written =
        SafeFiles(categories_.FileSystemInUse()).Replace(path, PuzzleExport::Text(puzzles));
    if (!written) {
        Tell(ExportTitle(),
             tr("The puzzles could not be exported.") + QStringLiteral("\n\n") +
                 FailureText::Of(written.Error()),
             true);
        return;
    }
    // One puzzle gets its own sentence; any other count goes through %n, which picks the plural
    // form.
    const int count = static_cast<int>(puzzles.size());
    Tell(ExportTitle(),
         (count == 1 ? tr("1 puzzle of the %1 category was exported to %2.")
                     : tr("%n puzzles of the %1 category were exported to %2.", nullptr, count))
             .arg(EditorText::ToDisplay(name), chosen));
}
