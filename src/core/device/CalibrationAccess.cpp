/*
 * Reads the user's calibration access codes from one configured text and builds the bilingual
 * message shown when none are usable. PrefixBytes counts UTF-8 characters by skipping continuation
 * bytes, so an eight-character code may be longer than eight bytes. ParseCalibrationCodes cuts the
 * first code at that byte length, expects a colon there, and accepts the rest only if it is also
 * exactly eight characters.
 */
#include "device/CalibrationAccess.h"

namespace kt7 {

namespace {

// Byte length of the first `characters` UTF-8 characters of `text`; npos when it has fewer.
size_t PrefixBytes(std::string_view text, size_t characters) {
    size_t counted = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
        if (continuation) continue;
        // Returns the byte index of the lead byte of character number `characters`. For example,
        // "ab" with 1 gives 1, with 2 gives the full size 2, and with 3 gives npos.
        if (counted == characters) return i;
        ++counted;
    }
    return counted == characters ? text.size() : std::string_view::npos;
}

bool IsWholeCode(std::string_view code) {
    // True only for exactly eight characters: a shorter text yields npos and a longer one yields a
    // byte length below its size.
    return !code.empty() && PrefixBytes(code, kCalibrationCodeCharacters) == code.size();
}

}  // namespace

std::optional<CalibrationCodes> ParseCalibrationCodes(std::string_view setting) {
    // The first code is cut by its length, so either code may itself hold a colon.
    const size_t first = PrefixBytes(setting, kCalibrationCodeCharacters);
    // npos means fewer than eight characters. first == size means nothing follows the first code.
    // For example, "ABCDEFGH:12345678" gives first = 8 with the colon at index 8.
    if (first == std::string_view::npos || first >= setting.size() || setting[first] != ':')
        return std::nullopt;
    const std::string_view level1 = setting.substr(0, first);
    const std::string_view level2 = setting.substr(first + 1);
    // Any further colon ends up inside level2, which must still be exactly eight characters.
    if (!IsWholeCode(level1) || !IsWholeCode(level2)) return std::nullopt;
    return CalibrationCodes{std::string(level1), std::string(level2)};
}

MessageText CalibrationCodesMissingMessage() {
    return MessageText()
        .AddIn(Language::English,
               "No calibration access codes are configured. Set the environment variable "
               "KT7_CALIBRATION_CODES, or calibration/codes in the user settings file, to two codes "
               "of 8 characters separated by a colon.")
        .AddIn(Language::Turkish,
               "Kalibrasyon erişim şifreleri tanımlı değil. KT7_CALIBRATION_CODES ortam "
               "değişkenine ya da kullanıcı ayar dosyasındaki calibration/codes değerine, iki "
               "nokta üst üste (:) ile ayrılmış 8 karakterlik iki şifre girin.");
}

}  // namespace kt7
