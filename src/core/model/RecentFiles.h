#pragma once
// The list of recently used project files that the File menu offers: newest first, each file once.

#include <cstddef>
#include <string>
#include <vector>

namespace kt7 {

constexpr size_t kRecentFileCount = 8;

// Puts `path` first (moving it up when listed already) and keeps the newest kRecentFileCount.
void AddRecentFile(std::vector<std::string>& list, const std::string& path);
void RemoveRecentFile(std::vector<std::string>& list, const std::string& path);

}  // namespace kt7
