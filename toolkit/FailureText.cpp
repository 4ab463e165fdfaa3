/*
 * Turns the category library's failures into sentences in the player's language. What gives the
 * bare reason for a system failure, and Of(SystemError) puts the file's name in front of that
 * reason and appends any temporary file left behind. Of(NumberedError) picks a sentence by error
 * number and fills in the cause's file or the whole Of(SystemError) text. Of(exception) sends
 * numbered errors there and shows any other failure's own text. Every byte string from the library
 * goes through Shown for decoding.
 */
#include "FailureText.h"

#include <QCoreApplication>

#include "AnsiText.h"
#include "NumberedError.h"
#include "SafeFiles.h"

QString FailureText::Shown(const std::string& bytes) {
    return QString::fromStdString(AnsiText::Decode(bytes));
}

QString FailureText::What(const SystemError& error) {
    using Cause = SystemError::Cause;
    switch (error.cause) {
    case Cause::NotRegularFile:
        return tr("not a regular file");
    case Cause::Folder:
        return tr("a folder, not a file");
    case Cause::TooLarge:
        // The 64 MB wording is used only when the limit is exactly SafeFiles::kMaxFileBytes; any
        // other limit is given as a count of bytes.
        return error.limit == SafeFiles::kMaxFileBytes
                   ? tr("larger than 64 MB, the most a category file may hold")
                   : tr("larger than %1 bytes, the most it may hold").arg(error.limit);
    case Cause::OutOfMemory:
        return tr("too big to hold in memory");
    case Cause::LineTooLong:
        return tr("a line of %1 characters; a puzzle may have at most %2")
            .arg(error.size)
            .arg(error.limit);
    case Cause::BadName:
        return tr("not a name a file can have here");
    case Cause::ChangedElsewhere:
        return tr("changed by another program since the game read it");
    case Cause::RemovedElsewhere:
        return tr("removed by another program");
    case Cause::System:
        break;
    }
    // Cause::System, and any cause the switch does not name, falls back to the system's own words,
    // decoded like a path.
    return Shown(error.text);
}

QString FailureText::Of(const SystemError& error) {
    using Cause = SystemError::Cause;
    // Another program's change is told around the file's name by the sentence that reports it.
    QString text = error.cause == Cause::ChangedElsewhere || error.cause == Cause::RemovedElsewhere
                       ? Shown(error.path)
                   : error.path.empty() ? What(error)
                                        : tr("%1: %2").arg(Shown(error.path), What(error));
    if (!error.leftBehind.empty()) {
        // The temporary file's note comes after the whole text above, so with a path it reads
        // "path: reason; the temporary file t stays behind".
        text = tr("%1; the temporary file %2 stays behind").arg(text, Shown(error.leftBehind));
    }
    return text;
}

QString FailureText::Of(const NumberedError& error) {
    const SystemError& cause = error.Cause();
    switch (error.Number()) {
    case ErrorNumber::NoSuchKey:
        return tr("There is no item with the key %1.").arg(Shown(error.Key()));
    case ErrorNumber::OutOfRange:
        return tr("Subscript out of range");
    case ErrorNumber::BadFileName:
        return tr("Bad file name or number");
    case ErrorNumber::FileNotFound:
        // A removed file gets its own sentence around the bare path, because Of(cause) would give
        // only that path; any other cause reads "File not found: path: reason".
        return cause.cause == SystemError::Cause::RemovedElsewhere
                   ? tr("File not found: %1 was removed by another program").arg(Shown(cause.path))
                   : tr("File not found: %1").arg(Of(cause));
    case ErrorNumber::FileAlreadyExists:
        return tr("File already exists: %1").arg(Of(cause));
    case ErrorNumber::PathAccessError:
        return tr("Path/File access error: %1").arg(Of(cause));
    case ErrorNumber::NothingToDraw:
        return tr("There is no puzzle to draw: no category in play holds a puzzle.");
    case ErrorNumber::KeyAlreadyPresent:
        return tr("This key is already associated with an element of this collection");
    case ErrorNumber::InvalidPicture:
        return tr("Invalid picture");
    case ErrorNumber::ChangedElsewhere:
        // Only the cause's path is used here, not Of(cause), so the sentence names the file once.
        return tr("Another program changed %1 since the game read it; it stays as that program "
                  "left it")
            .arg(Shown(cause.path));
    default:
        // Any other number shows the error's own what() text, decoded.
        return Shown(error.what());
    }
}

QString FailureText::Of(const std::exception& error) {
    // A numbered error caught as a plain exception still gets its translated sentence.
    if (const auto* numbered = dynamic_cast<const NumberedError*>(&error)) {
        return Of(*numbered);
    }
    return Shown(error.what());
}
