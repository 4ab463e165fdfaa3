#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string_view>

namespace {

// The terminal's texts stay English, as the man page does: they are printed before the
// application object, and with it the player's translation, exists.
QString Text(const char* text) {
    return QString::fromUtf8(text);
}

// The options that QGuiApplication and QApplication take from the command line themselves. Those
// with a value are listed first.
constexpr const char* QtValueOptions[] = {"platform",
                                          "platformpluginpath",
                                          "platformtheme",
                                          "plugin",
                                          "qwindowgeometry",
                                          "geometry",
                                          "qwindowtitle",
                                          "title",
                                          "qwindowicon",
                                          "icon",
                                          "session",
                                          "display",
                                          "name",
                                          "style",
                                          "stylesheet"};
constexpr const char* QtFlagOptions[] = {"reverse", "widgetcount", "testability"};

void AddQtOptions(QCommandLineParser& parser) {
    for (const char* name : QtValueOptions) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : QtFlagOptions) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

QCommandLineOption CategoriesOption() {
    return QCommandLineOption(
        QStringLiteral("categories"),
        Text("Play from and edit the category files (*.pz) of <folder> instead of your own "
             "category folder, which is then neither made nor filled."),
        Text("folder"));
}

// The last --categories value as the bytes `argv` holds: Qt's own arguments are text, in which a
// byte that is not UTF-8 is lost. The parser has already accepted the command line.
std::string CategoriesBytes(int argc, char** argv) {
    std::string value;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--") {
            break;
        }
        if (!arg.starts_with('-')) {
            continue;
        }
        arg.remove_prefix(arg.starts_with("--") ? 2 : 1);
        const auto equals = arg.find('=');
        const std::string_view name = arg.substr(0, equals);
        const bool takesValue =
            name == "categories" || std::find(std::begin(QtValueOptions), std::end(QtValueOptions),
                                              name) != std::end(QtValueOptions);
        std::string_view given;
        if (equals != std::string_view::npos) {
            given = arg.substr(equals + 1);
        } else if (takesValue && i + 1 < argc) {
            given = argv[++i];
        }
        if (name == "categories") {
            value = given;
        }
    }
    return value;
}

// `folder` made absolute against the working folder, without "." and ".." steps.
std::string Absolute(const std::string& folder) {
    std::filesystem::path path(folder);
    if (path.is_relative()) {
        std::error_code error;
        path = std::filesystem::current_path(error) / path;
    }
    std::string normal = path.lexically_normal().string();
    if (normal.size() > 1 && normal.ends_with('/')) {
        normal.pop_back();
    }
    return normal;
}

int Fail(const QString& what) {
    std::fprintf(stderr, "%s: %s\n%s\n", qPrintable(QCoreApplication::applicationName().toLower()),
                 qPrintable(what), qPrintable(Text("Try --help for the options.")));
    return 1;
}

int Print(const QString& text) {
    std::fputs(qPrintable(text), stdout);
    return 0;
}

} // namespace

namespace CommandLine {

Request Read(int argc, char** argv, const QString& playerFolder) {
    // A core application needs no display; it gives the parser the program's name and Qt's own
    // options for --help-all, and is gone before the widgets' application is made.
    QCoreApplication core(argc, argv);
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        Text("A word-guessing gallows game. Your categories are kept in %1.").arg(playerFolder));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption categories = CategoriesOption();
    parser.addOption(categories);
    AddQtOptions(parser);

    Request request;
    if (!parser.parse(core.arguments())) {
        request.exitStatus = Fail(parser.errorText());
    } else if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        request.exitStatus = Print(parser.helpText());
    } else if (parser.isSet(version)) {
        request.exitStatus = Print(QCoreApplication::applicationName() + QLatin1Char(' ') +
                                   QCoreApplication::applicationVersion() + QLatin1Char('\n'));
    } else if (!parser.positionalArguments().isEmpty()) {
        request.exitStatus =
            Fail(Text("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst()));
    } else if (parser.isSet(categories)) {
        request.categories = Absolute(CategoriesBytes(argc, argv));
    }
    return request;
}

} // namespace CommandLine
