#pragma once
// Everything that reads a project after it was opened or edited: the checks, the version rules,
// the device images, what the diagram, the tables, the LCD designers and the state diagram show,
// and a few seconds of simulation. A fuzz target runs them all so a bad value is followed through.

#include "model/Project.h"

namespace kt7::fuzz {

void RunProjectConsumers(const Project& project);

}  // namespace kt7::fuzz
