// slidebox-generate: makes the shipped levels from the campaign's recipes.
//   slidebox-generate --out resources/Levels --solutions tools/slidebox/solutions.json [--seed N]
// Writes Level01.json ... and the shortest solution of each.
#include "tools/slidebox/campaign.h"
#include "tools/slidebox/solutions_file.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdint>
#include <mutex>
#include <thread>

#include <filesystem>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    using namespace slidebox_tools;
    CLI::App app{"Generates the square-pushing levels with rising difficulty"};
    std::string outFolder, solutionsPath;
    std::uint64_t seed = 9;
    int attempts = 4000;
    app.add_option("--out", outFolder, "folder for the level files")->required();
    app.add_option("--solutions", solutionsPath, "file for the shortest solutions")->required();
    app.add_option("--seed", seed, "seed of the whole campaign");
    app.add_option("--attempts", attempts, "random layouts tried per level");
    int first = 1, last = 0;
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    app.add_option("--jobs", jobs, "levels made at once");
    app.add_option("--first", first, "make levels from this number on (trying recipes out)");
    app.add_option("--last", last, "and up to this one");
    CLI11_PARSE(app, argc, argv);

    std::error_code error;
    std::filesystem::create_directories(outFolder, error);
    if (error) {
        std::cerr << "slidebox-generate: cannot create " << outFolder << ": " << error.message() << "\n";
        return 1;
    }
    std::vector<LevelRecipe> recipes = CampaignRecipes();
    std::vector<RecordedSolution> recorded;
    // Levels are independent (each from its own seed), and so are the rounds
    // of seeds a level tries: the workers take (level, round) tasks in order,
    // and a level keeps its first round that made one. A round is skipped
    // only once an earlier round of its level has made one, so the output is
    // the same whatever the jobs.
    std::vector<std::optional<GeneratedLevel>> levels(recipes.size());
    struct Task {
        std::size_t level;
        std::uint64_t round;
    };
    // Round by round, so that a level's later rounds come after every
    // level's earlier ones and are seldom needed.
    std::vector<Task> tasks;
    for (std::uint64_t round = 0; round < 32; ++round) {
        for (std::size_t i = 0; i < recipes.size(); ++i) {
            const int number = static_cast<int>(i) + 1;
            if (number < first || (last > 0 && number > last)) continue;
            // A recipe that finds nothing with one seed usually does with the
            // next; hard levels are rarer, so they try more rounds.
            const std::uint64_t rounds = recipes[i].farthestGoal ? 32 : 8;
            if (round < rounds) tasks.push_back({i, round});
        }
    }
    std::vector<std::optional<GeneratedLevel>> byTask(tasks.size());
    std::vector<std::uint64_t> firstMade(recipes.size(), UINT64_MAX);
    std::mutex guard;
    std::atomic<std::size_t> nextTask{0};
    auto work = [&]() {
        for (std::size_t t; (t = nextTask++) < tasks.size();) {
            const Task task = tasks[t];
            {
                std::lock_guard<std::mutex> lock(guard);
                if (firstMade[task.level] < task.round) continue;
            }
            const int number = static_cast<int>(task.level) + 1;
            byTask[t] = GenerateLevel(recipes[task.level],
                                      seed * 1000003 + number * 7919 + task.round * 104729, attempts);
            if (byTask[t]) {
                std::lock_guard<std::mutex> lock(guard);
                firstMade[task.level] = std::min(firstMade[task.level], task.round);
                std::clog << "level " << number << " made in round " << task.round << "\n";
            }
        }
    };
    std::vector<std::thread> workers;
    for (int j = 0; j < std::max(1, jobs); ++j) workers.emplace_back(work);
    for (std::thread& worker : workers) worker.join();
    for (std::size_t t = 0; t < tasks.size(); ++t)
        if (byTask[t] && tasks[t].round == firstMade[tasks[t].level]) levels[tasks[t].level] = std::move(byTask[t]);

    int failures = 0;
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        if (number < first || (last > 0 && number > last)) continue;
        std::optional<GeneratedLevel>& made = levels[i];
        if (!made) {
            // The others are still written, so a recipe can be tried again alone.
            std::cerr << "slidebox-generate: no level found for recipe " << number << "\n";
            ++failures;
            continue;
        }
        made->level.levelNumber = number;
        const std::string name = slidebox::LevelFileName(number) + ".json";
        std::ofstream file(std::filesystem::path(outFolder) / name, std::ios::binary | std::ios::trunc);
        file << WriteLevel(made->level);
        if (!file) {
            std::cerr << "slidebox-generate: cannot write " << name << "\n";
            return 1;
        }
        recorded.push_back({name, number, made->solution.taps, made->solution.statesExplored});
        std::cout << name << ": " << made->level.rows << "x" << made->level.columns << ", "
                  << made->solution.taps.size() << " taps, " << made->solution.branchingSteps << " with a choice, "
                  << made->solution.statesExplored << " states\n";
    }
    if (failures > 0) return 1;
    try {
        WriteSolutionsFile(solutionsPath, recorded);
    } catch (const LevelFormatError& e) {
        std::cerr << "slidebox-generate: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
