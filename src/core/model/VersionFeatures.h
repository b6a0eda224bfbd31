#pragma once
// Features of the later project generations (2.3 = 515, 2.4 = 516) that a project uses: they
// decide the device firmware a download needs and whether the project fits the 2.2 layout.

#include <cstdint>
#include <optional>
#include <string>

#include "lang/Messages.h"
#include "model/Project.h"

namespace kt7 {

// Version 2.3 features in use, joined by ", " (texts in `language`).
std::string CheckVer2_3(const Project& project, Language language);

// Version 2.4 features in use: "NetIn", "ErrCommMBus", and with `includePort` the ports COM20/COM21.
std::string CheckVer2_4(const Project& project, bool includePort);

struct RequiredVersion {
    int32_t version;   // 516 when a 2.4 feature is used, else 515
    std::string text;  // the 2.4 features when the device is older than 516, else empty
};
RequiredVersion DetermineLadderDiagramVersionWithReport(const Project& project, int32_t deviceVersion,
                                                        Language language);

// The refusal of "Save As Ver. 2.2" (CanNotSaveAsVer22, the feature list and a full stop), or nothing when
// the project fits the older layout.
std::optional<MessageText> SaveAsVersion22Check(const Project& project, Language language);

}  // namespace kt7
