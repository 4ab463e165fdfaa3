// The game's command line, read before the application object exists: --help, --version and a
// mistake are answered on the terminal without a window system, so that they work on a console
// and over ssh as well as on the desktop.
#pragma once

#include <QString>
#include <optional>
#include <string>

namespace CommandLine {

struct Request {
    // Set when the program should end at once with this status: 0 after --help or --version, 1
    // after a mistake (what is wrong has been printed to standard error).
    std::optional<int> exitStatus;
    // The absolute --categories folder, when given: the bytes of the command line (a folder's
    // name need not be UTF-8), made absolute.
    std::optional<std::string> categories;
};

// Reads `argv` as the game would; the options of Qt's own (-platform, -style, ...) are let
// through for the application object to take. `playerFolder` is named in the help text.
Request Read(int argc, char** argv, const QString& playerFolder);

} // namespace CommandLine
