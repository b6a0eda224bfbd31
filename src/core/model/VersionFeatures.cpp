/*
 * Scans a project for features of the later generations and returns their names as text lists,
 * where an empty string means none in use. CheckVer2_3 looks for four contact kinds, system
 * contact 7, menu designer parameter kinds 8–11 and run-time screen kinds 19 and 20. CheckVer2_4
 * looks for NetIn contacts, system contact 8 and, on request, the ports COM20 and COM21. The last
 * two functions turn these lists into a required firmware version and a refusal message for saving
 * in the 2.2 layout.
 */
#include "model/VersionFeatures.h"

#include <vector>

#include "model/Operands.h"

namespace kt7 {

namespace {

// The separator goes before every item once the text is non-empty: {"A", "B", "C"} gives "A, B,
// C".
std::string Join(const std::vector<std::string>& items, const char* separator = ", ") {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : separator) + item;
    return text;
}

// Columns and lines are 1-based here. A number of 0 matches a cell of that kind with any number;
// the scan stops at the first match.
bool UsesContact(const LadderDiagram& diagram, int32_t kind, int32_t number = 0) {
    for (int column = 1; column <= kContactColumns; ++column)
        for (int line = 1; line <= kLineCount; ++line) {
            const ContactCell& cell = diagram.Contact(column, line);
            if (cell.kind == kind && (number == 0 || cell.number == number)) return true;
        }
    return false;
}

bool UsesMenuKind(const ProjectBlocks& blocks, int32_t kind) {
    for (const auto& level : blocks.menuLines)
        for (const MenuLine& line : level)
            if (line.parameterKind == kind) return true;
    return false;
}

bool UsesScreenKind(const ProjectBlocks& blocks, int32_t kind) {
    for (const auto& screen : blocks.runTimeScreens)
        for (const RunTimeSubScreen& row : screen)
            if (row.parameterKind == kind) return true;
    return false;
}

// Appends a group ("A, B" + suffix) to the list, joined by ", and " when the list is not empty.
void AppendGroup(std::string& list, const std::vector<std::string>& group, MessageId suffix,
                 Language language) {
    // For example, list "Pswd" and menu {"CfgFlg"} give "Pswd", the AndSeparator text, "CfgFlg"
    // and the InMenuDesigner text.
    if (group.empty()) return;
    if (!list.empty()) list += MessageString(MessageId::AndSeparator, language);
    list += Join(group) + MessageString(suffix, language);
}

}  // namespace

std::string CheckVer2_3(const Project& project, Language language) {
    const ProjectBlocks& blocks = project.Blocks();
    std::vector<std::string> contacts;
    for (auto [kind, name] :
         {std::pair{kPswd, "Pswd"}, {kCfgFlg, "CfgFlg"}, {kRTCWA, "RTCWA"}, {kRTCYA, "RTCYA"}})
        if (UsesContact(blocks.diagram, kind)) contacts.push_back(name);
    // Only system contact number 7 counts as a 2.3 feature, reported as ErrRTC.
    if (UsesContact(blocks.diagram, kSys, 7)) contacts.push_back("ErrRTC");

    // Pairs a menu or screen parameter kind with its name in both languages; some names are the
    // same in both.
    struct Feature {
        int32_t kind;
        BilingualText name;
    };
    std::vector<std::string> menu;
    for (const Feature& f :
         {Feature{8, {"CfgFlg", "CfgFlg"}}, Feature{9, {"PTC Offset", "PTC Offset"}},
          Feature{10, {"AnIn Offset", "AnIn Offset"}}, Feature{11, {"Special Password", "Özel Şifre"}}})
        if (UsesMenuKind(blocks, f.kind)) menu.push_back(f.name.In(language));
    std::vector<std::string> screens;
    for (const Feature& f : {Feature{19, {"Time; HR:MM:SC", "Saat; SA:DA:SN"}},
                             Feature{20, {"Date; DD/MM/YYYY", "Tarih; GG/AA/YYYY"}}})
        if (UsesScreenKind(blocks, f.kind)) screens.push_back(f.name.In(language));

    // Plain contact names come first, then the menu group and the screen group, each ending in its
    // own suffix.
    std::string list = Join(contacts);
    AppendGroup(list, menu, MessageId::InMenuDesigner, language);
    AppendGroup(list, screens, MessageId::InRuntimeScreens, language);
    return list;
}

std::string CheckVer2_4(const Project& project, bool includePort) {
    const ProjectBlocks& blocks = project.Blocks();
    std::vector<std::string> features;
    if (UsesContact(blocks.diagram, kNetIn)) features.push_back("NetIn");
    if (UsesContact(blocks.diagram, kSys, 8)) features.push_back("ErrCommMBus");
    // Ports count only with includePort. The diagram version check passes false, so the port
    // setting alone never raises it.
    if (includePort && (blocks.comPort == 20 || blocks.comPort == 21))
        features.push_back("COM" + std::to_string(blocks.comPort));
    return Join(features);
}

RequiredVersion DetermineLadderDiagramVersionWithReport(const Project& project, int32_t deviceVersion,
                                                        Language) {
    // Only 2.4 features decide. With NetIn in use the result is kVersion24, and the text is
    // "NetIn" only when deviceVersion is below kVersion24.
    const std::string features = CheckVer2_4(project, false);
    if (features.empty()) return {kVersion23, {}};
    return {kVersion24, deviceVersion < kVersion24 ? features : std::string()};
}

std::optional<MessageText> SaveAsVersion22Check(const Project& project, Language language) {
    const std::string v23 = CheckVer2_3(project, language);
    const std::string v24 = CheckVer2_4(project, true);
    // The two lists are joined with a plain ", " whenever both are non-empty.
    const std::string list = v23.empty() ? v24 : (v24.empty() ? v23 : v23 + ", " + v24);
    if (list.empty()) return std::nullopt;
    return MessageText::Of(MessageId::CanNotSaveAsVer22).Add(list).Add(".");
}

}  // namespace kt7
