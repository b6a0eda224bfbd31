#pragma once
// Small helpers for the device image tests: build a project's images with a fixed date and read
// bytes and words at image offsets.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "device/DeviceImage.h"
#include "model/Project.h"

namespace kt7::test {

// A date outside summer time, so the parameter image does not depend on the day the tests run.
inline constexpr CalendarDate kWinterDate{2024, 1, 15};

struct BuiltImages {
    std::unique_ptr<DeviceImages> images = std::make_unique<DeviceImages>();
    PrepareDownloadResult result;

    uint8_t Program(size_t offset) const { return images->program.at(offset); }
    uint16_t ProgramWordAt(size_t offset) const {
        return static_cast<uint16_t>(images->program.at(offset) | images->program.at(offset + 1) << 8);
    }
    uint8_t Parameter(size_t offset) const { return images->parameters.at(offset); }
    uint16_t ParameterWordAt(size_t offset) const {
        return static_cast<uint16_t>(images->parameters.at(offset) | images->parameters.at(offset + 1) << 8);
    }
};

inline BuiltImages Build(const Project& project, const CalendarDate& date = kWinterDate) {
    BuiltImages built;
    built.result = PrepareDownload(project.Blocks(), date, *built.images);
    return built;
}

}  // namespace kt7::test
