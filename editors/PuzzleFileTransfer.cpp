#include "PuzzleFileTransfer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "AnsiText.h"
#include "CategoryEditor.h"
#include "CategoryLibrary.h"
#include "CategoryName.h"
#include "EditorText.h"
#include "Prompter.h"
#include "PuzzleExport.h"
#include "PuzzleImport.h"
#include "SafeFiles.h"

namespace {

const QString kImportTitle = QStringLiteral("Import Puzzles");
const QString kExportTitle = QStringLiteral("Export Puzzles");
const QString kFilter = QStringLiteral("Text files (*.txt);;All files (*)");

std::vector<std::string> PuzzlesOf(const Category& category) {
    std::vector<std::string> puzzles = category.GetPhrases();
    puzzles.resize(static_cast<std::size_t>(category.Count()));
    return puzzles;
}

QString PathShown(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

} // namespace

PuzzleFileTransfer::PuzzleFileTransfer(CategoryLibrary& categories, Prompter& prompter,
                                       QWidget* owner)
    : categories_(categories), prompter_(prompter), owner_(owner) {}

void PuzzleFileTransfer::Tell(const QString& title, const QString& text, bool warning) {
    prompter_.MsgBox(owner_, text, title,
                     warning ? Prompter::Icon::Warning : Prompter::Icon::Information,
                     Prompter::Buttons::OK);
}

bool PuzzleFileTransfer::ChooseImportFile() {
    const QString chosen = prompter_.OpenFileName(owner_, kImportTitle, kFilter);
    if (chosen.isEmpty()) {
        return false;
    }
    path_ = QFile::encodeName(chosen).toStdString();
    auto content = SafeFiles(categories_.FileSystemInUse()).ReadAll(path_);
    // Problems of the whole file are told before anything is asked about where its puzzles go.
    const PuzzleImport probe = content ? PuzzleImport::FromBytes(content.Value().bytes, {})
                                       : PuzzleImport::FromUnreadable(content.Error().Reason());
    if (probe.Problem() != PuzzleImport::FileProblem::None ||
        (probe.Added().empty() && probe.Refused().empty())) {
        Tell(kImportTitle, EditorText::FromSystemText(probe.Report({})), true);
        return false;
    }
    bytes_ = std::move(content.Value().bytes);
    return true;
}

std::string PuzzleFileTransfer::SuggestedName() const {
    const QString base = QFileInfo(PathShown(path_)).completeBaseName();
    std::string name;
    for (const QChar c : base) {
        const auto ansi = AnsiText::FromUtf8(QString(c).toStdString());
        if (ansi && ansi->size() == 1 && CategoryName::IsValidTypedCharacter((*ansi)[0]) &&
            static_cast<unsigned char>((*ansi)[0]) >= 0x20) {
            name += *ansi;
        }
    }
    const auto first = name.find_first_not_of(' ');
    name = first == std::string::npos ? std::string()
                                      : name.substr(first, CategoryName::kMaxTypedLength);
    return name.substr(0, name.find_last_not_of(' ') + 1);
}

bool PuzzleFileTransfer::ImportInto(const std::string& name, bool isNew) {
    if (isNew) {
        // A new category is made only for puzzles to put in it.
        const PuzzleImport result = PuzzleImport::FromBytes(bytes_, {});
        if (result.Added().empty()) {
            Tell(kImportTitle, EditorText::FromSystemText(result.Report(name)));
            return false;
        }
        try {
            categories_.Add(categories_.Folder() + "/" + AnsiText::NameOnDisk(name) + ".pz", name);
        } catch (const std::exception& error) {
            Tell(kImportTitle,
                 QStringLiteral("The category ") + EditorText::ToDisplay(name) +
                     QStringLiteral(" could not be added, so nothing was imported.\n\n") +
                     EditorText::FromSystemText(error.what()),
                 true);
            return false;
        }
    }
    // A stray file of a new category's name keeps its puzzles, as Add Category shows them.
    const auto category = categories_.Item(name);
    if (category->Unreadable()) {
        Tell(kImportTitle,
             QStringLiteral("The file of the ") + EditorText::ToDisplay(name) +
                 QStringLiteral(" category cannot be read, so nothing was imported.\n\n") +
                 EditorText::FromSystemText(category->UnreadableReason()),
             true);
        return true;
    }
    const std::vector<std::string> existing = PuzzlesOf(*category);
    const PuzzleImport result = PuzzleImport::FromBytes(bytes_, existing);
    if (!result.Added().empty() && !SaveImported(name, existing, result.Added())) {
        return true;
    }
    Tell(kImportTitle, EditorText::FromSystemText(result.Report(name)));
    return true;
}

bool PuzzleFileTransfer::SaveImported(const std::string& name,
                                      const std::vector<std::string>& existing,
                                      const std::vector<std::string>& added) {
    const auto category = categories_.Item(name);
    std::vector<std::string> puzzles = existing;
    puzzles.insert(puzzles.end(), added.begin(), added.end());
    category->SetPhrases(puzzles);
    // One save replaces the file whole (a temporary file renamed over it), so a failure leaves
    // the old file as it was.
    if (category->SavePhrases() ||
        category->LastSaveFailure().kind == Category::SaveFailure::Kind::WrittenUnsynced) {
        return true;
    }
    const Category::SaveFailure failure = category->LastSaveFailure();
    if (failure.kind != Category::SaveFailure::Kind::ChangedElsewhere &&
        failure.kind != Category::SaveFailure::Kind::Removed) {
        // The category is read again as its file still is: nothing of the import stays.
        category->SetPhrases(existing.empty() ? std::vector<std::string>{""} : existing);
        category->SetCategoryChanged(false);
    }
    Tell(kImportTitle,
         QStringLiteral("The puzzles could not be saved in the file of the ") +
             EditorText::ToDisplay(name) +
             QStringLiteral(" category, so nothing was imported.\n\n") +
             EditorText::FromSystemText(failure.reason),
         true);
    return false;
}

void PuzzleFileTransfer::Export(const std::string& name) {
    const auto category = categories_.Item(name);
    if (category->Unreadable()) {
        Tell(kExportTitle,
             QStringLiteral("The file of the ") + EditorText::ToDisplay(name) +
                 QStringLiteral(" category cannot be read, so there is nothing to export.\n\n") +
                 EditorText::FromSystemText(category->UnreadableReason()),
             true);
        return;
    }
    const QString suggested =
        QDir::home().filePath(EditorText::ToDisplay(name) + QStringLiteral(".txt"));
    const QString chosen = prompter_.SaveFileName(owner_, kExportTitle, suggested, kFilter);
    if (chosen.isEmpty()) {
        return;
    }
    const std::string path = QFile::encodeName(chosen).toStdString();
    if (PuzzleExport::HitsCategoryFile(path, category->Path(), categories_.Folder())) {
        Tell(kExportTitle,
             QStringLiteral("The puzzles cannot be exported to ") + chosen +
                 QStringLiteral(": that would write over a category file, or make a new one "
                                "in the category folder. Please choose another file."),
             true);
        return;
    }
    const std::vector<std::string> puzzles = PuzzlesOf(*category);
    const auto written =
        SafeFiles(categories_.FileSystemInUse()).Replace(path, PuzzleExport::Text(puzzles));
    if (!written) {
        Tell(kExportTitle,
             QStringLiteral("The puzzles could not be exported.\n\n") +
                 EditorText::FromSystemText(written.Error().Reason()),
             true);
        return;
    }
    Tell(kExportTitle,
         QStringLiteral("%1 %2 of the %3 category were exported to %4.")
             .arg(puzzles.size())
             .arg(puzzles.size() == 1 ? QStringLiteral("puzzle") : QStringLiteral("puzzles"))
             .arg(EditorText::ToDisplay(name), chosen));
}
