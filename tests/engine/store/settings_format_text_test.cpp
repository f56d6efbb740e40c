// The file's string texts: every key and text is written exactly as the JSON
// library writes it (so any reader of the file sees the same), including
// control characters, quotes, backslashes and multi-byte characters; a text
// that is not UTF-8 (never stored, but encode takes any values) is written
// with replacement characters rather than producing a file that cannot be read.
#include "engine/store/settings_format.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using engine::SettingsValues;
using nlohmann::json;

std::string libraryQuoted(const std::string& text) {
    return json(text).dump(-1, ' ', false, json::error_handler_t::replace);
}

TEST(SettingsFormatText, StringsAreWrittenAsTheJsonLibraryWritesThem) {
    std::string controls;
    for (int c = 0; c < 0x20; ++c) controls += static_cast<char>(c);
    const std::string texts[] = {
        "", "plain", controls, "quote \" and \\ backslash", "\x7f", "黑白迭代", "🧩✓",
        "mixed \"黑\"\n\t白\\", std::string("nul\0in", 6),
    };
    for (const auto& text : texts) {
        const std::string file = engine::settings_format::encode(SettingsValues{{text, text}});
        EXPECT_EQ(file, "{\n  " + libraryQuoted(text) + ": " + libraryQuoted(text) + "\n}\n") << json(text).dump();
        std::string error;
        auto back = engine::settings_format::decode(file, "test", error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(std::get<std::string>(back->at(text)), text);
    }
}

TEST(SettingsFormatText, TextsThatAreNotUtf8StillGiveAReadableFile) {
    const std::string broken[] = {"\xff", "a\xc0\xafz", "\xed\xa0\x80", "\xf4\x90\x80\x80", "cut \xe9\xbb"};
    for (const auto& text : broken) {
        const std::string file = engine::settings_format::encode(SettingsValues{{"k", text}});
        EXPECT_EQ(file, "{\n  \"k\": " + libraryQuoted(text) + "\n}\n");
        std::string error;
        EXPECT_TRUE(engine::settings_format::decode(file, "test", error)) << error;
    }
}

TEST(SettingsFormatText, IntegersKeepTheirFullRange) {
    const std::string file = engine::settings_format::encode(
        SettingsValues{{"max", 2147483647}, {"min", -2147483647 - 1}, {"zero", 0}});
    EXPECT_EQ(file, "{\n  \"max\": 2147483647,\n  \"min\": -2147483648,\n  \"zero\": 0\n}\n");
}

}  // namespace
