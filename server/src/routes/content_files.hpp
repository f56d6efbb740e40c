#pragma once
// The files the app downloads, read from the content directory on
// every request so an operator can change them without a restart.
#include <optional>
#include <string>

namespace puzzle_server {

class ContentFiles {
 public:
  explicit ContentFiles(std::string directory) : directory_(std::move(directory)) {}

  // The file's bytes, or nothing when it cannot be read (logged).
  std::optional<std::string> read(const std::string& file_name) const;

  const std::string& directory() const { return directory_; }

 private:
  std::string directory_;
};

}  // namespace puzzle_server
