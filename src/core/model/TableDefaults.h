#pragma once
// New-project defaults of every table block. Each table's file defines its own reset; InitializeLadder
// calls them in the order the editor has always used.

namespace kt7 {

struct ProjectBlocks;

void ResetTimers(ProjectBlocks& project);
void ResetTimerTicks(ProjectBlocks& project);
void ResetCounters(ProjectBlocks& project);
void ResetFastCounters(ProjectBlocks& project);
void ResetDiscreteInputs(ProjectBlocks& project);
void ResetKeys(ProjectBlocks& project);
void ResetDiscreteOutputs(ProjectBlocks& project);
void ResetAuxiliaryRelays(ProjectBlocks& project);
void ResetSystemFlags(ProjectBlocks& project);
void ResetPasswordFlags(ProjectBlocks& project);
void ResetConfigurationFlags(ProjectBlocks& project);
void ResetLcdMenuSettingsItems(ProjectBlocks& project);      // items and information notes
void ResetLcdMenuSettingsPasswords(ProjectBlocks& project);  // menu code flag, passwords, prompts
void ResetRunTimeScreens(ProjectBlocks& project);
void ResetRunTimeScreenSettings(ProjectBlocks& project);
void ResetMenuDesigner(ProjectBlocks& project);  // lists and entry passwords
void ResetStateMachines(ProjectBlocks& project);
void ResetCounterComparators(ProjectBlocks& project);
void ResetAnalogInputs(ProjectBlocks& project);
void ResetAnalogComparators(ProjectBlocks& project);
void ResetClockAlarms(ProjectBlocks& project);  // weekly and yearly
void ResetNetwork(ProjectBlocks& project);      // network inputs and slave settings

}  // namespace kt7
