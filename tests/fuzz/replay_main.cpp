// The corpus replay: feeds every file of tests/fuzz/corpus/<target>/ to its
// target's entry function, so each build (any compiler, no libFuzzer) proves
// that the inputs the fuzzer found still pass. Every target must have a
// non-empty corpus folder. Exit status 0 when all ran; a broken promise aborts.
//   fuzz-replay CORPUS_DIR [TARGET...]
#include "tests/fuzz/fuzz_targets.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc < 2) {
        std::cerr << "usage: fuzz-replay CORPUS_DIR [TARGET...]\n";
        return 2;
    }
    const fs::path corpus = argv[1];
    std::vector<const fuzz::Target*> chosen;
    for (int i = 2; i < argc; ++i) {
        const fuzz::Target* target = fuzz::FindTarget(argv[i]);
        if (!target) {
            std::cerr << "no fuzz target \"" << argv[i] << "\"\n";
            return 2;
        }
        chosen.push_back(target);
    }
    if (chosen.empty())
        for (const auto& target : fuzz::Targets()) chosen.push_back(&target);

    fuzz::Prepare();
    int failures = 0;
    for (const fuzz::Target* target : chosen) {
        const fs::path folder = corpus / target->name;
        std::vector<fs::path> files;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(folder, ec))
            if (entry.is_regular_file()) files.push_back(entry.path());
        if (files.empty()) {
            std::cerr << target->name << ": no corpus in " << folder << "\n";
            ++failures;
            continue;
        }
        for (const fs::path& file : files) {
            std::ifstream in(file, std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            target->run(bytes.str());
        }
        std::cout << target->name << ": " << files.size() << " inputs replayed\n";
    }
    return failures == 0 ? 0 : 1;
}
