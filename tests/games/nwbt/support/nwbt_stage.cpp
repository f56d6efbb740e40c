/*
 * Runs the real program for tests and plays it through its own UI: the constructor launches it
 * into scene 1, and the helpers tap objects by path and step frames. Right answers come from
 * ProveStage, run on the live data, as a candidate position for a hole; answerAll passes these to
 * answer, which taps the hole, pages to the candidate and taps it. The puzzle data is static and
 * outlives the program, so the destructor resets it for the next stage.
 */
#include "tests/games/nwbt/support/nwbt_stage.h"

#include "shell/timer/time_manager.h"

#include <gtest/gtest.h>

namespace nwbt_test {

NwbtStage::NwbtStage(StageSetup setup) : adverts_(setup.adsOff) {
    NWBT::NWBTData::InitData();  // as the hub's launch does
    app_ = std::make_unique<testing_support::TestApp>([&](ProgramOptions& o) {
        o.scene = 1;
        o.server = o.geo = setup.server;
        o.seed = setup.seed;
    });
    app_->frames(2);
}

NwbtStage::~NwbtStage() {
    // The program must be gone before the static data is reset under it.
    app_.reset();
    NWBT::NWBTData::InitData();
    NWBT::NWBTData::InitTZData();
}

void NwbtStage::choose(const std::string& button) {
    ASSERT_TRUE(app_->tap("Canvas/StartPanel/" + button));
    app_->frames(1);
}

nwbt_tools::StageProof NwbtStage::proof() {
    nwbt_tools::StageProof p = nwbt_tools::ProveStage(data());
    EXPECT_TRUE(p.sound) << p.fault;
    return p;
}

std::vector<int> NwbtStage::holes() {
    std::vector<int> ids;
    for (const auto& [hole, tile] : map().null_cubes) ids.push_back(hole);
    return ids;
}

std::string NwbtStage::holePath(int hole) {
    engine::GameObject* tile = map().HoleTile(hole);
    EXPECT_NE(tile, nullptr) << "no tile for hole " << hole;
    return tile ? tile->path() : std::string();
}

std::string NwbtStage::CandidatePath(int position) {
    // Six tiles a row: position 8 is Row1/Tile2.
    return "Canvas/Options/OptPanel/Row" + std::to_string(position / 6) + "/Tile" + std::to_string(position % 6);
}

void NwbtStage::showCandidate(int position) {
    // One row of six shows at a time; the arrows turn to the other.
    while (!app_->active(CandidatePath(position))) {
        // Position 8 lies in row 1, so from page 0 this taps NextBtn; position 3 from page 1 taps
        // PrevBtn.
        const bool later = position / 6 > opts().Page();
        ASSERT_TRUE(app_->tap(later ? "Canvas/Options/NextBtn" : "Canvas/Options/PrevBtn"));
    }
}

void NwbtStage::answer(int hole, int position) {
    ASSERT_TRUE(app_->tap(holePath(hole)));
    showCandidate(position);
    ASSERT_TRUE(app_->tap(CandidatePath(position)));
}

void NwbtStage::answerAll(bool right) {
    const auto p = proof();
    for (int hole : holes()) {
        const int at = p.answers.at(hole);
        // The wrong pick is the next position, wrapping from the last to 0, so it differs from the
        // right one while MoptCount is above 1.
        answer(hole, right ? at : (at + 1) % data().MoptCount);
    }
}

void NwbtStage::submit() {
    ASSERT_TRUE(app_->tap("Canvas/Controls/TJBtn"));
    app_->frames(1);
}

std::string NwbtStage::takePrompt() {
    if (!app_->active("GameRoot/UpperCanvas/TSPanel")) return "";
    const std::string shown =
        app_->text("GameRoot/UpperCanvas/TSPanel/title") + " / " + app_->text("GameRoot/UpperCanvas/TSPanel/Body");
    app_->tap("GameRoot/UpperCanvas/TSPanel/CloseBtn");
    return shown;
}

void NwbtStage::queuePointer(engine::InputEvent::Kind kind, engine::Vec2 window) {
    engine::InputEvent e;
    e.kind = kind;
    e.pos = window;
    app_->program().runtime().events().queue(e);
}

void NwbtStage::setTime(int seconds) { TimeManager::nInstace->SetTimer(1, seconds); }
int NwbtStage::time() { return TimeManager::nInstace->GetTimer(1); }

}  // namespace nwbt_test
