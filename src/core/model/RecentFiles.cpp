/*
 * Keeps the recent-file list newest first with no duplicates: adding removes any existing entry,
 * inserts at the front and trims; empty paths are ignored.
 */
#include "model/RecentFiles.h"

#include <algorithm>

namespace kt7 {

void AddRecentFile(std::vector<std::string>& list, const std::string& path) {
    if (path.empty()) return;
    RemoveRecentFile(list, path);
    list.insert(list.begin(), path);
    if (list.size() > kRecentFileCount) list.resize(kRecentFileCount);
}

void RemoveRecentFile(std::vector<std::string>& list, const std::string& path) {
    list.erase(std::remove(list.begin(), list.end(), path), list.end());
}

}  // namespace kt7
