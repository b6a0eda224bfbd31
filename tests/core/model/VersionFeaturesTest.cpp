/*
 * Checks which features of a Project need a newer file or device version. CheckVer2_3 and
 * CheckVer2_4 return the names of the features they find, or an empty string when there are none.
 * DetermineLadderDiagramVersionWithReport picks the required version against a device version and
 * reports what that device lacks. SaveAsVersion22Check returns a refusal message when the project
 * cannot be saved in the version 2.2 layout.
 */
#include <gtest/gtest.h>

#include "model/Operands.h"
#include "model/VersionFeatures.h"

namespace kt7 {
namespace {

// A plain project comes out at version 515 even on a 514 device, with nothing reported and nothing
// refused.
TEST(VersionFeatures, PlainProjectNeedsVersion23AndFitsVersion22) {
    Project project;
    EXPECT_EQ(CheckVer2_3(project, Language::English), "");
    EXPECT_EQ(CheckVer2_4(project, true), "");
    const RequiredVersion required = DetermineLadderDiagramVersionWithReport(project, 514, Language::English);
    EXPECT_EQ(required.version, 515);
    EXPECT_EQ(required.text, "");
    EXPECT_FALSE(SaveAsVersion22Check(project, Language::English).has_value());
}

TEST(VersionFeatures, NetInNeedsVersion24) {
    Project project;
    // A NetIn contact is reported on device version 515, while on 516 the version stays 516 and no
    // text is reported.
    project.Diagram().Contact(2, 40) = {kNetIn, 48, kNormallyOpen};
    EXPECT_EQ(CheckVer2_4(project, false), "NetIn");
    EXPECT_EQ(DetermineLadderDiagramVersionWithReport(project, 515, Language::English).text, "NetIn");
    const RequiredVersion onNewDevice =
        DetermineLadderDiagramVersionWithReport(project, 516, Language::English);
    EXPECT_EQ(onNewDevice.version, 516);
    EXPECT_EQ(onNewDevice.text, "");
    auto refusal = SaveAsVersion22Check(project, Language::English);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->FirstMessage(), MessageId::CanNotSaveAsVer22);
    // Render appends the feature list and a full stop to the message text in the chosen language.
    EXPECT_EQ(refusal->Render(Language::English),
              std::string(MessageString(MessageId::CanNotSaveAsVer22, Language::English)) + "NetIn.");
}

// The bool argument of CheckVer2_4 decides whether the COM port counts, and port 21 is reported as
// COM21 only when it is true. The required version stays 515 with the port set, yet the version
// 2.2 save still refuses the project.
TEST(VersionFeatures, PortCountsOnlyForTheOlderLayout) {
    Project project;
    project.Blocks().comPort = 21;
    EXPECT_EQ(CheckVer2_4(project, false), "");
    EXPECT_EQ(CheckVer2_4(project, true), "COM21");
    EXPECT_EQ(DetermineLadderDiagramVersionWithReport(project, 515, Language::English).version, 515);
    EXPECT_TRUE(SaveAsVersion22Check(project, Language::English).has_value());
}

TEST(VersionFeatures, Version23ListsContactsMenuAndScreenFeaturesInOrder) {
    Project project;
    LadderDiagram& diagram = project.Diagram();
    diagram.Contact(1, 3) = {kRTCYA, 1, 0};
    diagram.Contact(1, 1) = {kPswd, 2, 0};
    diagram.Contact(4, 9) = {kSys, 7, 0};
    diagram.Contact(5, 9) = {kSys, 8, 0};
    EXPECT_EQ(CheckVer2_3(project, Language::English), "Pswd, RTCYA, ErrRTC");
    EXPECT_EQ(CheckVer2_4(project, false), "ErrCommMBus");

    // Menu and screen features follow the contact list as separate groups. Each group ends with
    // its location phrase and is joined by the localised separator.
    project.Blocks().menuLines[2][31].parameterKind = 11;
    project.Blocks().menuLines[0][0].parameterKind = 9;
    project.Blocks().runTimeScreens[0][3].parameterKind = 20;
    const std::string and_ = MessageString(MessageId::AndSeparator, Language::English);
    EXPECT_EQ(CheckVer2_3(project, Language::English),
              "Pswd, RTCYA, ErrRTC" + and_ + "PTC Offset, Special Password" +
                  MessageString(MessageId::InMenuDesigner, Language::English) + and_ + "Date; DD/MM/YYYY" +
                  MessageString(MessageId::InRuntimeScreens, Language::English));
    // In Turkish the contact names stay the same, while the menu and screen feature names and the
    // joining phrases are translated.
    EXPECT_EQ(CheckVer2_3(project, Language::Turkish),
              "Pswd, RTCYA, ErrRTC" + std::string(MessageString(MessageId::AndSeparator, Language::Turkish)) +
                  "PTC Offset, Özel Şifre" + MessageString(MessageId::InMenuDesigner, Language::Turkish) +
                  MessageString(MessageId::AndSeparator, Language::Turkish) + "Tarih; GG/AA/YYYY" +
                  MessageString(MessageId::InRuntimeScreens, Language::Turkish));
}

// The separator appears only when a group precedes it. With the Pswd contact cleared by {}, the
// screen feature starts the text with no leading separator.
TEST(VersionFeatures, ScreenFeatureAloneNeedsNoJoiner) {
    Project project;
    project.Diagram().Contact(1, 1) = {kPswd, 1, 0};
    project.Blocks().runTimeScreens[5][0].parameterKind = 20;
    EXPECT_EQ(CheckVer2_3(project, Language::English),
              "Pswd" + std::string(MessageString(MessageId::AndSeparator, Language::English)) +
                  "Date; DD/MM/YYYY" + MessageString(MessageId::InRuntimeScreens, Language::English));
    project.Diagram().Contact(1, 1) = {};
    EXPECT_EQ(
        CheckVer2_3(project, Language::English),
        "Date; DD/MM/YYYY" + std::string(MessageString(MessageId::InRuntimeScreens, Language::English)));
}

}  // namespace
}  // namespace kt7
