#include "lang/DialogTexts.h"

namespace kt7 {

const char* DialogTitle(MessageKind kind, Language language) {
    switch (kind) {
        case MessageKind::Warning:
            return Pick(language, "Warning", "Uyarı");
        case MessageKind::Information:
            return Pick(language, "Information", "Bilgi");
        case MessageKind::Error:
        default:
            return Pick(language, "Error", "Hata");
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
    if (buttons & kButtonYes) return Pick(language, "Yes", "Evet");
    if (buttons & kButtonOk) return Pick(language, "OK", "Tamam");
    return "";
}

const char* SecondButtonCaption(Buttons buttons, Language language) {
    if (buttons & kButtonCancel) return Pick(language, "Cancel", "İptal");
    if (buttons & kButtonNo) return Pick(language, "No", "Hayır");
    return "";
}

bool SecondButtonIsDefault(int defaultSelector) {
    return defaultSelector == 1 || defaultSelector == 3;
}

}  // namespace kt7
