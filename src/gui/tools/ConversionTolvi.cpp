/*
 * Creates the common calculator with the third edition's shared texts, font and emblem.
 */
#include "gui/tools/ConversionTolvi.h"

namespace kt7 {

T_4_20mAConversionTolviForm::T_4_20mAConversionTolviForm(ConversionPickers& pickers, QWidget* parent)
    : T_4_20mAConversionForm(PartnerConversionVariant(3), pickers, parent) {
    setObjectName("_4_20mAConversionTolviForm");
}

}  // namespace kt7
