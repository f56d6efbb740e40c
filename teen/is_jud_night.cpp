/*
 * Fetches the remote switch that decides whether the night block applies. On awake it publishes
 * itself and sends one request; the answer's body goes through ReadSwitch into dicNumber, which
 * TimeJud::isNight compares with 1.
 */
#include "teen/is_jud_night.h"

#include "engine/core/log.h"
#include "engine/net/http.h"
#include "shell/core/game_config.h"
#include "shell/data/coded_text.h"

#include <string_view>

engine::Ref<IsJudNight> IsJudNight::nInstace;

std::int32_t IsJudNight::ReadSwitch(const std::string& text) {
    std::string_view rest = text;
    for (;;) {
        const auto comma = rest.find(',');
        const std::string_view piece = rest.substr(0, comma);
        // This matches the name anywhere in the piece, and the first match decides. In
        // "a=0,isJudNight=1" the first piece is passed over and the second gives 1.
        if (piece.find(switchName) != std::string_view::npos) {
            const auto equals = piece.find('=');
            if (equals == std::string_view::npos) return 0;
            const std::string_view afterEquals = piece.substr(equals + 1);
            // Text after a second "=" is cut off, so "isJudNight=1=x" still reads as 1.
            auto number = coded_text::ParseInt(afterEquals.substr(0, afterEquals.find('=')));
            if (!number) engine::log().warn("teen mode: \"{}\" in {} is not an integer; night block off", switchName, Path);
            return number.value_or(0);
        }
        if (comma == std::string_view::npos) return 0;
        rest.remove_prefix(comma + 1);
    }
}

void IsJudNight::awake() {
    nInstace.reset(this);
    dicNumber = -1;
    const std::string url = GameConfig::Server() + Path;
    engine::Ref<IsJudNight> self(this);
    engine::HttpRequest request = engine::HttpRequest::get(url);
    request.maxBodyBytes = maxSwitchBytes;
    engine::Http::of(world()).send(this, std::move(request), [self, url](engine::HttpResponse& r) {
        auto* me = self.get();
        // The answer arrives later, so the component is looked up again and may be gone.
        if (!me) return;
        // Set before the checks, so each early return below leaves 0 instead of the waiting value
        // -1.
        me->dicNumber = 0;
        if (!r.answered || r.status != 200) {
            engine::log().warn("teen mode: the night switch {} cannot be read ({}); night block off",
                               engine::urlForLog(url), r.answered ? r.statusLine : r.error);
            return;
        }
        if (r.body.empty()) return;
        me->dicNumber = ReadSwitch(r.body);
        engine::log().info("teen mode: night switch {}", me->dicNumber);
    });
}
