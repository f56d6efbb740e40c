// Subscriptions let go of their event or signal when they end, are never
// called after that (even by a fire under way), and outlive their source safely.
#include "shell/play/subscription.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace play_subscription_test {

using play::Subscription;

// The same cases for an engine Event and a container Signal.
template <class Source>
struct Fire;
// Event and Signal name the same operations differently (invoke and size, Fire and HandlerCount),
// so each gets a specialisation with one common spelling. The primary template has no definition:
// a source type added to the list without its own specialisation does not compile.
template <>
struct Fire<engine::Event<int>> {
    static void at(engine::Event<int>& e, int v) { e.invoke(v); }
    static std::size_t listeners(const engine::Event<int>& e) { return e.size(); }
};
template <>
struct Fire<engine::di::Signal<int>> {
    static void at(engine::di::Signal<int>& s, int v) { s.Fire(v); }
    static std::size_t listeners(const engine::di::Signal<int>& s) { return s.HandlerCount(); }
};

// The source is a member, so it outlives the handles declared in a test body. Values land in seen
// in call order, which lets a test tell a missed call from a doubled one.
template <class Source>
class SubscriptionTest : public ::testing::Test {
protected:
    void fire(int v) { Fire<Source>::at(source, v); }
    std::size_t listeners() const { return Fire<Source>::listeners(source); }
    Source source;
    std::vector<int> seen;
};
using Sources = ::testing::Types<engine::Event<int>, engine::di::Signal<int>>;
TYPED_TEST_SUITE(SubscriptionTest, Sources);

TYPED_TEST(SubscriptionTest, ListensUntilItsOwnerEnds) {
    {
        Subscription s = Subscription::To(this->source, [this](int v) { this->seen.push_back(v); });
        EXPECT_TRUE(s.active());
        this->fire(1);
    }
    this->fire(2);
    EXPECT_EQ(this->seen, std::vector<int>{1});
    EXPECT_EQ(this->listeners(), 0u);
}

TYPED_TEST(SubscriptionTest, ResetAndReassignLetGoOfTheOldListener) {
    Subscription s = Subscription::To(this->source, [this](int v) { this->seen.push_back(v); });
    // The right-hand side subscribes before the assignment drops the old listener, so both are
    // attached for a moment. Afterwards 1 arrives only as 10; a leftover listener would have added
    // a plain 1.
    s = Subscription::To(this->source, [this](int v) { this->seen.push_back(v * 10); });
    this->fire(1);
    EXPECT_EQ(this->listeners(), 1u);
    s.reset();
    EXPECT_FALSE(s.active());
    this->fire(2);
    EXPECT_EQ(this->seen, std::vector<int>{10});
    EXPECT_EQ(this->listeners(), 0u);
}

TYPED_TEST(SubscriptionTest, AListenerLetGoDuringAFireIsNotCalledInIt) {
    Subscription second;
    // The lambda holds a reference to second, which is still empty here and filled on the next
    // line. The test depends on listeners being called in the order they subscribed: first must
    // run before second to cancel it.
    Subscription first = Subscription::To(this->source, [&](int) { second.reset(); });
    second = Subscription::To(this->source, [this](int v) { this->seen.push_back(v); });
    this->fire(1);
    EXPECT_TRUE(this->seen.empty());
}

TYPED_TEST(SubscriptionTest, AHandleThatOutlivesItsSourceLetsGoOfNothing) {
    // Declared outside the block so that it survives shortLived and must notice the end of its
    // source by itself.
    Subscription s;
    {
        TypeParam shortLived;
        s = Subscription::To(shortLived, [this](int v) { this->seen.push_back(v); });
        EXPECT_TRUE(s.active());
    }
    EXPECT_FALSE(s.active());
    s.reset();  // must not reach the ended source (ASan would tell)
}

TYPED_TEST(SubscriptionTest, AMovedHandleKeepsListeningAndTheOldOneIsEmpty) {
    Subscription a = Subscription::To(this->source, [this](int v) { this->seen.push_back(v); });
    Subscription b = std::move(a);
    EXPECT_FALSE(a.active());
    // Resetting the moved-from handle must not detach the listener that b now holds, so 3 still
    // arrives.
    a.reset();
    this->fire(3);
    EXPECT_EQ(this->seen, std::vector<int>{3});
}

}  // namespace play_subscription_test
