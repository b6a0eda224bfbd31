/*
 * Creates, copies and resets the project's block image, and compares it with the image taken at
 * the last new, open or save. A new project is zeroed, filled with defaults and then counted as
 * saved. InitializeLadder resets the diagram and each table, and Initialize_All adds the settings
 * and clears the file name.
 */
#include "model/Project.h"

#include <cstring>

#include "model/TableDefaults.h"

namespace kt7 {

Project::Project() : blocks_(std::make_unique<ProjectBlocks>()) {
    // Bytes that no default names (beyond string lengths, reserved fields) start as zero.
    std::memset(blocks_.get(), 0, sizeof(ProjectBlocks));
    Initialize_All(*this);
    // This is taken last, so the defaults just written become the saved state and
    // HasUnsavedChanges starts false.
    TakeReferenceImage();
}

Project::Project(const Project& other)
    : blocks_(std::make_unique<ProjectBlocks>(*other.blocks_)),
      fileName_(other.fileName_),
      reference_(other.reference_) {}

Project& Project::operator=(const Project& other) {
    // Self-assignment is skipped, and the target keeps its own edit listener, taking over only the
    // image, the file name and the reference.
    if (this != &other) {
        *blocks_ = *other.blocks_;
        fileName_ = other.fileName_;
        reference_ = other.reference_;
    }
    return *this;
}

void Project::TakeReferenceImage() {
    reference_.assign(Bytes(), Bytes() + sizeof(ProjectBlocks));
}

bool Project::HasUnsavedChanges() const {
    // A reference that is not full size counts as unsaved, and memcmp is never run on a short
    // buffer.
    return reference_.size() != sizeof(ProjectBlocks) ||
           std::memcmp(reference_.data(), Bytes(), sizeof(ProjectBlocks)) != 0;
}

void InitializeLadder(ProjectBlocks& blocks) {
    blocks.diagram.Clear();
    ResetTimers(blocks);
    ResetCounters(blocks);
    ResetFastCounters(blocks);
    ResetDiscreteInputs(blocks);
    ResetDiscreteOutputs(blocks);
    ResetAuxiliaryRelays(blocks);
    ResetLcdMenuSettingsItems(blocks);
    ResetRunTimeScreens(blocks);
    ResetMenuDesigner(blocks);
    ResetStateMachines(blocks);
    ResetKeys(blocks);
    ResetCounterComparators(blocks);
    ResetSystemFlags(blocks);
    ResetAnalogInputs(blocks);
    ResetTimerTicks(blocks);
    ResetAnalogComparators(blocks);
    ResetPasswordFlags(blocks);
    ResetConfigurationFlags(blocks);
    ResetClockAlarms(blocks);
    ResetNetwork(blocks);
    blocks.daylightSaving = 1;
    blocks.timeZone = 2;
    ResetRunTimeScreenSettings(blocks);
    ResetLcdMenuSettingsPasswords(blocks);
}

void Initialize_All(Project& project) {
    ProjectBlocks& blocks = project.Blocks();
    InitializeLadder(blocks);
    blocks.comPort = 1;
    blocks.communicationSpeed = 1;
    blocks.language = 1;
    blocks.diagramSymbols = 0;
    project.SetFileName({});
}

}  // namespace kt7
