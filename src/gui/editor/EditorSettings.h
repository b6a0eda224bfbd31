#pragma once
// The names under which the editor keeps its own choices between runs (Qt settings). Choices that
// the project file holds (the COM port, the communication speed, the language) stay in the file.

namespace kt7 {

inline constexpr const char* kRecentFilesKey = "recentFiles";
inline constexpr const char* kWindowGeometryKey = "mainWindow/geometry";
// Minutes between two recovery copies; 0 turns autosave off.
inline constexpr const char* kAutosaveMinutesKey = "autosave/minutes";
inline constexpr int kDefaultAutosaveMinutes = 2;
inline constexpr const char* kPrintSectionsKey = "print/sections";
inline constexpr const char* kPrintStartRowKey = "print/startRow";
inline constexpr const char* kPrintEndRowKey = "print/endRow";

}  // namespace kt7
