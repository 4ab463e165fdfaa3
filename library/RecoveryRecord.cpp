/*
 * Writes, removes and reads back the per-category record files. Keep writes the whole record
 * through SafeFiles::Replace at each call and sets kept_, so Remove knows a file is there without
 * asking the disk. ToText writes a format line, the folder and category lines, one escaped line
 * per change (an edit as an "edited" line with its "to" line right after) and an "end" line;
 * FromText accepts only text of exactly that shape, and FindLeftBehind uses it to pick records out
 * of the state folder.
 */
#include "RecoveryRecord.h"

#include <algorithm>

#include "EscapedText.h"

namespace {

constexpr std::string_view kFirstLine = "gallowby-recovery 1";
constexpr std::string_view kLastLine = "end";
constexpr std::string_view kPrefix = "edits-";
constexpr std::string_view kSuffix = ".recovery";
// Far above what a player types in one sitting; a larger file is not a record of ours.
constexpr std::uint64_t kMaxRecordBytes = SafeFiles::kMaxFileBytes;

// A name of its own for each category of each category folder, of any length and bytes: the
// FNV-1a hash of both, in hex.
std::string FileNameOf(const std::string& categoryFolder, const std::string& category) {
    std::uint64_t hash = 14695981039346656037ULL;
    const auto add = [&hash](std::string_view bytes) {
        for (const char c : bytes) {
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
        }
    };
    add(categoryFolder);
    // A NUL byte between the two keeps apart pairs that would otherwise hash alike, such as folder
    // "ab" with category "c" and folder "a" with category "bc".
    add(std::string_view("\0", 1));
    add(category);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string name(kPrefix);
    // Sixteen hex digits, highest first, so every record name has the same length.
    for (int shift = 60; shift >= 0; shift -= 4) {
        name += kHex[(hash >> shift) & 0xF];
    }
    return name + std::string(kSuffix);
}

bool IsRecordName(std::string_view name) {
    // At least one character must stand between prefix and suffix.
    return name.size() > kPrefix.size() + kSuffix.size() && name.starts_with(kPrefix) &&
           name.ends_with(kSuffix);
}

void AddLine(std::string& text, std::string_view key, std::string_view value) {
    text += key;
    text += ' ';
    text += EscapedText::Escape(value);
    text += '\n';
}

} // namespace

// path_ is built from the members rather than the parameters, which have been moved from; this
// works because path_ is declared after them.
RecoveryRecord::RecoveryRecord(std::shared_ptr<FileSystem> fileSystem, std::string folder,
                               std::string categoryFolder, std::string category)
    : fileSystem_(std::move(fileSystem)), folder_(std::move(folder)),
      categoryFolder_(std::move(categoryFolder)), category_(std::move(category)),
      path_(folder_ + "/" + FileNameOf(categoryFolder_, category_)) {}

FileResult<> RecoveryRecord::Keep(const PuzzleChanges& changes) {
    // A record with no changes is one FromText would reject, so none is written.
    if (changes.Empty()) {
        Remove();
        return {};
    }
    const SafeFiles files(fileSystem_);
    if (auto made = files.MakeFolders(folder_, 0700); !made) {
        return made;
    }
    Content content;
    content.folder = categoryFolder_;
    content.category = category_;
    content.changes = changes;
    if (auto replaced = files.Replace(path_, ToText(content)); !replaced) {
        return replaced.Error();
    }
    // Set only once a record is on disk; otherwise Remove asks the disk whether one is there, for
    // instance from an earlier run.
    kept_ = true;
    return {};
}

void RecoveryRecord::Remove() {
    if (kept_ || SafeFiles(fileSystem_).Exists(path_)) {
        Remove(fileSystem_, path_);
    }
    kept_ = false;
}

void RecoveryRecord::Remove(std::shared_ptr<FileSystem> fileSystem, const std::string& path) {
    SafeFiles(std::move(fileSystem)).Remove(path);
}

std::vector<RecoveryRecord::LeftBehind>
RecoveryRecord::FindLeftBehind(std::shared_ptr<FileSystem> fileSystem, const std::string& folder) {
    std::vector<LeftBehind> found;
    const auto listing = fileSystem->ListFolder(folder);
    if (!listing) {
        return found;
    }
    const SafeFiles files(fileSystem);
    for (const FolderEntry& entry : listing.Value()) {
        if (!IsRecordName(entry.name)) {
            continue;
        }
        const std::string path = folder + "/" + entry.name;
        // A file that cannot be read within the size cap, or that is not a whole record, is
        // skipped, not reported.
        const auto read = files.ReadAll(path, kMaxRecordBytes);
        if (!read) {
            continue;
        }
        if (auto content = FromText(read.Value().bytes)) {
            found.push_back({path, std::move(*content)});
        }
    }
    // Sorting by path gives an order that does not depend on how the folder lists its entries.
    std::sort(found.begin(), found.end(),
              [](const LeftBehind& a, const LeftBehind& b) { return a.path < b.path; });
    return found;
}

std::string RecoveryRecord::ToText(const Content& content) {
    std::string text(kFirstLine);
    text += '\n';
    AddLine(text, "folder", content.folder);
    AddLine(text, "category", content.category);
    for (const std::string& puzzle : content.changes.AddedPuzzles()) {
        AddLine(text, "added", puzzle);
    }
    for (const PuzzleChanges::Edit& edit : content.changes.EditedPuzzles()) {
        AddLine(text, "edited", edit.from);
        AddLine(text, "to", edit.to);
    }
    for (const std::string& puzzle : content.changes.DeletedPuzzles()) {
        AddLine(text, "deleted", puzzle);
    }
    // A record cut short by a full disk or a crash must not pass for a whole one.
    text += kLastLine;
    text += '\n';
    return text;
}

std::optional<RecoveryRecord::Content> RecoveryRecord::FromText(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        // A last line without its newline is a record cut short.
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // Four lines is the least a well-formed text has; one with no change lines still fails the
    // check at the end.
    if (lines.size() < 4 || lines.front() != kFirstLine || lines.back() != kLastLine) {
        return std::nullopt;
    }
    Content content;
    std::optional<std::string> editedFrom;
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        const std::string_view line = lines[i];
        const auto space = line.find(' ');
        if (space == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view key = line.substr(0, space);
        auto value = EscapedText::Unescape(line.substr(space + 1));
        // "folder" must be exactly the first line and "category" exactly the second, and a "to"
        // line must follow an "edited" line and nothing else: "edited X" followed by "added Y"
        // fails here.
        if (!value || (i == 1) != (key == "folder") || (i == 2) != (key == "category") ||
            editedFrom.has_value() != (key == "to")) {
            return std::nullopt;
        }
        if (key == "folder") {
            content.folder = std::move(*value);
        } else if (key == "category") {
            content.category = std::move(*value);
        } else if (key == "added") {
            content.changes.Added(std::move(*value));
        } else if (key == "edited") {
            editedFrom = std::move(*value);
        } else if (key == "to") {
            content.changes.Edited(std::move(*editedFrom), std::move(*value));
            editedFrom.reset();
        } else if (key == "deleted") {
            content.changes.Deleted(std::move(*value));
        } else {
            return std::nullopt;
        }
    }
    if (editedFrom || content.changes.Empty()) {
        return std::nullopt;
    }
    return content;
}
