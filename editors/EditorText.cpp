/*
 * Turns the library's UTF-8 strings into QStrings for the dialogs, and guards typed text against
 * characters a category file cannot hold, those AnsiText::CanHold refuses. UnstorableCharacters
 * collects such characters. SaveFailureText names them when a save ran into them. TakeTypedText
 * refuses any text that holds one and tells the player which through the Prompter.
 */
#include "EditorText.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>

#include "AnsiText.h"
#include "Category.h"
#include "FailureText.h"
#include "Prompter.h"

namespace EditorText {

QString ToDisplay(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

QString ShownName(const Category& category) {
    return ToDisplay(category.CategoryName());
}

QString UnreadableMark(const Category& category) {
    return category.Unreadable() ? QCoreApplication::translate("EditorText", " (cannot be read)")
                                 : QString();
}

QString SaveFailureText(const Category::SaveFailure& failure) {
    // Only the Unstorable kind carries characters; every other failure is told from its error.
    if (failure.kind != Category::SaveFailure::Kind::Unstorable) {
        return FailureText::Of(failure.error);
    }
    QStringList characters;
    for (const std::string& c : failure.characters) {
        characters << QString::fromStdString(c);
    }
    return QCoreApplication::translate("EditorText", "a category file cannot hold %1")
        .arg(characters.join(QLatin1Char(' ')));
}

QString UnstorableCharacters(const QString& text) {
    QString found;
    // Walks by code point, so a character stored as two UTF-16 units is tested and kept whole. The
    // contains test keeps only the first of any repeats.
    for (const uint value : text.toUcs4()) {
        const char32_t codePoint = value;
        const QString character = QString::fromUcs4(&codePoint, 1);
        if (!AnsiText::CanHold(codePoint) && !found.contains(character)) {
            found += character;
        }
    }
    return found;
}

std::optional<std::string> TakeTypedText(Prompter& prompter, QWidget* owner, const QString& typed) {
    if (UnstorableCharacters(typed).isEmpty()) {
        // Text with nothing refused is stored unchanged, as UTF-8.
        return typed.toStdString();
    }
    QString shown;
    // Puts a space between refused characters so each stands apart in the message: three found
    // characters show with two spaces between them.
    for (const uint value : UnstorableCharacters(typed).toUcs4()) {
        const char32_t codePoint = value;
        if (!shown.isEmpty()) {
            shown += QStringLiteral(" ");
        }
        shown += QString::fromUcs4(&codePoint, 1);
    }
    prompter.MsgBox(owner,
                    QCoreApplication::translate(
                        "EditorText", "The text you typed contains characters that a category file "
                                      "cannot hold: ") +
                        shown +
                        QCoreApplication::translate(
                            "EditorText", "\n\nPlease use only the letters, digits and signs of "
                                          "Western European languages."),
                    QCoreApplication::translate("EditorText", "Invalid Characters"),
                    Prompter::Icon::Information, Prompter::Buttons::OK);
    // Nothing is stored; the player has already been told why.
    return std::nullopt;
}

} // namespace EditorText
