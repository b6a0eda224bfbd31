#pragma once
// The conversion calculator of the second edition: the common window with its own texts.

#include "gui/tools/Conversion.h"

namespace kt7 {

class T_4_20mAConversionNorvaForm : public T_4_20mAConversionForm {
    Q_OBJECT
  public:
    T_4_20mAConversionNorvaForm(ConversionPickers& pickers, QWidget* parent = nullptr);
};

}  // namespace kt7
