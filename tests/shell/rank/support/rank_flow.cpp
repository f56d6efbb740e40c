/*
 * Drives the program and the server from the test's side. BetterPlayers() builds records, Submit()
 * sends them over HTTP from eight threads and returns when all have finished, and RunUntil() steps
 * the program on the calling thread until a condition holds. RankLinePath() gives the object path
 * under which a card's line is found.
 */
#include "tests/shell/rank/support/rank_flow.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <map>
#include <thread>

namespace rank_test {

bool RunUntil(testing_support::TestApp& app, const std::function<bool()>& done, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        app.frames(1);
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // One last check after the deadline: a condition met during the final sleep still counts, and
    // with 0 seconds it is tested without a frame.
    return done();
}

bool Submit(int port, const std::vector<Submission>& submissions) {
    std::atomic<bool> allOk{true};
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < 8; ++t) {
        workers.emplace_back([&] {
            httplib::Client client("127.0.0.1", port);
            client.set_connection_timeout(5, 0);
            client.set_read_timeout(10, 0);
            // The shared counter hands each index to one worker. With three submissions the first
            // three fetches give 0, 1 and 2; later ones give 3 or more and end their worker.
            for (std::size_t i; (i = next++) < submissions.size();) {
                const Submission& s = submissions[i];
                httplib::Params params{{"plat_id", "1"},
                                       {"chnl_id", "10002"},
                                       {"game_id", std::to_string(s.game)},
                                       {"city", s.city},
                                       {"province", s.province},
                                       {"key", s.key},
                                       {"value1", std::to_string(s.value1)},
                                       {"value2", std::to_string(s.value2)}};
                auto res = client.Get("/kvrt/save.php", params, httplib::Headers{});
                // A failure only clears the flag, and the remaining submissions are still sent. An
                // empty list returns true.
                if (!res || res->status != 200) allOk = false;
            }
        });
    }
    for (auto& w : workers) w.join();
    return allOk;
}

std::vector<Submission> BetterPlayers(int game, const std::string& province, const std::string& city, int count,
                                      const std::string& tag) {
    std::vector<Submission> out;
    // Keys differ by index: game 3 with tag "a" gives p3-a-0, p3-a-1 and so on. A second call with
    // the same game and tag repeats them, so separate groups need separate tags.
    for (int i = 0; i < count; ++i)
        out.push_back({std::string("p").append(std::to_string(game)) + "-" + tag + "-" + std::to_string(i), game, city, province, 20, 50});
    return out;
}

std::string RankLinePath(const std::string& card) {
    // An unlisted card makes at() throw std::out_of_range. "FKMT" gives
    // Canvas/HubPanel/Page3/FKMT/RankText.
    static const std::map<std::string, int> page{{"NWBT", 1}, {"SZHRD", 1}, {"YXMP", 1}, {"MHXW", 1}, {"XZPT", 2},
                                                 {"HBDD", 2}, {"HBWS", 2}, {"SZLX", 2}, {"FKMT", 3}};
    return "Canvas/HubPanel/Page" + std::to_string(page.at(card)) + "/" + card + "/RankText";
}

}  // namespace rank_test
