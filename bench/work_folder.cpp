#include "bench/work_folder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace bench {

WorkFolder::WorkFolder(const std::string& prefix)
{
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a folder " + pattern + ": " + std::strerror(errno));
    path_ = pattern;
}

WorkFolder::~WorkFolder()
{
    std::error_code ignored; // a folder left behind costs space, never a later run
    std::filesystem::remove_all(path_, ignored);
}

} // namespace bench
