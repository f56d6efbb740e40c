/*
 * Turns arbitrary bytes into calls on the program's readers and aborts when an answer breaks a
 * promise. A driver calls Prepare once, picks entries through Targets or FindTarget, and passes
 * each input to the entry's run function. Refusing an input is a normal result; where a reader
 * reports errors, the target may also demand a reason. Several targets write an accepted value out
 * and read it again to check the round trip. The targets share no changing state of their own, so
 * each input is judged afresh.
 */
#include "tests/fuzz/fuzz_targets.h"

#include "app/script.h"
#include "engine/core/log.h"
#include "engine/res/resources.h"
#include "engine/store/settings_format.h"
#include "games/hbdd/level_file.h"
#include "games/mhxw/rules.h"
#include "games/hbws/level_file.h"
#include "games/nwbt/rules.h"
#include "games/slidebox/field/level_data.h"
#include "games/slidebox/game/init_data.h"
#include "games/szhrd/rules.h"
#include "games/szlx/stage_file.h"
#include "games/xzpt/best_times.h"
#include "games/xzpt/rules.h"
#include "games/yxmp/stage_file.h"
#include "platform/device_id.h"
#include "shell/info/info_control.h"
#include "shell/play/level_files.h"
#include "shell/rank/rank_control.h"
#include "teen/is_jud_night.h"
#include "tools/mhxw/solver.h"
#include "tools/nwbt/stage_proof.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

namespace {

// A broken promise: say which, and abort so the fuzzer keeps the input.
void Require(bool holds, const char* what) {
    // The check is an ordinary function and not assert, so it stays active when NDEBUG is defined.
    // It returns only when the condition holds, which lets callers dereference a result on the
    // line after requiring it.
    if (holds) return;
    std::fprintf(stderr, "fuzz target promise broken: %s\n", what);
    std::abort();
}

// Accepted levels go through a second parse of their own written form. The two are compared by
// board size and by length of the solution.
void HbddLevel(std::string_view bytes) {
    std::string error;
    auto level = hbdd::ParseLevel(std::string(bytes), error);
    Require(level.has_value() || !error.empty(), "hbdd: a refused level says why");
    if (!level) return;
    auto again = hbdd::ParseLevel(hbdd::WriteLevel(*level), error);
    Require(again.has_value(), "hbdd: a level read writes back into a readable one");
    Require(again->size() == level->size() && again->solution.size() == level->solution.size(),
            "hbdd: a written level reads back the same");
}

// A board text (mhxw-solve --board): what is read is a deal, writes back the
// same, and the solver takes it to a pass.
void MhxwBoard(std::string_view bytes) {
    std::string error;
    const auto board = mhxw::ParseBoard(bytes, error);
    Require(board.has_value() || !error.empty(), "mhxw: a refused board says why");
    if (!board) return;
    Require(mhxw::IsDeal(*board), "mhxw: a board read is a deal");
    // Both sides are optionals and the right one is known to hold a board, so a refused second
    // parse compares unequal. One test covers both refusal and a changed board.
    Require(mhxw::ParseBoard(mhxw::WriteBoard(*board), error) == board, "mhxw: a board written reads back the same");
    const auto slides = mhxw_tools::Solve(*board);
    // The solver's word is not taken for it: the slides are played on the original board and the
    // end position is tested. The && keeps an empty answer from being dereferenced.
    Require(slides && mhxw::IsPass(mhxw_tools::Play(*board, *slides)), "mhxw: the solver takes every deal to a pass");
}

// 女娲补天 has no level files; its outside input is the scene's values for
// the generator. Six little-endian int32 values (StarRCount, StarSCount,
// StarLCount, MrowCount, McolCount, MoptCount), then the seed: whatever they
// are, the generator ends and its puzzle passes the checker.
void NwbtStage(std::string_view bytes) {
    // Reads the i-th four-byte group, lowest byte first, with missing bytes as zero. Bytes 01 02
    // alone give 0x0201, which is 513. The cast to unsigned char matters where char is signed: a
    // byte of 0xFF would otherwise widen to all ones and overwrite the higher bytes.
    auto word = [&bytes](std::size_t i) {
        std::uint32_t v = 0;
        for (std::size_t b = 0; b < 4 && 4 * i + b < bytes.size(); ++b)
            v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[4 * i + b])) << (8 * b);
        // The full signed range is possible, so the generator also meets negative counts: four
        // bytes of 0xFF give -1.
        return static_cast<std::int32_t>(v);
    };
    NWBT::StageMaker maker;
    // The order of these pointers is the input format; changing it gives existing corpus files
    // another meaning.
    std::int32_t* fields[] = {&maker.StarRCount, &maker.StarSCount, &maker.StarLCount,
                              &maker.MrowCount,  &maker.McolCount,  &maker.MoptCount};
    // A field with no byte in the input keeps the maker's own initial value, while a partly
    // present one is filled up with zeros. Five bytes set StarRCount in full and StarSCount from
    // its lowest byte, and leave the other four alone.
    for (std::size_t i = 0; i < 6; ++i)
        if (4 * i < bytes.size()) *fields[i] = word(i);
    // The seed is bytes 24 to 31, low half first. Each half becomes unsigned before widening,
    // since a negative low half would otherwise fill the high half with ones.
    const std::uint64_t seed = static_cast<std::uint32_t>(word(6)) | std::uint64_t(static_cast<std::uint32_t>(word(7))) << 32;
    // The fields are filled before Created runs, and the random source is handed over before the
    // stage is made. The seed comes from the input, so the same bytes start the same random
    // sequence again.
    maker.Created();
    std::mt19937_64 random(seed);
    maker.UseRandom(random);
    maker.CreateStage();
    const auto proof = nwbt_tools::ProveStage(maker);
    Require(proof.sound, "nwbt: a generated puzzle passes the checker");
}

// The parsed value is discarded: the target asks only that the parser returns on any bytes.
void SlideboxLevel(std::string_view bytes) { (void)slidebox::ParseLevelData(std::string(bytes), "fuzz"); }

// Both parsers get the same text and fill separate objects, so one input exercises both. Their
// answers are not checked.
void SlideboxSettings(std::string_view bytes) {
    const std::string text(bytes);
    slidebox::RateData rate;
    slidebox::AdsData ads;
    (void)slidebox::ParseRateData(text, rate);
    (void)slidebox::ParseAdsData(text, ads);
}

void SettingsFile(std::string_view bytes) {
    std::string error;
    auto values = engine::settings_format::decode(bytes, "fuzz", error);
    Require(values.has_value() || !error.empty(), "settings: a refused file says why");
    if (!values) return;
    // The second decode must succeed and give the same number of entries; the individual values
    // are not compared.
    auto again = engine::settings_format::decode(engine::settings_format::encode(*values), "fuzz", error);
    Require(again.has_value() && again->size() == values->size(), "settings: what was read writes back the same");
}

// A new object for each input keeps anything parsed earlier from affecting this run.
void AppInformation(std::string_view bytes) {
    InfoControl info;
    (void)info.ParseData(std::string(bytes));
}

void NightSwitch(std::string_view bytes) { (void)IsJudNight::ReadSwitch(std::string(bytes)); }

// The script is parsed but never run. A refusal must come with a message, and a successful parse
// has nothing further to prove.
void Script(std::string_view bytes) {
    ScriptRunner runner;
    std::string error;
    const bool ok = runner.parse(std::string(bytes), error);
    Require(ok || !error.empty(), "script: a refused script says why");
}

void DeviceIdFile(std::string_view bytes) {
    using Kind = platform::DeviceId::Reading::Kind;
    const auto reading = platform::DeviceId::Read(bytes);
    // Other kinds of reading end here without a check, so refusing the bytes is an accepted
    // answer.
    if (reading.kind != Kind::Plain && reading.kind != Kind::Normalised) return;
    Require(platform::DeviceId::IsWellFormed(reading.id), "device id: an identifier read is well formed");
    // This holds for a normalised identifier too: once written in its plain form with a line end,
    // it must need no normalising on the next read.
    Require(platform::DeviceId::Read(reading.id + "\n").kind == Kind::Plain, "device id: the plain form reads as plain");
}

void TypedLevelNumber(std::string_view bytes) {
    const auto number = play::ParseLevelNumber(bytes);
    // No number is a valid answer. The test for it comes first, so the range is checked only on a
    // value that exists.
    Require(!number || (*number >= 1 && *number <= play::kMaxAuthoredLevel), "level number: within range");
}

void RankAnswer(std::string_view bytes) {
    RankControl ranks;
    // The lowest bit of the first byte picks the mode, and the byte stays in the text as well. An
    // answer starting with '{' (0x7B, odd) is read with many set, one starting with a space (0x20,
    // even) without. The emptiness test must come first, since an empty view has no first byte.
    const bool many = !bytes.empty() && (bytes[0] & 1);
    ranks.ParseAnswer(std::string(bytes), many);
}

void Picture(std::string_view bytes) {
    // The third limit equals 256 times 256.
    const engine::ImageLimits limits{256, 256, 64 * 1024};
    const auto decoded = engine::decodePicture(bytes, limits);
    if (!decoded.image) return;
    Require(decoded.image->width <= limits.maxWidth && decoded.image->height <= limits.maxHeight,
            "picture: within the limits");
    // The width is widened before multiplying so that the product is computed in std::size_t. At
    // the largest allowed size it is 256 * 256 * 4 = 262144 bytes.
    Require(decoded.image->rgba.size() == static_cast<std::size_t>(decoded.image->width) * decoded.image->height * 4,
            "picture: four bytes a pixel");
}

// A 数值华容道 saved game ("data" + n in the settings file): the first byte
// picks the size, the rest is the text.
void SzhrdSave(std::string_view bytes) {
    if (bytes.empty()) return;
    // The remainder maps any byte onto kMinSize to kMaxSize, both included: byte 0 gives the
    // smallest size, and the sizes repeat after the largest. Without the unsigned cast a negative
    // char could give a size below the minimum.
    const int n = szhrd::kMinSize + static_cast<unsigned char>(bytes[0]) % (szhrd::kMaxSize - szhrd::kMinSize + 1);
    std::string error;
    const auto board = szhrd::ReadSave(szhrd::SplitItems(bytes.substr(1)), n, error);
    Require(board.has_value() || !error.empty(), "szhrd: a refused save says why");
    if (!board) return;
    // An accepted save must leave something to play: the board can be solved but is not solved
    // yet.
    Require(szhrd::IsSolvable(*board, n) && !szhrd::IsSolved(*board), "szhrd: an accepted save is playable");
    // The size is passed again because it is not part of the written text; the round trip is valid
    // only with the same n.
    const auto again = szhrd::ReadSave(szhrd::SplitItems(szhrd::WriteSave(szhrd::ItemsOf(*board))), n, error);
    Require(again && *again == *board, "szhrd: an accepted save writes back the same board");
}

// 旋转拼图's stored best times ("XZPT_levels"): only the six modes with times
// of 0 or more come out, and what comes out writes back the same.
void XzptBestTimes(std::string_view bytes) {
    std::string problem;
    // The problem text is not tested here, because entries may be dropped while others are kept.
    // Only what came out is checked.
    const XZPT::BestTimes times = XZPT::ReadBestTimes(std::string(bytes), problem);
    for (const auto& [mode, time] : times)
        Require(XZPT::IsMode(mode) && time >= 0, "xzpt: only modes 1 to 6 with times of 0 or more are read");
    // A fresh string is needed, as the first one may already hold a complaint about the original
    // bytes. The second read must produce none, and && makes sure it has finished before the
    // string is examined.
    std::string again;
    Require(XZPT::ReadBestTimes(XZPT::WriteBestTimes(times), again) == times && again.empty(),
            "xzpt: best times written read back the same");
}

// A 数字连线 stage file: what is read has a size within 1..16 and an entry a
// position, and writes back the same stage.
void SzlxStage(std::string_view bytes) {
    std::string error;
    const auto stage = szlx::ParseStage(std::string(bytes), error);
    Require(stage.has_value() || !error.empty(), "szlx: a refused stage says why");
    if (!stage) return;
    Require(stage->xcount >= 1 && stage->xcount <= szlx::kMaxSide && stage->ycount >= 1 &&
                stage->ycount <= szlx::kMaxSide && static_cast<int>(stage->values.size()) == stage->size(),
            "szlx: a stage read has a size in range and an entry a position");
    // A refused second parse is an empty optional and so differs from the stage, which makes this
    // a test of readability and equality at once.
    Require(szlx::ParseStage(szlx::WriteStage(*stage), error) == stage, "szlx: a stage written reads back the same");
}

void HbwsLevel(std::string_view bytes) {
    std::string error;
    auto level = hbws::ParseLevel(std::string(bytes), error);
    Require(level.has_value() || !error.empty(), "hbws: a refused level says why");
    if (!level) return;
    // x and z span the base and y counts the layers, so the layer list checked next must have
    // exactly y entries.
    Require(level->mapSize.x == level->mapSize.z && level->mapSize.y <= hbws::kMaxLayers,
            "hbws: a block read is square across and fits the layer buttons");
    Require(static_cast<int>(level->layers.size()) == level->mapSize.y, "hbws: a block read has its layers");
    auto again = hbws::ParseLevel(hbws::WriteLevel(*level), error);
    Require(again.has_value(), "hbws: a level read writes back into a readable one");
    // The first two comparisons cover the stored fields, the last what blackCubes() reports for
    // each level.
    Require(again->mapSize == level->mapSize && again->bzSave == level->bzSave &&
                again->blackCubes() == level->blackCubes(),
            "hbws: a written level reads back the same");
}

// A 异行谜盘 stage file: what is read has a size within 1..16 and grids of
// that size, its pieces now as at the start, and writes back the same stage.
void YxmpStage(std::string_view bytes) {
    std::string error;
    const auto stage = yxmp::ParseStage(std::string(bytes), error);
    Require(stage.has_value() || !error.empty(), "yxmp: a refused stage says why");
    if (!stage) return;
    // Both sides are widened before multiplying, so the product is not computed in int. It has
    // meaning only for sizes in range, which is why the check below tests both sizes before it
    // compares any grid with it; 16 by 16 gives 256.
    const auto cells = static_cast<std::size_t>(stage->X()) * static_cast<std::size_t>(stage->Y());
    Require(yxmp::IsBoardSize(stage->X()) && yxmp::IsBoardSize(stage->Y()) && stage->maps.size() == cells &&
                stage->nums.size() == cells && stage->oprs == stage->nums,
            "yxmp: a stage read has a size in range and grids of that size");
    // Only maps and nums are compared, as the pieces' present state was already required to equal
    // nums.
    const auto again = yxmp::ParseStage(yxmp::WriteStage(*stage), error);
    Require(again && again->maps == stage->maps && again->nums == stage->nums,
            "yxmp: a stage written reads back the same");
}

// A new target needs an entry here and a non-empty corpus folder of the same name, or the replay
// counts it as failed. The names are also what a user passes to choose a target, so renaming one
// means renaming its folder and updating its callers.
constexpr Target kTargets[] = {
    {"hbdd_level", HbddLevel},
    {"mhxw_board", MhxwBoard},
    {"nwbt_stage", NwbtStage},
    {"slidebox_level", SlideboxLevel},
    {"slidebox_settings", SlideboxSettings},
    {"settings_file", SettingsFile},
    {"app_information", AppInformation},
    {"night_switch", NightSwitch},
    {"script", Script},
    {"device_id", DeviceIdFile},
    {"level_number", TypedLevelNumber},
    {"rank_answer", RankAnswer},
    {"picture", Picture},
    {"szhrd_save", SzhrdSave},
    {"xzpt_best_times", XzptBestTimes},
    {"szlx_stage", SzlxStage},
    {"hbws_level", HbwsLevel},
    {"yxmp_stage", YxmpStage},
};

}  // namespace

// The span refers to a constant table that lives as long as the program, so callers may keep it
// and pointers into it.
std::span<const Target> Targets() { return kTargets; }

// The match is exact and compares characters, including case. An unknown name gives nullptr, which
// callers must test before use.
const Target* FindTarget(std::string_view name) {
    for (const Target& target : kTargets)
        if (name == target.name) return &target;
    return nullptr;
}

// This silences only the engine's log. Require prints straight to stderr, so a broken promise is
// still reported.
void Prepare() { engine::setLogLevel(spdlog::level::off); }

}  // namespace fuzz
