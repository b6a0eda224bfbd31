/*
 * Creates the common calculator with the second edition's shared texts, font and emblem.
 */
#include "gui/tools/ConversionNorva.h"

namespace kt7 {

T_4_20mAConversionNorvaForm::T_4_20mAConversionNorvaForm(ConversionPickers& pickers, QWidget* parent)
    : T_4_20mAConversionForm(PartnerConversionVariant(2), pickers, parent) {
    setObjectName("_4_20mAConversionNorvaForm");
}

}  // namespace kt7
