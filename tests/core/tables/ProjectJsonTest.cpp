/*
 * Checks that a project's block image survives export to JSON text and import back byte for byte,
 * that a new project exports as an empty object, and that import refuses input breaking a rule
 * with a path and a message while leaving the target project unchanged. FirstDifference and
 * FirstDifferentLine turn a mismatch into a readable failure: the first names the block, record
 * and byte, the second the first pair of differing lines. Imported wraps ImportProjectJson into a
 * new project and fails the test on any refusal. The busy fixture supplies a project with many
 * fields set, and the typed values behind them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/DiagramEditing.h"
#include "model/OperandKinds.h"
#include "model/Operands.h"
#include "model/ProjectBlockList.h"
#include "support/BusyProject.h"
#include "tables/ProjectJson.h"

namespace kt7 {
namespace {

// Where two block images first differ, named by block, for a readable failure.
std::string FirstDifference(const Project& a, const Project& b) {
    // Compares the two block images byte by byte and stops at the first mismatch. An offset inside
    // a table block is turned into a one-based record and a byte within it; for example,
    // info.offset + 2 * recordSize + 3 gives record 3, byte 3. Offsets outside every table block
    // keep the settings-or-diagram label, and identical images give an empty string.
    for (size_t offset = 0; offset < sizeof(ProjectBlocks); ++offset) {
        if (a.Bytes()[offset] == b.Bytes()[offset]) continue;
        std::string block = "settings or diagram";
        for (const ProjectBlockInfo& info : TableBlocks())
            if (offset >= info.offset && offset < info.offset + info.recordSize * info.recordCount)
                block = std::string(info.name) + " record " +
                        std::to_string((offset - info.offset) / info.recordSize + 1) + " byte " +
                        std::to_string((offset - info.offset) % info.recordSize);
        return "offset " + std::to_string(offset) + " (" + block + ")";
    }
    return "";
}

// Compares the texts line by line from a shared start, which holds because equal lines end at the
// same offset. The first differing pair is returned joined by " | ". If one text merely ends
// early, the result is "lengths differ", and equal texts give an empty string.
std::string FirstDifferentLine(const std::string& a, const std::string& b) {
    size_t start = 0;
    while (start < std::min(a.size(), b.size())) {
        const size_t endA = a.find('\n', start), endB = b.find('\n', start);
        if (a.substr(start, endA - start) != b.substr(start, endB - start))
            return a.substr(start, endA - start) + " | " + b.substr(start, endB - start);
        // A line without a newline is the last line of a, so the loop stops there and the size
        // check catches anything b still has.
        if (endA == std::string::npos) break;
        start = endA + 1;
    }
    return a.size() == b.size() ? "" : "lengths differ";
}

// A refusal fails the test with its English message, but the project is still returned so the
// caller's comparison reports as well.
Project Imported(const std::string& text) {
    Project project;
    const auto refusal = ImportProjectJson(text, project);
    EXPECT_FALSE(refusal) << refusal->Render(Language::English);
    return project;
}

// A new project exports as an empty object, and importing "{}" gives back a new project byte for
// byte.
TEST(ProjectJsonTest, NewProjectIsAnEmptyObjectAndBack) {
    const Project fresh;
    EXPECT_EQ(ExportProjectJson(fresh), "{}\n");
    EXPECT_EQ(FirstDifference(Imported("{}"), fresh), "");
}

// Export, import and a second export must agree both in bytes and in text, so no field is lost or
// rewritten along the way.
TEST(ProjectJsonTest, BusyProjectRoundTripsByteForByte) {
    Project busy;
    test::FillBusyProject(busy);
    const std::string text = ExportProjectJson(busy);
    const Project back = Imported(text);
    EXPECT_EQ(FirstDifference(back, busy), "");
    EXPECT_EQ(FirstDifferentLine(ExportProjectJson(back), text), "");
}

// Each value behind the busy fixture must pass the same per-field rule the table window applies,
// so the fixture never holds a value the rules would refuse.
TEST(ProjectJsonTest, EveryValueOfTheBusyFixtureIsStoredByItsRule) {
    Project project;
    for (const test::TypedValue& value : test::BusyTypedValues())
        EXPECT_FALSE(test::TypeInto(project.Blocks(), value.element, value.field, value.value).IsRefused())
            << value.element << "." << value.field << "=" << value.value;
}

// Sample lines, each matched with its newline, pin the indentation, the three-digit line keys and
// the value names. The section keys must appear in the order diagram, legacyMenu, settings,
// tables.
TEST(ProjectJsonTest, ExportIsSortedOneValuePerLineWithKt7GetNames) {
    Project busy;
    test::FillBusyProject(busy);
    const std::string text = ExportProjectJson(busy);
    for (const char* line :
         {"  \"diagram\": {", "    \"009\": {", "      \"C1\": \"/DIn10\",", "      \"C4\": \"Inverter\",",
          "      \"L2\": \"Cross\",", "      \"Coil\": \"DQ11\",", "      \"CoilType\": \"SET, pulse\",",
          "    \"Tmr1\": {", "      \"tA\": \"12.34\",", "      \"LadderComment\": \"PUMP ÇALIŞIYOR\"",
          "    \"ComPort\": \"COM21\",", "      \"OnTime1\": \"08:30\","})
        EXPECT_NE(text.find(std::string(line) + "\n"), std::string::npos) << line;
    EXPECT_LT(text.find("\"diagram\""), text.find("\"legacyMenu\""));
    EXPECT_LT(text.find("\"legacyMenu\""), text.find("\"settings\""));
    EXPECT_LT(text.find("\"settings\""), text.find("\"tables\""));
}

// Each operand a contact or coil cell takes is written by its name and read back to itself.
TEST(ProjectJsonTest, EveryOperandRoundTripsThroughItsName) {
    // Every contact kind is listed at each number from 1 to its count, and a kind with count 0
    // gets one entry numbered 0. Coils are listed only at the numbers the coil picker enables.
    std::vector<ContactCell> contacts;
    for (const KindInfo& info : ContactKinds())
        for (int number = 1; number <= std::max(info.count, 1); ++number)
            contacts.push_back({info.kind, info.count == 0 ? 0 : number, 0});
    std::vector<CoilCell> coils;
    for (const KindInfo& info : CoilKinds())
        for (int number = 1; number <= info.count; ++number)
            if (CoilPickerItemEnabled(info.kind, number)) coils.push_back({info.kind, number, 0});
    // Each project holds one contact in column 1 and one coil on each of its kLineCount lines, so
    // the longer list decides how many projects are needed.
    const size_t perProject = kLineCount;
    for (size_t first = 0; first < std::max(contacts.size(), coils.size()); first += perProject) {
        Project project;
        for (size_t i = first; i < first + perProject; ++i) {
            const int line = static_cast<int>(i - first) + 1;
            if (i < contacts.size()) project.Diagram().Contact(1, line) = contacts[i];
            if (i < coils.size()) project.Diagram().Coil(line) = coils[i];
        }
        // The failure names the first list index of the batch.
        EXPECT_EQ(FirstDifference(Imported(ExportProjectJson(project)), project), "") << "from " << first;
    }
}

// Bytes without meaning are not carried: the end of a text beyond its length, reserved bytes,
// the system flag records 9 … 16, the yearly alarm records 2 … 4 and the sub-screen loops and
// ladder comments after the first sub-screen. An import leaves them as a new project has them.
TEST(ProjectJsonTest, BytesWithoutMeaningTakeTheNewProjectsValues) {
    // The noisy copy of the busy project gets bytes the format does not carry. Its export must
    // equal the clean one's text, and importing it must rebuild the clean bytes.
    Project clean;
    test::FillBusyProject(clean);
    Project noisy(clean);
    ProjectBlocks& blocks = noisy.Blocks();
    // Ten 'x' bytes are written just past the end of the comment's current text.
    std::memset(blocks.timers[4].comment.chars + blocks.timers[4].comment.Length(), 'x', 10);
    blocks.timers[4].reserved = 9;
    blocks.discreteInputs[2].reserved[1] = 9;
    blocks.netInputs[3].reserved1[2] = 9;
    blocks.systemFlags[12].comment.Set("unused");
    blocks.yearlyAlarms[1][2].onDay = 5;
    blocks.runTimeScreens[3][2].loops = 7;
    blocks.runTimeScreens[3][2].ladderComment.Set("unused");
    EXPECT_EQ(FirstDifferentLine(ExportProjectJson(noisy), ExportProjectJson(clean)), "");
    EXPECT_EQ(FirstDifference(Imported(ExportProjectJson(noisy)), clean), "");
}

// Each case holds the JSON input, the path the refusal must name (empty for the whole text) and a
// fragment of the English message; an empty fragment matches any message.
struct Refusal {
    const char* text;
    const char* path;
    const char* message;  // part of it
};

class ProjectJsonRefusalTest : public ::testing::TestWithParam<Refusal> {};

// Timer 1's tA is set to 77 so the project differs from a new one. The refusal must leave it
// untouched even when a valid value comes before the refused one, as Unit does before tA.
TEST_P(ProjectJsonRefusalTest, NamesThePathAndLeavesTheProject) {
    Project project;
    project.Blocks().timers[0].tA = 77;
    const Project before(project);
    const auto refusal = ImportProjectJson(GetParam().text, project);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->path, GetParam().path);
    EXPECT_NE(refusal->Render(Language::English).find(GetParam().message), std::string::npos)
        << refusal->Render(Language::English);
    EXPECT_EQ(FirstDifference(project, before), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProjectJsonRefusalTest,
    ::testing::Values(
        Refusal{"{\"tables\": {", "", "not a JSON text: parse error at line 1, column 13"},
        Refusal{"[1, 2]", "", "must be an object"}, Refusal{"{\"timers\": {}}", "/timers", "unknown section"},
        Refusal{"{\"tables\": []}", "/tables", "an object"},
        Refusal{"{\"tables\": {\"Tmr33\": {}}}", "/tables/Tmr33", "unknown element"},
        Refusal{"{\"tables\": {\"Tmr3\": {\"preset\": \"1\"}}}", "/tables/Tmr3/preset", "unknown field"},
        Refusal{"{\"tables\": {\"Tmr3\": {\"tA\": 12}}}", "/tables/Tmr3/tA", "a text"},
        Refusal{"{\"tables\": {\"Tmr3\": {\"Unit\": \"1 s\", \"tA\": \"99:99\"}}}", "/tables/Tmr3/tA", ""},
        Refusal{"{\"tables\": {\"DIn4\": {\"FtON\": \"2.51\"}}}", "/tables/DIn4/FtON", ""},
        Refusal{"{\"tables\": {\"Tmr3\": {\"Function\": \"Z\"}}}", "/tables/Tmr3/Function",
                "the value is not one of: A"},
        Refusal{"{\"tables\": {\"Tmr3\": {\"LC\": \"Yes\"}}}", "/tables/Tmr3/LC", "LC can be Yes only"},
        Refusal{"{\"tables\": {\"Screen3\": {\"TotalDuration\": \"10 s\"}}}", "/tables/Screen3/TotalDuration",
                "follows from"},
        Refusal{"{\"tables\": {\"MenuL1.4\": {\"Seq\": \"5\"}}}", "/tables/MenuL1.4/Seq",
                "the value is 4 or 4"},
        Refusal{"{\"diagram\": {\"257\": {}}}", "/diagram/257", "unknown line"},
        Refusal{"{\"diagram\": {\"001\": {\"C6\": \"DIn1\"}}}", "/diagram/001/C6", "unknown cell"},
        Refusal{"{\"diagram\": {\"001\": {\"C1\": \"DIn29\"}}}", "/diagram/001/C1", "no operand"},
        Refusal{"{\"diagram\": {\"001\": {\"C1\": \"^Pswd1\"}}}", "/diagram/001/C1", "never as an edge"},
        Refusal{"{\"diagram\": {\"001\": {\"Coil\": \"DIn1\"}}}", "/diagram/001/Coil", "no operand"},
        Refusal{"{\"diagram\": {\"001\": {\"Coil\": \"SmAInt\"}}}", "/diagram/001/Coil", "no operand"},
        Refusal{"{\"diagram\": {\"001\": {\"CoilType\": \"RESET\"}}}", "/diagram/001/CoilType",
                "needs a coil"},
        Refusal{"{\"diagram\": {\"001\": {\"Coil\": \"Tmr1\", \"CoilType\": \"SET\"}}}",
                "/diagram/001/CoilType", "not one of: START"},
        Refusal{"{\"diagram\": {\"001\": {\"L1\": \"Diagonal\"}}}", "/diagram/001/L1", "no link shape"},
        Refusal{"{\"diagram\": {\"001\": {\"Comment\": \"\\u0007\"}}}", "/diagram/001/Comment", ""},
        Refusal{"{\"settings\": {\"ComPort\": \"COM5\"}}", "/settings/ComPort", "not one of: COM1"},
        Refusal{"{\"legacyMenu\": {\"Item33\": {}}}", "/legacyMenu/Item33", "unknown field"},
        Refusal{"{\"legacyMenu\": {\"CodeFlag\": 256}}", "/legacyMenu/CodeFlag", "outside 0 … 255"},
        Refusal{"{\"legacyMenu\": {\"Item1\": {\"TextA\": \"seventeen chars!!\"}}}",
                "/legacyMenu/Item1/TextA", "longer than 16"},
        Refusal{"{\"legacyMenu\": {\"Item1\": {\"TextA\": \"€ ok ✓\"}}}", "/legacyMenu/Item1/TextA",
                "cannot store"}));

// Values may come in any order and in the window's other accepted forms.
TEST(ProjectJsonTest, ValuesThatDependOnEachOtherNeedNoOrder) {
    // The expected project is typed in the order the rules need, Unit before tA and LadderComment
    // before LC. The import gives these in another order, with the element name in lower case and
    // "Yok" for No, and must give the same bytes.
    Project expected;
    ProjectBlocks& blocks = expected.Blocks();
    ASSERT_FALSE(test::TypeInto(blocks, "Tmr3", "Unit", "Hr").IsRefused());
    ASSERT_FALSE(test::TypeInto(blocks, "Tmr3", "tA", "9000").IsRefused());
    ASSERT_FALSE(test::TypeInto(blocks, "Tmr3", "LadderComment", "X").IsRefused());
    ASSERT_FALSE(test::TypeInto(blocks, "Tmr3", "LC", "No").IsRefused());
    const Project imported =
        Imported(R"({"tables": {"tmr3": {"tA": "9000", "LC": "Yok", "LadderComment": "X", "Unit": "Hr"}}})");
    EXPECT_EQ(FirstDifference(imported, expected), "");
}

}  // namespace
}  // namespace kt7
