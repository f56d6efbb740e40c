// slidebox-generate: makes the shipped levels from the campaign's recipes.
//   slidebox-generate --out resources/Levels --solutions tools/slidebox/solutions.json [--seed N]
// Writes Level01.json ... and the shortest solution of each.
#include "tools/slidebox/campaign.h"
#include "tools/slidebox/solutions_file.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>

// Walks the recipes in order, asks the generator for a level for each, writes it at once and
// remembers its solution, then writes all solutions together at the end. The first failure ends
// the run with exit code 1, leaving the level files written so far but no new solutions file.
int main(int argc, char** argv) {
    using namespace slidebox_tools;
    CLI::App app{"Generates the square-pushing levels with rising difficulty"};
    std::string outFolder, solutionsPath;
    std::uint64_t seed = 9;
    // Applies to each round below, so with eight rounds a level may try up to 32000 layouts.
    int attempts = 4000;
    app.add_option("--out", outFolder, "folder for the level files")->required();
    app.add_option("--solutions", solutionsPath, "file for the shortest solutions")->required();
    app.add_option("--seed", seed, "seed of the whole campaign");
    app.add_option("--attempts", attempts, "random layouts tried per level");
    CLI11_PARSE(app, argc, argv);

    std::error_code error;
    std::filesystem::create_directories(outFolder, error);
    if (error) {
        std::cerr << "slidebox-generate: cannot create " << outFolder << ": " << error.message() << "\n";
        return 1;
    }
    std::vector<LevelRecipe> recipes = CampaignRecipes();
    std::vector<RecordedSolution> recorded;
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        // Each round starts from another seed, and level and round both enter it: with seed 9,
        // level 1 begins at 9 * 1000003 + 7919 = 9007946 and its next round adds 104729. The same
        // arguments thus repeat the same campaign.
        std::optional<GeneratedLevel> made;
        // A recipe that finds nothing with one seed usually does with the next.
        for (std::uint64_t round = 0; !made && round < 8; ++round)
            made = GenerateLevel(recipes[i], seed * 1000003 + number * 7919 + round * 104729, attempts);
        if (!made) {
            std::cerr << "slidebox-generate: no level found for recipe " << number << "\n";
            return 1;
        }
        // Set before writing, as the generator does not number its levels.
        made->level.levelNumber = number;
        const std::string name = slidebox::LevelFileName(number) + ".json";
        std::ofstream file(std::filesystem::path(outFolder) / name, std::ios::binary | std::ios::trunc);
        file << WriteLevel(made->level);
        // Also catches a file that could not be opened, since output to a failed stream leaves it
        // failed.
        if (!file) {
            std::cerr << "slidebox-generate: cannot write " << name << "\n";
            return 1;
        }
        recorded.push_back({name, number, made->solution.taps, made->solution.statesExplored});
        std::cout << name << ": " << made->level.rows << "x" << made->level.columns << ", "
                  << made->solution.taps.size() << " taps, " << made->solution.branchingSteps << " with a choice, "
                  << made->solution.statesExplored << " states\n";
    }
    try {
        WriteSolutionsFile(solutionsPath, recorded);
    } catch (const LevelFormatError& e) {
        std::cerr << "slidebox-generate: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
