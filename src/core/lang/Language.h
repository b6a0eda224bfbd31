#pragma once
#include <cstdint>

namespace kt7 {

// The project stores the language as an int32: 0 English, any other value Turkish.
enum class Language { English, Turkish };

inline Language LanguageFromFlag(int32_t flag) {
    return flag == 0 ? Language::English : Language::Turkish;
}
inline int32_t LanguageFlag(Language language) {
    return language == Language::English ? 0 : 1;
}

// A caption in both languages (UTF-8), as every table of captions stores it.
struct BilingualText {
    const char* english = "";
    const char* turkish = "";
    constexpr const char* In(Language language) const {
        return language == Language::English ? english : turkish;
    }
};

}  // namespace kt7
