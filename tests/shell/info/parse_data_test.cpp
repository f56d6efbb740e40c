// ParseData: the channel member's fields in their order, the stop at the
// first bad member, the version check and the weighted advert order.
#include "shell/info/info_control.h"
#include "tests/shell/info/info_stage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// Feeds app information texts to ParseData and checks both its result and the state it leaves
// behind, then draws advert orders from the parsed weights. Each table row gets a fresh InfoWorld,
// sets the app version, parses its text and runs its own check, also when parsing is expected to
// fail. The later tests cover a second parse on the same object, the shipped file, and AdsList2,
// whose draws use the world's random source.
struct ParseCase {
    const char* name;
    std::string appVersion;  // ver_now before parsing
    std::string file;
    bool parsed;
    // Receives the InfoControl after the parse, so a row can also pin down what a failed parse
    // kept.
    std::function<void(const InfoControl&)> check;
};

// Wraps the members as channel 10002 and puts a 10001 with review version 2 beside it, so reading
// the wrong channel would show up as IsVerify being true.
std::string Channel(const std::string& members) { return R"({"10001":{"vrfVersion":2},"10002":{)" + members + "}}"; }

class ParseDataTable : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseDataTable, ReadsWhatTheFileSays) {
    const ParseCase& c = GetParam();
    info_testing::InfoWorld w;
    InfoControl& info = *w.info;
    // Both versions start equal, so a text without a version, or one that fails before reaching
    // it, leaves no update due.
    info.ver_now = info.ver_new = c.appVersion;
    EXPECT_EQ(info.ParseData(c.file), c.parsed);
    c.check(info);
}

const ParseCase kCases[] = {
    {"ReviewVersionSetsIsVerify", "1.3", Channel(R"("vrfVersion":2)"), true,
     [](const InfoControl& i) { EXPECT_TRUE(i.IsVerify()); }},
    {"OtherReviewVersionDoesNot", "1.3", Channel(R"("vrfVersion":3)"), true,
     [](const InfoControl& i) { EXPECT_FALSE(i.IsVerify()); }},
    {"IntegersMayBeNumericTexts", "1.3", Channel(R"("vrfVersion":"2","adsflag":"1","updflag":" 2 ")"), true,
     [](const InfoControl& i) {
         // Numbers written as text are accepted, even with blanks around them, as in " 2 ".
         EXPECT_TRUE(i.IsVerify());
         EXPECT_TRUE(i.CanAds());
         EXPECT_EQ(i.upd_flag, 2);
     }},
    {"OnlyThisChannelCounts", "1.3", R"({"10001":{"vrfVersion":2,"adsflag":1}})", false,
     [](const InfoControl& i) {
         // The text is valid JSON, but without member 10002 the parse reports failure and takes
         // nothing from 10001.
         EXPECT_FALSE(i.IsVerify());
         EXPECT_FALSE(i.CanAds());
     }},
    {"ChannelThatIsNotAnObject", "1.3", R"({"10002":[1,2]})", false,
     [](const InfoControl& i) { EXPECT_FALSE(i.IsLoad()); }},
    {"NotJsonAtAll", "1.3", "<html>502 Bad Gateway</html>", false,
     [](const InfoControl& i) { EXPECT_TRUE(i.AdsList1().empty()); }},
    {"EmptyText", "1.3", "", false, [](const InfoControl& i) { EXPECT_EQ(i.VerNew(), "1.3"); }},
    {"UnknownMembersAreIgnored", "1.3", Channel(R"("shrflag":1,"colour":"teal","extra":{"a":[1]})"), true,
     [](const InfoControl& i) { EXPECT_TRUE(i.CanShr()); }},
    {"FlagsNeedTheirUrls", "1.3",
     Channel(R"("updflag":1,"frmflag":1,"saveflag":1,"rankflag":1,"rankurl":"/kvrt/ranks.php")"), true,
     [](const InfoControl& i) {
         // Four flags are 1 but only the rank flag comes with its address, so only that feature is
         // on.
         EXPECT_FALSE(i.CanUpd());
         EXPECT_FALSE(i.CanFrm());
         EXPECT_FALSE(i.CanSave());
         EXPECT_TRUE(i.CanRank());
         EXPECT_EQ(i.RankUrl(), "/kvrt/ranks.php");
     }},
    {"PlainListThenDictNames", "1.3", Channel(R"("adslist":["bdcsj"],"adsdict":{"admob":0})"), true,
     [](const InfoControl& i) { EXPECT_EQ(i.AdsList1(), (Strings{"bdcsj", "admob"})); }},
    {"DictWeightThatIsNotAnIntegerIsSkipped", "1.3", Channel(R"("adsdict":{"admob":"x","bdcsj":5},"rankflag":1)"),
     true,
     [](const InfoControl& i) {
         // One unreadable weight costs just its own entry, unlike an unreadable flag, which ends
         // the parse.
         EXPECT_EQ(i.AdsList1(), (Strings{"bdcsj"}));
         EXPECT_EQ(i.rank_flag, 1);  // read on after the skipped entry
     }},
    {"RankflagTextStopsTheParse", "1.3",
     Channel(R"("saveflag":1,"rankflag":"often","version":"9.0","qqgroup":"123","adslist":["bdcsj"],)"
             R"("rcmlist":[{"id":1,"name":"n","icon":"i","desc":"d","url":"u"}])"),
     false,
     [](const InfoControl& i) {
         EXPECT_EQ(i.save_flag, 1);  // read before the failure: kept
         // "often" is no integer, so the parse ends here and version, group and both lists keep
         // their starting values. There is no rollback of what was read earlier.
         EXPECT_EQ(i.rank_flag, 0);
         EXPECT_EQ(i.VerNew(), "1.3");
         EXPECT_EQ(i.QqGroup(), "");
         EXPECT_TRUE(i.AdsList1().empty());
         EXPECT_TRUE(i.RcmList().empty());
         EXPECT_FALSE(i.NeedUpd());
     }},
    {"FractionalFlagStops", "1.3", Channel(R"("adsflag":1.5,"shrflag":1)"), false,
     [](const InfoControl& i) {
         // A fraction is neither rounded nor cut to 1; it ends the parse before shrflag is read.
         EXPECT_EQ(i.ads_flag, 0);
         EXPECT_FALSE(i.CanShr());
     }},
    {"FlagBeyond32BitsStops", "1.3", Channel(R"("adsflag":3000000000)"), false,
     [](const InfoControl& i) { EXPECT_EQ(i.ads_flag, 0); }},
    {"ListOfTheWrongTypeStops", "1.3", Channel(R"("adslist":{"bdcsj":1},"adsdict":{"admob":5})"), false,
     [](const InfoControl& i) { EXPECT_TRUE(i.AdsList1().empty()); }},
    {"VersionThatIsNotATextStops", "1.3", Channel(R"("version":2.0,"qqgroup":"123")"), false,
     [](const InfoControl& i) {
         // 2.0 without quotes is a JSON number, and it is not converted to text.
         EXPECT_EQ(i.VerNew(), "1.3");
         EXPECT_EQ(i.QqGroup(), "");
     }},
    {"Version2_0Against1_9", "1.9", Channel(R"("version":"2.0")"), true,
     [](const InfoControl& i) { EXPECT_TRUE(i.NeedUpd()); }},
    {"Version1_10Against1_9", "1.9", Channel(R"("version":"1.10")"), true,
     [](const InfoControl& i) { EXPECT_TRUE(i.NeedUpd()); }},
    {"Version1_9_5Against1_9", "1.9", Channel(R"("version":"1.9.5")"), true,
     [](const InfoControl& i) { EXPECT_FALSE(i.NeedUpd()); }},
    {"Version1_3_9Against1_3", "1.3", Channel(R"("version":"1.3.9")"), true,
     [](const InfoControl& i) { EXPECT_FALSE(i.NeedUpd()); }},
    {"OlderVersionIsNoUpdate", "1.9", Channel(R"("version":"0.99")"), true,
     [](const InfoControl& i) { EXPECT_FALSE(i.NeedUpd()); }},
    {"SameVersionIsNoUpdate", "1.9", Channel(R"("version":"1.9")"), true,
     [](const InfoControl& i) { EXPECT_FALSE(i.NeedUpd()); }},
    {"NoVersionMemberComparesTheAppWithItself", "0.1.0", Channel(R"("adsflag":1)"), true,
     [](const InfoControl& i) { EXPECT_FALSE(i.NeedUpd()); }},
    {"ForcedUpdateNeedsNewerVersionAndUrl", "1.9", Channel(R"("updflag":2,"version":"2.1","updurl":"http://x/y")"),
     true,
     [](const InfoControl& i) {
         // Flag value 2 satisfies both queries, given that 2.1 is newer than 1.9 and the address
         // is present.
         EXPECT_TRUE(i.ForceUpd());
         EXPECT_TRUE(i.CanUpd());
     }},
    {"OnePieceVersionFailsAfterItIsStored", "1.9", Channel(R"("version":"2","adslist":["bdcsj"])"), false,
     [](const InfoControl& i) {
         // "2" has no second piece to compare, so ParseData returns false. The advert list is kept
         // all the same, which sets this failure apart from the ones that stop the reading.
         EXPECT_EQ(i.VerNew(), "2");  // stored before the check failed
         EXPECT_EQ(i.AdsList1(), (Strings{"bdcsj"}));
         EXPECT_FALSE(i.NeedUpd());
     }},
    {"RecommendedGamesSortedByWeight", "1.3",
     Channel(R"("rcmlist":[)"
             R"({"id":1,"name":"NoWij","icon":"i1","desc":"d1","url":"u1"},)"
             R"({"id":2,"name":"NoIcon","desc":"d2","url":"u2","wij":99},)"
             R"({"id":3,"name":"Light","icon":"i3","desc":"d3","url":"u3","wij":"5"},)"
             R"({"id":"x","name":"BadId","icon":"i4","desc":"d4","url":"u4"},)"
             R"({"id":5,"name":"BadWij","icon":"i5","desc":"d5","url":"u5","wij":"heavy"},)"
             R"("not a record",)"
             R"({"id":7,"name":"Heavy","icon":"i7","desc":"d7","url":"u7","wij":50},)"
             R"({"id":8,"name":"Negative","icon":"i8","desc":"d8","url":"u8","wij":-1}],"rcmflag":1)"),
     true,
     [](const InfoControl& i) {
         // Four of the eight entries survive. NoIcon lacks a field and is dropped despite its
         // weight of 99, BadId and BadWij hold texts that are not integers, and one entry is no
         // object. The rest sort by falling weight: 50, 5 (given as text), 0 for the missing wij,
         // then -1. Dropped entries do not fail the parse, so the rcmflag behind the list still
         // counts.
         Strings names;
         for (const auto& r : i.RcmList()) names.push_back(r.Name);
         EXPECT_EQ(names, (Strings{"Heavy", "Light", "NoWij", "Negative"}));
         // Leaves this check early on a wrong size, before the records are indexed below.
         ASSERT_EQ(i.RcmList().size(), 4u);
         const RecomData& heavy = i.RcmList()[0];
         EXPECT_EQ(heavy.ID, 7);
         EXPECT_EQ(heavy.Icon, "i7");
         EXPECT_EQ(heavy.Desc, "d7");
         EXPECT_EQ(heavy.Url, "u7");
         EXPECT_EQ(i.RcmList()[2].Wij, 0);
         EXPECT_TRUE(i.CanRcm());
     }},
    {"RcmflagWithoutGamesCannotRecommend", "1.3", Channel(R"("rcmflag":1,"rcmlist":[])"), true,
     [](const InfoControl& i) { EXPECT_FALSE(i.CanRcm()); }},
};

// The names become part of the test names, where only letters, digits and underscores are allowed,
// hence Version1_10 in place of 1.10.
INSTANTIATE_TEST_SUITE_P(Cases, ParseDataTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ParseDataTest, ClearsTheListsButKeepsTheOtherFields) {
    info_testing::InfoWorld w;
    InfoControl& info = *w.info;
    ASSERT_TRUE(info.ParseData(Channel(R"("adsflag":1,"qqgroup":"42","adslist":["bdcsj"],)"
                                       R"("rcmlist":[{"id":1,"name":"n","icon":"i","desc":"d","url":"u"}])")));
    ASSERT_EQ(info.RcmList().size(), 1u);
    // Without the channel the parse fails, but the lists have been emptied by then. Flags and
    // texts have no such reset, so values from an earlier parse live on until a later one
    // overwrites them.
    EXPECT_FALSE(info.ParseData("{}"));
    EXPECT_TRUE(info.AdsList1().empty());
    EXPECT_TRUE(info.RcmList().empty());
    EXPECT_TRUE(info.CanAds());
    EXPECT_EQ(info.QqGroup(), "42");
}

TEST(ParseDataTest, ShippedFileParsesFullyAndTheServerShipsTheSame) {
    info_testing::InfoWorld w;
    auto text = w.world.system<engine::Resources>()->loadText("info");
    ASSERT_TRUE(text);
    EXPECT_TRUE(w.info->ParseData(*text));
    EXPECT_FALSE(w.info->IsVerify());
    EXPECT_TRUE(w.info->CanRcm());
    EXPECT_FALSE(w.info->NeedUpd());  // names this build's own version
    EXPECT_EQ(w.info->AdsList2(), (Strings{"bdcsj"}));

    // The server's copy is found relative to the resource directory and must match the shipped
    // text byte for byte, so a change to one has to be made in the other too.
    auto server = engine::Resources(std::string(PUZZLES_RESOURCE_DIR) + "/../server/content").loadText("info.txt");
    ASSERT_TRUE(server);
    EXPECT_EQ(*server, *text);
}

// --- AdsList2 ---------------------------------------------------------

Strings Draw(InfoControl& info) { return info.AdsList2(); }

TEST(AdsList2Test, ZeroWeightsGiveThePlainList) {
    info_testing::InfoWorld w;
    // With no positive weight there is nothing to draw from, so the order is that of AdsList1: the
    // list's names, then the dictionary's.
    ASSERT_TRUE(w.info->ParseData(Channel(R"("adslist":["bdcsj"],"adsdict":{"admob":0})")));
    EXPECT_EQ(Draw(*w.info), (Strings{"bdcsj", "admob"}));
}

TEST(AdsList2Test, OneWeightedNetworkIsAlwaysTheOrder) {
    info_testing::InfoWorld w;
    // As soon as one network has a positive weight, names without one drop out, so gdt is missing
    // from the result. Repeating the call guards against a result that is right only by luck of
    // the draw.
    ASSERT_TRUE(w.info->ParseData(Channel(R"("adslist":["gdt"],"adsdict":{"bdcsj":100})")));
    for (int i = 0; i < 50; ++i) ASSERT_EQ(Draw(*w.info), (Strings{"bdcsj"}));
}

TEST(AdsList2Test, ZeroWeightAndPlainListNetworksAreNeverDrawn) {
    info_testing::InfoWorld w;
    ASSERT_TRUE(w.info->ParseData(Channel(R"("adslist":["gdt"],"adsdict":{"admob":0,"bdcsj":3,"ks":1})")));
    EXPECT_EQ(w.info->AdsList1(), (Strings{"gdt", "admob", "bdcsj", "ks"}));
    std::map<std::string, int> first;
    const int draws = 4000;
    // Each call must return both weighted networks once, so only the leader varies, and that is
    // what gets counted.
    for (int i = 0; i < draws; ++i) {
        Strings order = Draw(*w.info);
        ASSERT_EQ(order.size(), 2u);
        ASSERT_NE(order[0], order[1]);
        ++first[order[0]];
    }
    // bdcsj holds 3 of the 4 weight units: it leads about three times in four.
    EXPECT_EQ(first.size(), 2u);
    // The expected share is 3 / (3 + 1) = 0.75. Over 4000 draws its standard deviation is about
    // 0.007, so a tolerance of 0.04 leaves ample room for chance yet would still reject an even
    // split of 0.5.
    EXPECT_NEAR(first["bdcsj"] / double(draws), 0.75, 0.04);
}

TEST(AdsList2Test, DrawsComeFromTheWorldsRandomSource) {
    info_testing::InfoWorld w;
    ASSERT_TRUE(w.info->ParseData(Channel(R"("adsdict":{"a":1,"b":1,"c":1,"d":1})")));
    auto sequence = [&] {
        // Reseeding at the start of each run makes the two runs comparable. Four equal weights
        // allow 24 orders per draw, so ten matching draws in a row would hardly happen by chance
        // if another random source were involved.
        w.world.random().reseed(99);
        std::vector<Strings> orders;
        for (int i = 0; i < 10; ++i) orders.push_back(Draw(*w.info));
        return orders;
    };
    EXPECT_EQ(sequence(), sequence());
}

TEST(AdsList2Test, HugeWeightsDoNotOverflow) {
    info_testing::InfoWorld w;
    // Each weight is the largest 32-bit signed integer, and the three add up to 6442450941, which
    // needs a wider type for the total.
    ASSERT_TRUE(w.info->ParseData(Channel(R"("adsdict":{"a":2147483647,"b":2147483647,"c":2147483647})")));
    for (int i = 0; i < 20; ++i) {
        Strings order = Draw(*w.info);
        // The drawn order is random, so it is sorted first; the comparison then proves that each
        // name appears exactly once.
        std::sort(order.begin(), order.end());
        ASSERT_EQ(order, (Strings{"a", "b", "c"}));
    }
}

}  // namespace
