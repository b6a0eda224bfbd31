/*
 * Turns a dialog kind, a button bit set and a default selector into the title, icon flag, captions
 * and default button in either language.
 */
#include "lang/DialogTexts.h"

namespace kt7 {

const char* DialogTitle(MessageKind kind, Language language) {
    switch (kind) {
        case MessageKind::Warning:
            // In returns one of two string literals, so the pointer stays valid after the
            // temporary BilingualText is gone.
            return BilingualText{"Warning", "Uyarı"}.In(language);
        case MessageKind::Information:
            return BilingualText{"Information", "Bilgi"}.In(language);
        case MessageKind::Error:
        // Values cast into the enum from outside 0–2 land here as well.
        default:
            return BilingualText{"Error", "Hata"}.In(language);
    }
}

bool DialogShowsIcon(MessageKind kind) {
    const int value = static_cast<int>(kind);
    return value >= 0 && value <= 2;
}

bool ShowsFirstButton(Buttons buttons) {
    return (buttons & (kButtonOk | kButtonYes)) != 0;
}

bool ShowsSecondButton(Buttons buttons) {
    return (buttons & (kButtonNo | kButtonCancel)) != 0;
}

const char* FirstButtonCaption(Buttons buttons, Language language) {
    // Yes is tested before OK, so a set holding both (1 | 4 = 5) shows Yes.
    if (buttons & kButtonYes) return BilingualText{"Yes", "Evet"}.In(language);
    if (buttons & kButtonOk) return BilingualText{"OK", "Tamam"}.In(language);
    return "";
}

const char* SecondButtonCaption(Buttons buttons, Language language) {
    if (buttons & kButtonCancel) return BilingualText{"Cancel", "İptal"}.In(language);
    if (buttons & kButtonNo) return BilingualText{"No", "Hayır"}.In(language);
    return "";
}

bool SecondButtonIsDefault(int defaultSelector) {
    return defaultSelector == 1 || defaultSelector == 3;
}

}  // namespace kt7
