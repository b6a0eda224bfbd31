/*
 * Checks the print helpers by their results: section captions, the split of chosen sections into
 * portrait and landscape jobs, parsing of a comma-separated section list, and the title, date and
 * page-number texts of a printed page.
 */
#include <gtest/gtest.h>

#include "print/PrintSections.h"

namespace kt7 {
namespace {

// A section that is a whole window shows only the window name. A section that is a page of a
// window shows the window name, a dash and the page name.
TEST(PrintSectionsTest, CaptionsJoinWindowAndPage) {
    EXPECT_EQ(SectionCaption(PrintSection::DiscreteInputs, Language::English), "Discrete Input Settings");
    EXPECT_EQ(SectionCaption(PrintSection::CounterComparatorPresets, Language::English),
              "Counter Comparator Parameters - Comparator Presets");
    EXPECT_EQ(SectionCaption(PrintSection::SmBOutputs, Language::English), "State Machine B - Sm_B Outputs");
    EXPECT_EQ(SectionCaption(PrintSection::AnalogComparatorHysteresis, Language::English),
              "Analog Comparator Parameters - Comparator Hysteresis Values");
    EXPECT_EQ(SectionCaption(PrintSection::NetIns, Language::English), "MODBUS Contacts");
}

// Each section has a fixed orientation and a fixed place in the printing order, so the order given
// does not matter. An empty list gives empty jobs.
TEST(PrintSectionsTest, JobsSplitByOrientationInPrintingOrder) {
    const PrintSection chosen[] = {PrintSection::RunTimeScreens, PrintSection::NetIns, PrintSection::Timers,
                                   PrintSection::LadderDiagram, PrintSection::DiscreteInputs};
    const PrintJobs jobs = PlanPrintJobs(chosen);
    EXPECT_EQ(jobs.portrait, (std::vector<PrintSection>{PrintSection::LadderDiagram,
                                                        PrintSection::DiscreteInputs, PrintSection::NetIns}));
    EXPECT_EQ(jobs.landscape,
              (std::vector<PrintSection>{PrintSection::Timers, PrintSection::RunTimeScreens}));
    EXPECT_TRUE(PlanPrintJobs({}).portrait.empty());
}

TEST(PrintSectionsTest, SectionListsFromTheCommandLine) {
    std::string error;
    auto all = ParseSectionList("all", error);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->size(), static_cast<size_t>(kPrintSectionCount));
    // A repeated name is kept once. The result follows printing order, not the order typed, so
    // diagram comes before timers.
    auto two = ParseSectionList("timers,diagram,timers", error);
    ASSERT_TRUE(two);
    EXPECT_EQ(*two, (std::vector<PrintSection>{PrintSection::LadderDiagram, PrintSection::Timers}));
    // An empty list, a trailing comma, a name in the wrong case and an unknown name are each
    // refused, and each must leave a message in error.
    for (const char* bad : {"", "timers,", "Timers", "nothing"}) {
        error.clear();
        EXPECT_FALSE(ParseSectionList(bad, error)) << bad;
        EXPECT_FALSE(error.empty());
    }
    // Every name is unique and reads back as its section.
    for (const PrintSectionInfo& info : PrintSections()) {
        auto one = ParseSectionList(info.name, error);
        ASSERT_TRUE(one) << info.name;
        EXPECT_EQ(*one, std::vector<PrintSection>{info.section});
    }
}

TEST(PrintSectionsTest, FrameTexts) {
    EXPECT_EQ(PrintJobTitle("ZEVO® Ladder Editor V2.4 Rev.A - a.ldr"),
              "ZEVO  Ladder Editor V2.4 Rev.A - a.ldr");
    // The fifth character of a title becomes a space, as the seven-letter case shows. A
    // three-letter title is too short and passes unchanged, and the non-ASCII sign in the first
    // title comes out as a space.
    EXPECT_EQ(PrintJobTitle("ABCDEFG"), "ABCD FG");
    EXPECT_EQ(PrintJobTitle("ABC"), "ABC");
    // Day and month are padded to two digits and come before the year. The page number is followed
    // by a full stop and the page word of the chosen language.
    EXPECT_EQ(PrintDateText(2026, 3, 7), "07-03-2026");
    EXPECT_EQ(PageNumberText(12, Language::English), "12. Page");
    EXPECT_EQ(PageNumberText(1, Language::Turkish), "1. Sayfa");
}

}  // namespace
}  // namespace kt7
