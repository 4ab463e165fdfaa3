// The solve dialog: shows a copy of the board with an arrow over the first hidden letter and takes
// one typed letter per hidden position, left to right, with no correction. A right letter is
// entered in black, a wrong one puts the true letter there in red. When every hidden position is
// answered the board is handed back. Until the first letter the player may cancel (Cancel, Esc or
// the window's close button); after it, Esc is ignored and closing the window judges every
// unanswered letter wrong, so a close can never pass for a solve. The dialog keeps its fixed size
// and lays the board out in its own room as the main window does: smaller when it does not fit,
// scrolling with the arrow when it does not fit even then.
#pragma once

#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BoardFont.h"
#include "PhraseBoard.h"
#include "SolveAttempt.h"

class BoardFontSizes;
class PhraseView;
class TextMeasurer;

class SolveDialog : public QDialog {
    Q_OBJECT
public:
    // The board font in all its sizes; `fonts` must outlive the dialog.
    SolveDialog(const PhraseBoard& board, const BoardFontSizes& fonts, QWidget* parent = nullptr);
    // The board font at its design size only, measured by `measurer`, which must outlive the
    // dialog.
    SolveDialog(const PhraseBoard& board, const TextMeasurer& measurer, QWidget* parent = nullptr);

    // The answered board once every hidden position was answered; nullopt when cancelled.
    const std::optional<PhraseBoard>& Result() const { return result_; }
    bool Cancelled() const { return !result_.has_value(); }

    // A board with nothing hidden is handed back at once; the dialog then never shows.
    int exec() override;
    void reject() override;

    // The position the arrow points to; 0 once every hidden position is answered.
    int ArrowPos() const { return attempt_.ArrowPos(); }
    const PhraseBoard& Board() const { return attempt_.Board(); }

    // Where the board's cells must stay: above the instruction, inside the fixed width.
    static BoardArea PhraseArea();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    SolveDialog(const PhraseBoard& board, std::unique_ptr<SingleSizeFont> own,
                const BoardFont& font, std::vector<QFont> drawing, QWidget* parent);
    void BuildControls(std::vector<QFont> drawing);
    void PlaceControls();
    void ShowArrow();
    void DrawPhrase();
    // Whether the typed character answered the position under the arrow.
    bool Answer(char32_t typed);
    void HandBack();
    void Describe();
    // Has a screen reader speak `text`.
    void Speak(const std::string& text);

    // The rules of the attempt; the dialog shows its board and arrow.
    SolveAttempt attempt_;
    std::unique_ptr<SingleSizeFont> ownFont_;
    const BoardFont& font_;
    bool handedBack_ = false;
    std::optional<PhraseBoard> result_;

    PhraseView* boardView_ = nullptr;     // "GuessBoard"
    QLabel* arrow_ = nullptr;             // "imgArrow", on the board's viewport
    QLabel* instruction_ = nullptr;       // "Label1"
    QPushButton* cancelButton_ = nullptr; // "cmdCancel"
};
