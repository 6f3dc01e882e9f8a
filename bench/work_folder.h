#pragma once

// A folder made fresh for one run under the temporary folder, readable by its
// owner only, and removed with everything in it when the object goes: no
// fixed name for a leftover or another user's folder to stand in the way of.

#include <filesystem>
#include <string>

namespace bench {

class WorkFolder
{
public:
    explicit WorkFolder(const std::string& prefix);
    ~WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace bench
