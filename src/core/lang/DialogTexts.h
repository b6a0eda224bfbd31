#pragma once
// Title and button captions of the message dialog, as data, so the dialog window and the command
// line show the same words.

#include "lang/Language.h"
#include "lang/Messages.h"

namespace kt7 {

// "Warning", "Error", "Information" by kind; any other kind reads "Error".
const char* DialogTitle(MessageKind kind, Language language);

// Only the three known kinds carry an icon.
bool DialogShowsIcon(MessageKind kind);

// The first button is shown for OK or Yes, the second for No or Cancel.
bool ShowsFirstButton(Buttons buttons);
bool ShowsSecondButton(Buttons buttons);

// "OK" or "Yes" (Yes wins); "" when the first button is not shown.
const char* FirstButtonCaption(Buttons buttons, Language language);

// "No" or "Cancel" (Cancel wins); "" when the second button is not shown.
const char* SecondButtonCaption(Buttons buttons, Language language);

// Selectors 1 and 3 make the second button the default; every other value the first.
bool SecondButtonIsDefault(int defaultSelector);

}  // namespace kt7
