#pragma once
// The two access codes in front of the calibration window. The program holds no codes of its own:
// they come from the user's configuration, and without them the window stays closed.

#include <optional>
#include <string>
#include <string_view>

#include "lang/Language.h"
#include "lang/Messages.h"

namespace kt7 {

constexpr size_t kCalibrationCodeCharacters = 8;
// Environment variable that holds the codes; it wins over the user's settings file.
constexpr const char* kCalibrationCodesVariable = "KT7_CALIBRATION_CODES";
// Key of the codes in the user's settings file.
constexpr const char* kCalibrationCodesSettingKey = "calibration/codes";

struct CalibrationCodes {
    std::string level1;
    std::string level2;
};

// "LEVEL1CD:LEVEL2CD": two codes of eight characters (UTF-8) with a colon between them. Anything
// else configures nothing.
std::optional<CalibrationCodes> ParseCalibrationCodes(std::string_view setting);

// An entry opens its level only when it is the whole code, not a prefix or a longer text.
inline bool CalibrationCodeMatches(std::string_view entry, std::string_view code) {
    return entry == code;
}

// What the menu entry says when no valid codes are configured.
MessageText CalibrationCodesMissingMessage();

constexpr BilingualText kCalibrationAccessTitle{"Kalibrasyon / Calibration", "Kalibrasyon / Calibration"};
constexpr BilingualText kCalibrationLevel1Prompt{"1.Seviye Şifre / Enter 1.Level Password",
                                                 "1.Seviye Şifre / Enter 1.Level Password"};
constexpr BilingualText kCalibrationLevel2Prompt{"2.Seviye Şifre / Enter 2.Level Password",
                                                 "2.Seviye Şifre / Enter 2.Level Password"};

}  // namespace kt7
