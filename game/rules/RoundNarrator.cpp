/*
 * Collects a round's events into heard_ as they arrive and, at ActionDone, turns them into one
 * spoken text, then clears heard_ for the next action. Narration chooses one kind of text by
 * priority: a started round first, then a letter, then a cancelled solve, else the statuses with
 * the round's end. Every piece of a sentence goes through the Wording, including the joins between
 * pieces (commas, "and", spaces, full stops), so a translation can change its punctuation. The
 * static helpers need no round: they split a board into words at spaces and count positions from
 * 1. Apart from registering itself as a listener, the narrator only reads the round.
 */
#include "RoundNarrator.h"

#include "LetterKey.h"
#include "MissLimit.h"
#include "Round.h"
#include "RoundView.h"
#include "Utf8.h"

namespace {

// No count is passed, so the text is taken in its form without plurals.
std::string Worded(const Wording& wording, const char* source,
                   std::vector<std::string> values = {}) {
    return wording(PlayerText(source, std::nullopt, std::move(values)));
}

// English counts one apart from many, so a count has a text of its own for one; the text for
// many carries %n, whose plural forms the translations give.
std::string SayCount(const Wording& wording, int count, const char* one, const char* many,
                     std::vector<std::string> values = {}) {
    // A count of 1 takes `one` with no count; any other count, for example 3, takes `many` and
    // passes 3 to fill %n in its plural form.
    return count == 1 ? Worded(wording, one, std::move(values))
                      : wording(PlayerText(many, count, std::move(values)));
}

// The joins between the pieces of a sentence and between sentences are the translations' too:
// another language puts another mark, or a space before it.

// `items` one after the other, each joined to those before by `join` (a pattern of %1 and %2).
// A join worded as "%1<between>%2" is put between the items at once, so that the cells of a long
// puzzle are joined in linear time; any other shape is filled item by item.
std::string Joined(const std::vector<std::string>& items, const char* join,
                   const Wording& wording) {
    // Returns empty before any wording is asked for.
    if (items.empty()) {
        return {};
    }
    // The two marker characters stand in for %1 and %2, so the worded join shows its shape. In
    // English, "%1, %2" becomes marker, ", ", marker: second is 3, which is the last index, so
    // between is ", " and {"A","B","C"} gives "A, B, C". A shape such as "%2 %1" fails the test
    // and falls to the loop below, which words each pair again over the growing text.
    const std::string shape = Worded(wording, join, {"\x01", "\x02"});
    const auto second = shape.find('\x02');
    std::string text = items.front();
    if (!shape.empty() && shape.front() == '\x01' && second != std::string::npos &&
        second + 1 == shape.size()) {
        const std::string between = shape.substr(1, second - 1);
        for (std::size_t i = 1; i < items.size(); ++i) {
            text += between;
            text += items[i];
        }
        return text;
    }
    for (std::size_t i = 1; i < items.size(); ++i) {
        text = Worded(wording, join, {text, items[i]});
    }
    return text;
}

// "3", "3 and 4", "3, 4 and 5".
std::string ListOf(const std::vector<std::string>& items, const Wording& wording) {
    // With fewer than two items there is no join: empty gives an empty string, and one item is
    // returned as it is.
    if (items.size() < 2) {
        return items.empty() ? std::string() : items.front();
    }
    // Every item but the last is joined with commas, and the last is added with "and":
    // {"3","4","5"} gives "3, 4" and then "3, 4 and 5".
    const std::string most =
        Joined({items.begin(), items.end() - 1}, QT_TRANSLATE_NOOP("Round", "%1, %2"), wording);
    return Worded(wording, QT_TRANSLATE_NOOP("Round", "%1 and %2"), {most, items.back()});
}

// The cells of positions first..last, said one after the other.
std::string CellsOf(const PhraseBoard& board, int first, int last, const Wording& wording);

// A hidden cell is worded as "blank"; a shown cell is said as the board's text for it.
std::string Cell(const PhraseBoard& board, int i, const Wording& wording) {
    return board.IsHidden(i) ? Worded(wording, QT_TRANSLATE_NOOP("Round", "blank"))
                             : board.Letter(i);
}

// Only meaningful for index 0..25, since it adds index to 'A'.
std::string LetterOf(int index) {
    return std::string(1, static_cast<char>('A' + index));
}

bool IsSpace(const PhraseBoard& board, int i) {
    return board.Letter(i) == " ";
}

// The words of the board: for each, its first and last position.
std::vector<std::pair<int, int>> Words(const PhraseBoard& board) {
    // Example "AB CD": 1 opens (1,1), 2 extends it to (1,2), 3 is a space, 4 follows a space and
    // opens (4,4), 5 extends it to (4,5). words.back() is only reached when the previous position
    // was a non-space, which already opened or extended a word, so it always exists.
    std::vector<std::pair<int, int>> words;
    for (int i = 1; i <= board.PhraseLength(); ++i) {
        if (IsSpace(board, i)) {
            continue;
        }
        if (i == 1 || IsSpace(board, i - 1)) {
            words.emplace_back(i, i);
        } else {
            words.back().second = i;
        }
    }
    return words;
}

// Counts only cells that PhraseBoard::IsLetter accepts, so digits and punctuation inside a word do
// not take a letter number.
int LettersIn(const PhraseBoard& board, int first, int last) {
    int letters = 0;
    for (int i = first; i <= last; ++i) {
        letters += PhraseBoard::IsLetter(board.Letter(i)) ? 1 : 0;
    }
    return letters;
}

// `text` ended as a sentence, unless it already ends in a full stop, "!" or "?".
std::string Sentence(const std::string& text, const Wording& wording) {
    // Only the last byte is checked, so text ending in a multi-byte character always gets the
    // worded full stop.
    if (text.empty() || text.back() == '.' || text.back() == '!' || text.back() == '?') {
        return text;
    }
    return Worded(wording, QT_TRANSLATE_NOOP("Round", "%1."), {text});
}

// Empty sentences are skipped so no stray space is joined in; the first sentence stands alone, and
// each later one is joined by the worded "%1 %2".
void AppendSentence(std::string& text, const std::string& sentence, const Wording& wording) {
    if (sentence.empty()) {
        return;
    }
    const std::string ended = Sentence(sentence, wording);
    text =
        text.empty() ? ended : Worded(wording, QT_TRANSLATE_NOOP("Round", "%1 %2"), {text, ended});
}

// Goes through Joined, so a long word's cells are joined in linear time whenever the space join
// keeps the %1-between-%2 shape.
std::string CellsOf(const PhraseBoard& board, int first, int last, const Wording& wording) {
    std::vector<std::string> cells;
    for (int i = first; i <= last; ++i) {
        cells.push_back(Cell(board, i, wording));
    }
    return Joined(cells, QT_TRANSLATE_NOOP("Round", "%1 %2"), wording);
}

} // namespace

// Registers at once, so the narrator hears every action from its construction on.
RoundNarrator::RoundNarrator(Round& round, Speech speech, Wording wording)
    : round_(round), speech_(std::move(speech)), wording_(std::move(wording)) {
    round_.AddListener(*this);
}

// Unregisters so the round never calls into a destroyed narrator.
RoundNarrator::~RoundNarrator() {
    round_.RemoveListener(*this);
}

std::string RoundNarrator::InEnglish(const PlayerText& text) {
    return text.English();
}

std::string RoundNarrator::Say(const char* source, std::vector<std::string> values) const {
    return Worded(wording_, source, std::move(values));
}

// Empty statuses are dropped, and a status equal to the last one kept is not repeated, so the same
// line told twice in one action is said once.
void RoundNarrator::StatusChanged(const PlayerText& text) {
    const std::string worded = wording_(text);
    if (!worded.empty() && (heard_.statuses.empty() || heard_.statuses.back() != worded)) {
        heard_.statuses.push_back(worded);
    }
}

void RoundNarrator::RoundStarted() {
    heard_.started = true;
}

// The points are not used; the positions are kept for FoundText.
void RoundNarrator::LetterFound(int index, const std::vector<int>& positions, std::int32_t) {
    heard_.letter = index;
    heard_.positions = positions;
}

// A nonzero misses is what later tells LetterText this letter was a miss and not a find.
void RoundNarrator::LetterMissed(int index, int misses) {
    heard_.letter = index;
    heard_.misses = misses;
}

void RoundNarrator::LetterRefused(int index, bool roundOver) {
    heard_.letter = index;
    heard_.refused = true;
    heard_.overBefore = roundOver;
}

void RoundNarrator::SolveCancelled() {
    heard_.cancelled = true;
}

void RoundNarrator::RoundEnded(const RoundEnd& end) {
    // A round given up is followed by the new one, which is what the player hears of.
    if (end.outcome != PlayRecord::Outcome::GivenUp) {
        heard_.end = end;
    }
}

// The text is built before heard_ is reset, because Narration reads it. The reset happens on every
// ActionDone, even when there is nothing to say, so no event of one action carries into the next.
void RoundNarrator::ActionDone() {
    const std::string text = Narration();
    heard_ = Heard();
    if (!text.empty()) {
        speech_(text);
    }
}

// A round started in this action wins over everything else: after a letter ends a round and the
// next one starts within the same action, only the new round is narrated, along with all the
// statuses.
std::string RoundNarrator::Narration() const {
    if (heard_.started) {
        return NewRoundText();
    }
    if (heard_.letter) {
        return LetterText();
    }
    if (heard_.cancelled) {
        return Say(QT_TRANSLATE_NOOP("Round", "Solving cancelled. The round goes on."));
    }
    // A solve judged; or a solve asked for, which has nothing to say until it is answered.
    std::string text = StatusesFrom(0);
    AppendSentence(text, EndText(), wording_);
    return text;
}

std::string RoundNarrator::StatusesFrom(std::size_t first) const {
    std::string text;
    for (std::size_t i = first; i < heard_.statuses.size(); ++i) {
        AppendSentence(text, heard_.statuses[i], wording_);
    }
    return text;
}

// With no phrase on the board (nothing to play), only the statuses are said. The stake is offered
// only while the round is played.
std::string RoundNarrator::NewRoundText() const {
    std::string text;
    if (round_.Board().PhraseLength() > 0) {
        text =
            Say(QT_TRANSLATE_NOOP("Round", "New round. Category %1."), {round_.CurrentCategory()});
        AppendSentence(text, ShapeText(round_.Board(), wording_), wording_);
        if (!round_.RoundOver()) {
            AppendSentence(text,
                           Say(QT_TRANSLATE_NOOP("Round", "Solve puzzle now for %1 points"),
                               {std::to_string(round_.Stake())}),
                           wording_);
        }
    }
    AppendSentence(text, StatusesFrom(0), wording_);
    return text;
}

// A refused letter gets one fixed sentence and the statuses are ignored. Otherwise the order is:
// the first status, then the miss or the find, then the remaining statuses, then the round's end.
std::string RoundNarrator::LetterText() const {
    const std::string letter = LetterOf(*heard_.letter);
    if (heard_.refused) {
        if (heard_.overBefore) {
            return Say(
                QT_TRANSLATE_NOOP("Round", "The round is over. Press Enter for a new game."));
        }
        return Say(QT_TRANSLATE_NOOP("Round", "%1 was already tried."), {letter});
    }
    std::string text;
    if (!heard_.statuses.empty()) {
        AppendSentence(text, heard_.statuses.front(), wording_);
    }
    if (heard_.misses > 0) {
        const int misses = heard_.misses;
        AppendSentence(text, Say(QT_TRANSLATE_NOOP("Round", "%1 is not in the puzzle"), {letter}),
                       wording_);
        // Below the limit the misses left are told too: with 2 misses the count 2 fills %n and
        // kMissLimit - 2 fills %1. At the limit only the count is said.
        if (misses < kMissLimit) {
            AppendSentence(text,
                           SayCount(wording_, misses, QT_TRANSLATE_NOOP("Round", "1 miss, %1 left"),
                                    QT_TRANSLATE_N_NOOP("Round", "%n misses, %1 left"),
                                    {std::to_string(kMissLimit - misses)}),
                           wording_);
        } else {
            AppendSentence(text,
                           SayCount(wording_, misses, QT_TRANSLATE_NOOP("Round", "1 miss"),
                                    QT_TRANSLATE_N_NOOP("Round", "%n misses")),
                           wording_);
        }
    } else {
        AppendSentence(text, FoundText(round_.Board(), heard_.positions, letter, wording_),
                       wording_);
    }
    AppendSentence(text, StatusesFrom(1), wording_);
    AppendSentence(text, EndText(), wording_);
    return text;
}

// Any outcome other than Lost reads as won; RoundEnded never stores a given-up end.
std::string RoundNarrator::EndText() const {
    if (!heard_.end) {
        return {};
    }
    const RoundEnd& end = *heard_.end;
    std::string text = end.outcome == PlayRecord::Outcome::Lost
                           ? Say(QT_TRANSLATE_NOOP("Round", "Round lost."))
                           : Say(QT_TRANSLATE_NOOP("Round", "Round won."));
    AppendSentence(text,
                   Say(QT_TRANSLATE_NOOP("Round", "This round %1 points, total %2"),
                       {std::to_string(end.roundScore), std::to_string(end.totalScore)}),
                   wording_);
    AppendSentence(text, Say(QT_TRANSLATE_NOOP("Round", "The answer: %1"), {end.answer}), wording_);
    return text;
}

// The letters tried are read from the letter buttons that were last disabled, and they are listed
// only while the round is played.
std::string RoundNarrator::BoardText() const {
    const PhraseBoard& board = round_.Board();
    if (board.PhraseLength() == 0) {
        return Say(QT_TRANSLATE_NOOP("Round", "No puzzle."));
    }
    std::string text = Say(QT_TRANSLATE_NOOP("Round", "Category %1. %2."),
                           {round_.CurrentCategory(), PatternText(board, wording_)});
    AppendSentence(text,
                   Say(QT_TRANSLATE_NOOP("Round", "%1 of %2 misses"),
                       {std::to_string(round_.Misses()), std::to_string(kMissLimit)}),
                   wording_);
    if (round_.RoundOver()) {
        AppendSentence(text, Say(QT_TRANSLATE_NOOP("Round", "The round is over")), wording_);
        return text;
    }
    std::vector<std::string> tried;
    for (int index = 0; index < RoundView::LetterCount; ++index) {
        if (!round_.LetterEnabled(index)) {
            tried.push_back(LetterOf(index));
        }
    }
    AppendSentence(text,
                   tried.empty()
                       ? Say(QT_TRANSLATE_NOOP("Round", "No letters tried yet"))
                       : Say(QT_TRANSLATE_NOOP("Round", "Tried %1"), {ListOf(tried, wording_)}),
                   wording_);
    return text;
}

// The score piece is ended as a sentence first, because AppendSentence only ends the pieces it
// appends.
std::string RoundNarrator::ScoresText() const {
    std::string text =
        Say(QT_TRANSLATE_NOOP("Round", "This round %1 points, total %2"),
            {std::to_string(round_.RoundScore()), std::to_string(round_.TotalScore())});
    text = Sentence(text, wording_);
    if (round_.RoundOver()) {
        AppendSentence(
            text, Say(QT_TRANSLATE_NOOP("Round", "The round is over. Press Enter for a new game.")),
            wording_);
    } else {
        AppendSentence(text,
                       Say(QT_TRANSLATE_NOOP("Round", "Solve puzzle now for %1 points"),
                           {std::to_string(round_.Stake())}),
                       wording_);
    }
    return text;
}

// shownFromStart is set when a word has a cell that is not a letter, since its letter count is
// then smaller than its length. Example "R2 D2": the lengths are "1" and "1", giving "2 words: 1
// and 1 letters.", followed by the pattern.
std::string RoundNarrator::ShapeText(const PhraseBoard& board, const Wording& wording) {
    const auto words = Words(board);
    std::vector<std::string> lengths;
    bool shownFromStart = false;
    for (const auto& [first, last] : words) {
        const int letters = LettersIn(board, first, last);
        lengths.push_back(std::to_string(letters));
        shownFromStart = shownFromStart || letters != last - first + 1;
    }
    if (words.empty()) {
        return Worded(wording, QT_TRANSLATE_NOOP("Round", "No words."));
    }
    std::string text;
    if (words.size() > 1) {
        // The number of words fills %n and chooses the plural form; the list of lengths fills %1.
        text = wording(PlayerText(QT_TRANSLATE_N_NOOP("Round", "%n words: %1 letters."),
                                  static_cast<int>(words.size()), {ListOf(lengths, wording)}));
    } else if (lengths.front() == "1") {
        text = Worded(wording, QT_TRANSLATE_NOOP("Round", "1 word: 1 letter."));
    } else {
        text =
            Worded(wording, QT_TRANSLATE_NOOP("Round", "1 word: %1 letters."), {lengths.front()});
    }
    if (shownFromStart) {
        AppendSentence(text,
                       Worded(wording, QT_TRANSLATE_NOOP("Round", "Shown: %1."),
                              {PatternText(board, wording)}),
                       wording);
    }
    return text;
}

// Spaces are never said: each word's cells are joined by spaces, and the words are joined by the
// worded comma join.
std::string RoundNarrator::PatternText(const PhraseBoard& board, const Wording& wording) {
    std::vector<std::string> words;
    for (const auto& [first, last] : Words(board)) {
        words.push_back(CellsOf(board, first, last, wording));
    }
    return Joined(words, QT_TRANSLATE_NOOP("Round", "%1, %2"), wording);
}

// The letter number counts the letters from the word's start through i. A position on a space lies
// in no word and gives an empty text.
std::string RoundNarrator::PlaceText(const PhraseBoard& board, int i, const Wording& wording) {
    int wordNumber = 0;
    for (const auto& [first, last] : Words(board)) {
        ++wordNumber;
        if (i >= first && i <= last) {
            return Worded(wording, QT_TRANSLATE_NOOP("Round", "word %1, letter %2"),
                          {std::to_string(wordNumber), std::to_string(LettersIn(board, first, i))});
        }
    }
    return {};
}

// Empty when the arrow is on a space.
std::string RoundNarrator::ArrowText(const PhraseBoard& board, int arrowPos,
                                     const Wording& wording) {
    for (const auto& [first, last] : Words(board)) {
        if (arrowPos >= first && arrowPos <= last) {
            return Worded(
                wording, QT_TRANSLATE_NOOP("Round", "Arrow at %1: %2."),
                {PlaceText(board, arrowPos, wording), CellsOf(board, first, last, wording)});
        }
    }
    return {};
}

// Red marks a wrong answer at i; the typed character is upper-cased and encoded as UTF-8, and the
// board's letter is the right one.
std::string RoundNarrator::AnswerText(const PhraseBoard& board, int i, char32_t typed,
                                      const Wording& wording) {
    if (board.Red(i)) {
        return Worded(wording, QT_TRANSLATE_NOOP("Round", "%1 wrong, it was %2."),
                      {Utf8::Of(Utf8::ToUpper(typed)), board.Letter(i)});
    }
    return Worded(wording, QT_TRANSLATE_NOOP("Round", "%1 right."), {board.Letter(i)});
}

// Boards of different lengths give an empty text. A position counts when it was hidden before, is
// shown after, and its base letter matches the base of the first character of `letter`. An empty
// `letter` leaves base empty, so no position matches and the text is empty.
std::string RoundNarrator::FoundText(const PhraseBoard& before, const PhraseBoard& after,
                                     const std::string& letter, const Wording& wording) {
    if (before.PhraseLength() != after.PhraseLength()) {
        return {};
    }
    std::size_t pos = 0;
    const std::optional<char32_t> base =
        letter.empty() ? std::nullopt : LetterKey::BaseLetter(Utf8::Next(letter, pos));
    std::vector<int> positions;
    for (int i = 1; i <= after.PhraseLength(); ++i) {
        if (before.IsHidden(i) && !after.IsHidden(i) && base &&
            LetterKey::BaseLetter(after.Character(i)) == base) {
            positions.push_back(i);
        }
    }
    return FoundText(after, positions, letter, wording);
}

// For each word, the letter numbers of the positions inside it are listed; words with none are
// skipped, and positions on spaces fall in no word. With no place left the text is empty;
// otherwise the places are joined by the worded "; " join after the letter.
std::string RoundNarrator::FoundText(const PhraseBoard& board, const std::vector<int>& positions,
                                     const std::string& letter, const Wording& wording) {
    std::vector<std::string> places;
    int wordNumber = 0;
    for (const auto& [first, last] : Words(board)) {
        ++wordNumber;
        std::vector<std::string> letters;
        for (const int i : positions) {
            if (i >= first && i <= last) {
                letters.push_back(std::to_string(LettersIn(board, first, i)));
            }
        }
        if (!letters.empty()) {
            const std::vector<std::string> values = {std::to_string(wordNumber),
                                                     ListOf(letters, wording)};
            places.push_back(
                letters.size() == 1
                    ? Worded(wording, QT_TRANSLATE_NOOP("Round", "word %1, letter %2"), values)
                    : Worded(wording, QT_TRANSLATE_NOOP("Round", "word %1, letters %2"), values));
        }
    }
    if (places.empty()) {
        return {};
    }
    return Worded(wording, QT_TRANSLATE_NOOP("Round", "%1: %2."),
                  {letter, Joined(places, QT_TRANSLATE_NOOP("Round", "%1; %2"), wording)});
}
