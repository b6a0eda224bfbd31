/*
 * Builds a map, once per cell position on first call, from each short name the diagram shows to
 * its operand, by naming every number of every picker kind.
 */
#include "model/OperandNames.h"

#include <span>

#include "model/OperandKinds.h"

namespace kt7 {

namespace {

OperandsByName NamesOf(std::span<const KindInfo> kinds, std::string (*shortName)(int32_t, int32_t)) {
    OperandsByName names;
    for (const KindInfo& info : kinds)
        for (int number = 1; number <= info.count; ++number)
            names[shortName(info.kind, number)] = {info.kind, number};
    return names;
}

}  // namespace

const OperandsByName& ContactOperandsByName() {
    static const OperandsByName names = NamesOf(ContactKinds(), ContactShortName);
    return names;
}

const OperandsByName& CoilOperandsByName() {
    static const OperandsByName names = NamesOf(CoilKinds(), CoilShortName);
    return names;
}

}  // namespace kt7
