// The categories that ship with the game, for a player whose folder was filled by an earlier
// version: the folder is filled only once, so new shipped categories reach it only through here.
// Which shipped categories the player's collection lacks (by name, without regard to letter
// case), and adding the chosen ones without replacing or changing anything already in the folder.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "FileResult.h"

class CategoryLibrary;

class ShippedCategories {
public:
    struct Failure {
        enum class Why {
            AlreadyHeld,  // the collection has a category of that name
            FileInTheWay, // the player's folder has a file of that name the game did not add
            System,       // reading, writing or adding failed: see `error`
        };
        std::string name;
        Why why = Why::System;
        SystemError error; // System: the file and why

        // System: why, in English.
        std::string Reason() const { return error.Reason(); }
    };
    struct Outcome {
        std::vector<std::string> added; // category names, in the order asked
        std::vector<Failure> failed;
    };

    // `shippedFolder` holds the shipped category files; `categories` is the player's collection.
    ShippedCategories(std::string shippedFolder, CategoryLibrary& categories);

    // The names of the shipped categories that no category of the collection has,
    // in the order of their file names.
    std::vector<std::string> Missing() const;

    // Copies each named shipped category's file into the collection's folder as a new file of the
    // same name (never over anything there) and adds the category to the collection.
    Outcome Add(const std::vector<std::string>& names);

private:
    bool Holds(const std::string& name) const;
    // Each shipped category file's name by the category name it stands for.
    std::map<std::string, std::string> FilesByName() const;
    std::optional<Failure> AddOne(const std::string& name, const std::string& fileName);

    std::string shippedFolder_;
    CategoryLibrary& categories_;
};
