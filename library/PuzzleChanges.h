// What the player did to one category's puzzles in one sitting of the puzzle editor: the puzzles
// added, edited (from the text the file had to the text typed) and deleted. When another program
// wrote the file meanwhile, the same changes are made again to the version it left, so that
// neither its work nor the player's is lost.
#pragma once

#include <string>
#include <vector>

class PuzzleChanges {
public:
    struct Edit {
        std::string from; // the puzzle as the file had it
        std::string to;   // the puzzle as the player left it
    };

    // What applying the changes to another version gives.
    struct Result {
        std::vector<std::string> phrases;
        // Edits whose puzzle the other version no longer holds (the other program deleted or
        // changed it too): they cannot be made, so the player decides whether to keep `to`.
        std::vector<Edit> lost;
    };

    void Added(std::string puzzle);
    void Edited(std::string from, std::string to);
    void Deleted(std::string puzzle);

    bool Empty() const;
    const std::vector<std::string>& AddedPuzzles() const { return added_; }
    const std::vector<Edit>& EditedPuzzles() const { return edited_; }
    const std::vector<std::string>& DeletedPuzzles() const { return deleted_; }

    // `theirs` with the changes made: each edit and deletion takes one copy of its puzzle (a
    // deletion of a puzzle that is gone already has nothing left to do), each addition adds one.
    // Puzzles keep their order, the edited and added ones follow. Linear in the sizes.
    Result ApplyTo(std::vector<std::string> theirs) const;

    // What turns `before` into `after`, by puzzle and count: a puzzle `after` has more copies of
    // is added, one it has fewer of deleted (an edit reads as both). Empty puzzles, a category's
    // stand-in for none, are no change. Linear in the sizes.
    static PuzzleChanges Between(const std::vector<std::string>& before,
                                 const std::vector<std::string>& after);

private:
    std::vector<std::string> added_;
    std::vector<Edit> edited_;
    std::vector<std::string> deleted_;
};
