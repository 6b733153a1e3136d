#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace plat {
class texture;
}

namespace tools {

// The folder the development tools write into: "Resources" in the data folder. Nothing
// the game plays reads from it.
std::filesystem::path resources_folder(const std::filesystem::path& data_dir);

// What the tools wrote, and what they could not: each file is written whole (its
// folders made first) or not at all, and a failure is logged and kept with its path
// and reason, so a run that lost a file can say so.
class tool_output {
public:
    explicit tool_output(std::filesystem::path data_dir) : data_dir_(std::move(data_dir)) {}

    const std::filesystem::path& data_dir() const { return data_dir_; }
    std::filesystem::path resources() const { return resources_folder(data_dir_); }

    bool write(const std::filesystem::path& file, std::string_view bytes);
    bool write_png(const std::filesystem::path& file, const plat::texture& picture);
    // A failure that is not a write, such as a model that is missing.
    void fail(std::string what);

    int files_written() const { return files_written_; }
    const std::vector<std::string>& failures() const { return failures_; }
    bool ok() const { return failures_.empty(); }

private:
    std::filesystem::path data_dir_;
    int files_written_ = 0;
    std::vector<std::string> failures_;
};

}  // namespace tools
