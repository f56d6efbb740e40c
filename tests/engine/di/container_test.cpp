/*
 * Checks a dependency container from binding through start, ticks and disposal. Tests bind
 * make-functions, existing objects, signals or factories, call Start to create and connect the
 * singles, then read back instances, a journal of hook calls and a list of reported failures.
 * Hooks follow binding order, while creation follows need and freeing reverses creation. Wrong
 * bindings are expected to end in a recorded message, not in an exception leaving Start.
 */
#include "engine/di/container.h"

#include "di_test_support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

// A named namespace keeps these type names apart from other tests' in a unity build.
namespace container_test {

using di_testing::HookedService;
using di_testing::Journal;
using di_testing::RecordedFailures;
using engine::di::Container;
using engine::di::Factory;
using engine::di::Trigger;
using ::testing::ContainsRegex;
using ::testing::HasSubstr;

// Distinct service types over the same journalling base.
struct First : HookedService { using HookedService::HookedService; };
struct Second : HookedService { using HookedService::HookedService; };
struct Third : HookedService { using HookedService::HookedService; };

struct Record {
    float timeMove = 0;
    std::string label;
};

class ContainerTest : public ::testing::Test {
protected:
    // Being a fixture member, the recording handler is in place before a test body creates its
    // container, so failures land in this list instead of asserting.
    RecordedFailures failures;
    Journal journal;  // outlives the container, whose end is journalled too
};

TEST_F(ContainerTest, HooksRunInBindingOrderAndShareTheOneInstance) {
    auto c = std::make_unique<Container>();
    // Second's constructor needs Third, bound after it: Third is made first,
    // yet the hooks still follow binding order.
    c->BindSingle<First>([&](Container&) { return std::make_unique<First>(journal, "first"); }).WithHooks();
    c->BindSingle<Second>([&](Container& k) {
        // The Resolve call is evaluated before push_back appends anything, so third.made lands in
        // the journal ahead of this entry. The comparison prints as 1.
        journal.push_back("second.made after " + std::to_string(&k.Resolve<Third>() != nullptr));
        return std::make_unique<Second>(journal, "second");
    }).WithHooks();
    c->BindSingle<Third>([&](Container&) {
        journal.push_back("third.made");
        return std::make_unique<Third>(journal, "third");
    }).WithHooks();
    c->Start();
    First* first = &c->Resolve<First>();
    EXPECT_EQ(first, &c->Resolve<First>());
    c->Tick();
    // Dispose runs the tear-down hooks and also frees the instances: the freed entries are
    // expected below while the container object itself still exists.
    c->Dispose();
    EXPECT_EQ(journal, (Journal{"third.made", "second.made after 1", "first.init", "second.init", "third.init",
                                "first.tick", "second.tick", "third.tick", "first.dispose", "second.dispose",
                                "third.dispose",
                                // freed newest first: Second (made last) before Third
                                "second.freed", "third.freed", "first.freed"}));
    EXPECT_TRUE(failures.messages.empty());
}

TEST_F(ContainerTest, ASingleBoundWithoutHooksIsNeverCalledAsOne) {
    Container c;
    // First implements all the hook interfaces, yet without WithHooks the container calls none of
    // them. Only its destructor leaves a trace.
    c.BindSingle<First>([&](Container&) { return std::make_unique<First>(journal, "plain"); });
    c.Start();
    c.Tick();
    c.Dispose();
    EXPECT_EQ(journal, (Journal{"plain.freed"}));
}

// Two services that refer to each other through fields; both fields are set
// before either start-up hook runs.
struct Left;
struct Right;
struct Left : engine::di::IInitializable {
    Right* right = nullptr;
    bool sawRightAtStart = false;
    void Initialize() override { sawRightAtStart = right != nullptr; }
};
struct Right : engine::di::IInitializable {
    Left* left = nullptr;
    bool sawLeftAtStart = false;
    void Initialize() override { sawLeftAtStart = left != nullptr; }
};

TEST_F(ContainerTest, FieldsAreFilledAfterAllSinglesExistSoServicesMayReferToEachOther) {
    Container c;
    // Neither make-function resolves the other type, which would be a cycle. The references are
    // filled in by WithFields, a later pass in which both objects already exist.
    c.BindSingle<Left>([](Container&) { return std::make_unique<Left>(); })
        .WithHooks()
        .WithFields([](Left& l, Container& k) { l.right = &k.Resolve<Right>(); });
    c.BindSingle<Right>([](Container&) { return std::make_unique<Right>(); })
        .WithHooks()
        .WithFields([](Right& r, Container& k) { r.left = &k.Resolve<Left>(); });
    c.Start();
    EXPECT_EQ(c.Resolve<Left>().right, &c.Resolve<Right>());
    EXPECT_EQ(c.Resolve<Right>().left, &c.Resolve<Left>());
    EXPECT_TRUE(c.Resolve<Left>().sawRightAtStart);
    EXPECT_TRUE(c.Resolve<Right>().sawLeftAtStart);
}

TEST_F(ContainerTest, InstancesExistingObjectsSignalsAndFactories) {
    auto owner = std::make_unique<Container>();
    Container& c = *owner;
    c.BindInstance(Record{0.2f, "settings"});
    // This object is declared after the owner and would be destroyed before it, so the test must
    // end the container explicitly while the object is still alive to receive its dispose hook.
    Third existing(journal, "existing");
    c.BindExisting(existing).WithHooks();
    struct Ping : engine::di::Signal<int> {};
    c.DeclareSignal<Ping>();
    int made = 0;
    // This binds Factory<Record>, not Record, so it does not clash with the instance bound above.
    // The make-function resolves that instance, and 0.2 doubled gives the 0.4 expected of each
    // product. The second function runs on the new object afterwards and replaces the empty label.
    c.BindFactory<Record>(
        [&](Container& k) {
            ++made;
            return std::make_unique<Record>(Record{k.Resolve<Record>().timeMove * 2, ""});
        },
        [](Record& r, Container&) { r.label = "injected"; });
    c.Start();

    EXPECT_FLOAT_EQ(c.Resolve<Record>().timeMove, 0.2f);
    EXPECT_EQ(&c.Resolve<Third>(), &existing);

    int heard = 0;
    c.Resolve<Ping>().Subscribe([&](int n) { heard = n; });
    // Listeners subscribe on the signal itself, while firing goes through the separately resolved
    // Trigger for the same signal type.
    c.Resolve<Trigger<Ping>>().Fire(5);
    EXPECT_EQ(heard, 5);

    Factory<Record> factory = c.Resolve<Factory<Record>>();  // a copy, kept past the container
    auto a = factory.Create();
    auto b = factory.Create();
    ASSERT_TRUE(a && b);
    // Each Create call makes a new object owned by the caller, unlike a single, where repeated
    // Resolve calls return the same address.
    EXPECT_NE(a.get(), b.get());
    EXPECT_FLOAT_EQ(a->timeMove, 0.4f);
    EXPECT_EQ(b->label, "injected");
    EXPECT_EQ(made, 2);

    // Ends the container now, with the copied factory and the existing object still in scope, so
    // that both can be examined afterwards.
    owner.reset();
    // The existing object was called as a hook but not freed by the container.
    EXPECT_EQ(journal, (Journal{"existing.init", "existing.dispose"}));
    EXPECT_TRUE(failures.messages.empty());
    // A factory kept past its container's end makes nothing and says so.
    EXPECT_EQ(factory.Create(), nullptr);
    ASSERT_EQ(failures.messages.size(), 1u);
    EXPECT_THAT(failures.messages[0], HasSubstr("after its container ended"));
}

// The constructor parameter only forces a Record to be resolved while this type is being made.
struct NeedsRecord {
    explicit NeedsRecord(Record&) {}
};

TEST_F(ContainerTest, AnUnboundTypeNamesItselfAndWhoNeededItAndNoHookRuns) {
    Container c;
    // Bound first so that it is already made when the next binding fails. The test can then show
    // that an instance made by a failed start is freed without having had a hook called.
    c.BindSingle<First>([&](Container&) { return std::make_unique<First>(journal, "first"); }).WithHooks();
    c.BindSingle<NeedsRecord>([](Container& k) { return std::make_unique<NeedsRecord>(k.Resolve<Record>()); });
    c.Start();
    ASSERT_EQ(failures.messages.size(), 1u);
    EXPECT_THAT(failures.messages[0],
                ContainsRegex("no binding for 'container_test::Record' \\(needed while making .*NeedsRecord\\)"));
    EXPECT_EQ(c.phase(), Container::Phase::Failed);
    // Both calls are made on a failed container on purpose; neither may add a hook entry to the
    // journal.
    c.Tick();
    c.Dispose();
    // First was made, but a container that failed to start calls no hook.
    EXPECT_EQ(journal, (Journal{"first.freed"}));
    // TryResolve answers with null here, even though First is bound and had been made.
    EXPECT_EQ(c.TryResolve<First>(), nullptr);
}

// Each of these two types takes the other in its constructor, so neither can be made first. Unlike
// Left and Right, there is no later step that could close the loop.
struct Chicken;
struct Egg {
    explicit Egg(Chicken&) {}
};
struct Chicken {
    explicit Chicken(Egg&) {}
};

// Each case binds something wrong; the report must say what.
struct MisuseCase {
    // The name becomes part of the generated test name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    std::function<void(Container&, Journal&)> bind;
    // Matched as a regular expression anywhere in the first recorded message, so later messages do
    // not affect the result.
    const char* expectedMessage;
};

class ContainerMisuse : public ContainerTest, public ::testing::WithParamInterface<MisuseCase> {};

TEST_P(ContainerMisuse, IsReportedAndDoesNotThrowOutOfStart) {
    Container c;
    // The messages are examined only after Start, so a case passes whether the report comes while
    // binding or while starting.
    GetParam().bind(c, journal);
    EXPECT_NO_THROW(c.Start());
    ASSERT_FALSE(failures.messages.empty());
    EXPECT_THAT(failures.messages[0], ContainsRegex(GetParam().expectedMessage));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContainerMisuse,
    ::testing::Values(
        MisuseCase{"ConstructorCycle",
                   [](Container& c, Journal&) {
                       // Egg is bound first, so making begins there: Egg asks for Chicken, Chicken
                       // asks for Egg, and the message must list that chain in the same order.
                       c.BindSingle<Egg>([](Container& k) { return std::make_unique<Egg>(k.Resolve<Chicken>()); });
                       c.BindSingle<Chicken>([](Container& k) { return std::make_unique<Chicken>(k.Resolve<Egg>()); });
                   },
                   "Egg' needs itself to be made: .*Egg -> .*Chicken -> .*Egg"},
        MisuseCase{"BoundTwice",
                   [](Container& c, Journal&) {
                       c.BindInstance(Record{1, "first"});
                       c.BindInstance(Record{2, "second"});
                   },
                   "Record' is bound twice"},
        MisuseCase{"MakeFunctionMakesNothing",
                   [](Container& c, Journal&) {
                       c.BindSingle<Record>([](Container&) { return std::unique_ptr<Record>(); });
                   },
                   "make-function of '.*Record' made nothing"},
        MisuseCase{"BindingWhileStarting",
                   [](Container& c, Journal&) {
                       // The bad binding sits inside a make-function, which runs during Start,
                       // when the set of bindings is already closed.
                       c.BindSingle<Record>([](Container& k) {
                           k.BindInstance(7);
                           return std::make_unique<Record>();
                       });
                   },
                   "'int' bound after the container started"},
        MisuseCase{"ComponentWithoutAWorld",
                   [](Container& c, Journal&) {
                       // The container in this test is created without a world, so there is
                       // nowhere to put the new object.
                       struct Probe : engine::Component {};
                       c.BindNewComponentOnNewObject<Probe>("Probe");
                   },
                   "has no world"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContainerTest, TheFirstOfTwoBindingsStays) {
    Container c;
    c.BindInstance(Record{1, "first"});
    c.BindInstance(Record{2, "second"});
    c.Start();
    EXPECT_EQ(c.Resolve<Record>().label, "first");
}

// Throws from both start-up and tick, so one type covers both places where the container must
// catch.
struct Throwing : engine::di::IInitializable, engine::di::ITickable {
    void Initialize() override { throw std::runtime_error("bad start"); }
    void Tick() override { throw std::runtime_error("bad frame"); }
};

TEST_F(ContainerTest, AHookThatThrowsIsContainedAndTheOthersStillRun) {
    Container c;
    // Bound before First so that its hooks run ahead; First's entries then prove that the loop
    // went on after each exception.
    c.BindSingle<Throwing>([](Container&) { return std::make_unique<Throwing>(); }).WithHooks();
    c.BindSingle<First>([&](Container&) { return std::make_unique<First>(journal, "first"); }).WithHooks();
    EXPECT_NO_THROW(c.Start());
    EXPECT_NO_THROW(c.Tick());
    EXPECT_EQ(journal, (Journal{"first.init", "first.tick"}));
}

// An empty journal proves more than the absence of hooks: had First ever been made, its destructor
// would have written first.freed.
TEST_F(ContainerTest, DisposeWithoutStartCallsNoTearDownAndIsIdempotent) {
    auto c = std::make_unique<Container>();
    c->BindSingle<First>([&](Container&) { return std::make_unique<First>(journal, "first"); }).WithHooks();
    c->Dispose();
    c->Dispose();
    c->Start();  // ignored: the container has ended
    c.reset();
    EXPECT_TRUE(journal.empty());
}

// Uses no fixture, so the default failure handler stays in place. Without debug assertions the
// macro just runs the statement and expects no death.
TEST(ContainerDefaultFailure, IsAFailedAssertionInADebugBuild) {
    // This style runs the test binary afresh for the child process instead of carrying on from a
    // fork, which is more reliable when other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEBUG_DEATH(
        {
            Container c;
            c.BindSingle<NeedsRecord>([](Container& k) { return std::make_unique<NeedsRecord>(k.Resolve<Record>()); });
            c.Start();
        },
        "no binding for '.*Record'");
}

}  // namespace container_test
