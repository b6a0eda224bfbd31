#pragma once
// Every operand a contact or a coil cell can hold, by the short name the diagram shows it under,
// for the readers that turn a typed or pasted name back into an operand.

#include <functional>
#include <map>
#include <string>

#include "model/Operands.h"

namespace kt7 {

using OperandsByName = std::map<std::string, Operand, std::less<>>;

const OperandsByName& ContactOperandsByName();
const OperandsByName& CoilOperandsByName();

}  // namespace kt7
