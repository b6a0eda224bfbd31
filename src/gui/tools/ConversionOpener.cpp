/*
 * Opens the calculator of the build's edition over one program-wide set of pickers, so picker
 * positions carry over from one opening to the next.
 */
#include "gui/tools/ConversionOpener.h"

#include <memory>

#include "gui/tools/Conversion.h"
#include "gui/tools/ConversionNorva.h"
#include "gui/tools/ConversionTolvi.h"
#include "model/Project.h"

namespace kt7 {

namespace {

// Editions 2 and 3 get their own windows; any other number gets the first edition's window.
std::unique_ptr<T_4_20mAConversionForm> EditionCalculator(int edition, QWidget* parent) {
    ConversionPickers& pickers = ProgramConversionPickers();
    switch (edition) {
        case 2:
            return std::make_unique<T_4_20mAConversionNorvaForm>(pickers, parent);
        case 3:
            return std::make_unique<T_4_20mAConversionTolviForm>(pickers, parent);
        default:
            return std::make_unique<T_4_20mAConversionForm>(pickers, parent);
    }
}

}  // namespace

ConversionPickers& ProgramConversionPickers() {
    // A function-local static, built on first use and kept until the program exits.
    static ConversionPickers pickers;
    return pickers;
}

TableWindowOpener ConversionCalculatorOpener(DialogRunner run) {
    return [run](QWidget* parent, Project&, int) {
        // The form is destroyed when run returns, while the pickers it worked on remain.
        const std::unique_ptr<T_4_20mAConversionForm> form = EditionCalculator(kBrandEdition, parent);
        run(*form);
    };
}

}  // namespace kt7
