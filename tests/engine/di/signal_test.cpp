#include "engine/di/signal.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// A named namespace keeps these names apart from other tests' in a unity build.
namespace signal_test {

using engine::di::Signal;
using engine::di::Trigger;

using Journal = std::vector<std::string>;

TEST(SignalTest, CallsHandlersInSubscriptionOrderWithTheArguments) {
    Signal<int, std::string> signal;
    Journal journal;
    signal.Subscribe([&](int n, std::string s) { journal.push_back("a" + std::to_string(n) + s); });
    signal.Subscribe([&](int n, std::string s) { journal.push_back("b" + std::to_string(n) + s); });
    Trigger<Signal<int, std::string>> trigger(signal);
    trigger.Fire(7, "x");
    EXPECT_EQ(journal, (Journal{"a7x", "b7x"}));
}

TEST(SignalTest, IdsAreNeverZeroAndStaleIdsAreIgnored) {
    Signal<> signal;
    int calls = 0;
    auto a = signal.Subscribe([&] { ++calls; });
    auto b = signal.Subscribe([&] { ++calls; });
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    EXPECT_EQ(signal.Subscribe(nullptr), 0u);  // an empty handler is not kept
    signal.Unsubscribe(a);
    signal.Unsubscribe(a);
    signal.Unsubscribe(0);
    signal.Unsubscribe(12345);
    EXPECT_EQ(signal.HandlerCount(), 1u);
    signal.Fire();
    EXPECT_EQ(calls, 1);
    // An id is not reused, so a stale one cannot remove a later handler.
    auto c = signal.Subscribe([&] { ++calls; });
    signal.Unsubscribe(a);
    EXPECT_NE(c, a);
    EXPECT_EQ(signal.HandlerCount(), 2u);
}

// Three handlers A, B, C; during the first fire, A (or B) does something to
// the subscriptions. Each case lists who is called in that fire and the next.
struct ChangeDuringFire {
    const char* name;
    std::function<void(Signal<>&, Journal&, std::vector<Signal<>::Id>&)> actionOfA;
    Journal firstFire;
    Journal secondFire;
};

class SignalChangesDuringFire : public ::testing::TestWithParam<ChangeDuringFire> {};

TEST_P(SignalChangesDuringFire, TakeEffectAsDocumented) {
    const auto& param = GetParam();
    Signal<> signal;
    Journal journal;
    std::vector<Signal<>::Id> ids(3);
    bool acted = false;
    ids[0] = signal.Subscribe([&] {
        journal.push_back("A");
        if (!acted) {
            acted = true;
            param.actionOfA(signal, journal, ids);
        }
    });
    ids[1] = signal.Subscribe([&] { journal.push_back("B"); });
    ids[2] = signal.Subscribe([&] { journal.push_back("C"); });
    signal.Fire();
    EXPECT_EQ(journal, param.firstFire);
    journal.clear();
    signal.Fire();
    EXPECT_EQ(journal, param.secondFire);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SignalChangesDuringFire,
    ::testing::Values(
        ChangeDuringFire{"RemovesALaterHandler",
                         [](Signal<>& s, Journal&, std::vector<Signal<>::Id>& ids) { s.Unsubscribe(ids[1]); },
                         {"A", "C"}, {"A", "C"}},
        ChangeDuringFire{"RemovesItself",
                         [](Signal<>& s, Journal&, std::vector<Signal<>::Id>& ids) { s.Unsubscribe(ids[0]); },
                         {"A", "B", "C"}, {"B", "C"}},
        ChangeDuringFire{"AddsAHandler",
                         [](Signal<>& s, Journal& j, std::vector<Signal<>::Id>&) {
                             s.Subscribe([&j] { j.push_back("D"); });
                         },
                         {"A", "B", "C"}, {"A", "B", "C", "D"}},
        ChangeDuringFire{"RemovesEveryoneAndAddsOne",
                         [](Signal<>& s, Journal& j, std::vector<Signal<>::Id>& ids) {
                             for (auto id : ids) s.Unsubscribe(id);
                             s.Subscribe([&j] { j.push_back("D"); });
                         },
                         {"A"}, {"D"}},
        ChangeDuringFire{"FiresAgainAndRemovesInTheInnerFire",
                         [](Signal<>& s, Journal&, std::vector<Signal<>::Id>& ids) {
                             s.Fire();  // inner: A (already acted), B, C
                             s.Unsubscribe(ids[2]);
                         },
                         {"A", "A", "B", "C", "B"}, {"A", "B"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SignalTest, AHandlerMaySubscribeManyWhileRunningWithoutLosingItself) {
    // Growing the handler list while a handler runs must not move that handler.
    Signal<int> signal;
    std::string seen;
    std::function<void(int)> self = [&](int n) {
        for (int i = 0; i < 100; ++i) signal.Subscribe([](int) {});
        seen += std::to_string(n);  // uses the captured state after the growth
    };
    signal.Subscribe(self);
    signal.Fire(4);
    EXPECT_EQ(seen, "4");
    EXPECT_EQ(signal.HandlerCount(), 101u);
}

}  // namespace signal_test
