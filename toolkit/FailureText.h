// The library's failures in the player's language. The library hands back what failed and its
// values (the file, what the system said, a size); the words are here, translated in the context
// "FailureText", so that no message box or status line shows the library's English.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <exception>
#include <string>

#include "FileResult.h"

class NumberedError;

class FailureText {
    Q_DECLARE_TR_FUNCTIONS(FailureText)

public:
    // A path (or any bytes of the system's) as the player reads it: UTF-8, else Windows-1252, in
    // which earlier versions named files.
    static QString Shown(const std::string& bytes);

    // Why, without the file: what the system said, or the library's own reason in words.
    static QString What(const SystemError& error);
    // The file and why: "<path>: <what>", and a temporary file left behind.
    static QString Of(const SystemError& error);

    // A numbered error of the category library, with the file and why where it has them.
    static QString Of(const NumberedError& error);
    // Any failure a category library operation throws: a numbered one as above, else the system's
    // words.
    static QString Of(const std::exception& error);
};
