#pragma once
// Key-by-key recovery of a settings file that does not parse as a whole: one
// stray byte, a NaN or a lone surrogate in one value must not cost every
// other key. The file's object is walked member by member; every member
// whose key and value read is kept, the others are named as lost.
#include "engine/store/settings_format.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::settings_salvage {

struct Salvaged {
    SettingsValues values;
    // A member whose value (or name) does not read, in file order.
    struct Lost {
        std::string shown;               // as in the file, quoted; a byte that is no UTF-8 as \xNN
        std::optional<std::string> key;  // the stored key, when the name reads
    };
    std::vector<Lost> lost;
};

// Nothing when the text is not one whole object of "key": value members
// (cut short, not an object, garbage between members): then no member can
// be trusted to be what it seems. Members of an unusable type are skipped
// with a warning naming `source`, as a good file's are.
std::optional<Salvaged> salvage(std::string_view text, std::string_view source);

}  // namespace engine::settings_salvage
