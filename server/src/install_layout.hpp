#pragma once
// The content folder puzzle-server serves when --content is not given: an
// installed server's share/puzzle-server beside its bin/ folder, or, for a
// server in the build tree, the source tree's server/content.
#include <string>

namespace puzzle_server {

// `program`'s folder joined with `relative` when that is a directory, else
// `build_tree_content`. An empty `program` (unknown) gives the latter.
std::string content_dir_for(const std::string& program, const std::string& relative,
                            const std::string& build_tree_content);

// content_dir_for this process's own executable and the build's two folders.
std::string default_content_dir();

}  // namespace puzzle_server
