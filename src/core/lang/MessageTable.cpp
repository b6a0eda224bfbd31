// Placeholder message table: replaced by the full English and Turkish table.
#include "lang/Messages.h"

namespace kt7 {

const char* MessageString(int index, Language) {
    (void)index;
    return "";
}

}  // namespace kt7
