#pragma once
// A fixture for kt7 commands on one project file: a new project in a temporary folder, and
// set / get on it as a user types them.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "support/CommandRunner.h"
#include "support/TempFolder.h"

namespace kt7::test {

class ProjectFileCommandTest : public TempFolderTest {
  protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        file_ = Path("p.ldr");
        ASSERT_EQ(Kt7({"new", file_}).exitCode, 0);
    }
    static CommandResult Kt7(const std::vector<std::string>& args, const std::string& input = {}) {
        return RunCommand(KT7_BIN, args, input);
    }
    CommandResult Set(std::vector<std::string> assignments, std::vector<std::string> options = {}) {
        assignments.insert(assignments.begin(), {"set", file_});
        assignments.insert(assignments.end(), options.begin(), options.end());
        return Kt7(assignments);
    }
    std::string Get(const std::string& element, const char* language = "en") {
        const auto result = Kt7({"get", file_, element, "--lang", language});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return result.out;
    }
    static void ExpectLines(const std::string& text, std::initializer_list<const char*> lines) {
        for (const char* line : lines) EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    }

    std::string file_;
};

}  // namespace kt7::test
