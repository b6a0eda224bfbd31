/*
 * Turns diagram cells and project records into what the grid and main window draw. The
 * picture-index functions map a cell plus simulator flags to an image index, with editor mode on
 * the lowest indices. ContactLadderComment and CoilLadderComment find the operand kind's comment
 * source and let LadderComment pick the matching record table, where CommentOf and PageCommentOf
 * apply the shared show-flag and empty-text test. The title and indicator helpers are plain text
 * lookups.
 */
#include "model/DiagramDisplay.h"

#include "model/Operands.h"

namespace kt7 {

namespace {

// Numbers are 1-based: number n reads records[n - 1], and any number outside 1 … count gives
// nullopt before the array is touched.
template <typename Record>
std::optional<std::string> CommentOf(const Record* records, int count, int32_t number) {
    if (number < 1 || number > count) return std::nullopt;
    const Record& record = records[number - 1];
    if (record.showLadderComment == 0 || record.ladderComment.Empty()) return std::nullopt;
    return record.ladderComment.Get();
}

// Same test for a state-machine page, whose show flags and texts are parallel per-row arrays sized
// by Page::kRowCount.
template <typename Page>
std::optional<std::string> PageCommentOf(const Page& page, int32_t number) {
    if (number < 1 || number > Page::kRowCount) return std::nullopt;
    if (page.showLadderComment[number - 1] == 0 || page.ladderComment[number - 1].Empty())
        return std::nullopt;
    return page.ladderComment[number - 1].Get();
}

}  // namespace

std::string GridColumnHeader(int column, Language language) {
    if (column == 0) return "No";
    if (column >= 1 && column <= 10) {
        // Odd columns are contacts and even ones links, both numbered by (column + 1) / 2: column
        // 3 gives Contact2 (or Kontak2), column 4 gives Link2, which reads the same in both
        // languages.
        const int index = (column + 1) / 2;
        if (column % 2 == 1) return BilingualText{"Contact", "Kontak"}.In(language) + std::to_string(index);
        return "Link" + std::to_string(index);
    }
    if (column == 11) return BilingualText{"Coil", "Çıkış"}.In(language);
    if (column == 12) return BilingualText{"Comment", "Notlar"}.In(language);
    // Columns outside 0 … 12 get an empty header.
    return {};
}

int ContactPictureIndex(const ContactCell& cell, bool simulation, bool powerIn, bool operandOn,
                        bool powerOut) {
    if (!simulation) return 0;
    if (cell.kind == kEmpty) return 1;
    if (cell.kind == kLink || cell.kind == kInverter) return powerIn ? 2 : 1;
    // The three flags are added onto 1 as weights 4, 2 and 1, giving 1 … 8: power in, operand off,
    // power out gives 1 + 4 + 0 + 1 = 6. Empty cells and unpowered links or inverters share index
    // 1 with a contact that has all three flags false.
    return 1 + (powerIn ? 4 : 0) + (operandOn ? 2 : 0) + (powerOut ? 1 : 0);
}

int CoilPictureIndex(const CoilCell& cell, bool simulation, bool energised) {
    if (!simulation) return cell.kind != kEmpty ? 1 : 0;
    if (cell.kind == kEmpty) return 4;
    return energised ? 3 : 2;
}

int LinkPictureIndex(int32_t shape, bool simulation, bool powered) {
    if (shape < 0 || shape >= kLinkShapeCount) return -1;
    if (!simulation) return shape;
    // Each simulation state shifts the shape by a block of 12 pictures: shape 3 becomes 15 without
    // power and 27 with it.
    return shape + (powered ? 24 : 12);
}

CoilIconChoice CoilIconFor(const CoilCell& cell) {
    const OperandKind& kind = OperandKindOf(cell.kind);
    // Kinds that are not coils get the default choice (no icon, index 0); a kind with a fixed
    // iconIndex ignores the cell's coil type, otherwise the coil type picks the picture.
    if (!kind.coil) return {};
    return {kind.icon, kind.iconIndex >= 0 ? kind.iconIndex : cell.coilType};
}

namespace {

std::optional<std::string> LadderComment(const ProjectBlocks& blocks, CommentSource source, int32_t number) {
    switch (source) {
        case CommentSource::DiscreteInputs:
            return CommentOf(blocks.discreteInputs, kDiscreteInputCount, number);
        case CommentSource::DiscreteOutputs:
            return CommentOf(blocks.discreteOutputs, kDiscreteOutputCount, number);
        case CommentSource::AuxiliaryRelays:
            return CommentOf(blocks.auxiliaryRelays, kAuxiliaryCount, number);
        case CommentSource::Timers:
            return CommentOf(blocks.timers, kTimerCount, number);
        case CommentSource::Counters:
            return CommentOf(blocks.counters, kCounterCount, number);
        case CommentSource::CounterComparators:
            return CommentOf(blocks.counterComparators, kCounterComparatorCount, number);
        case CommentSource::FastCounters:
            return CommentOf(blocks.fastCounters, kFastCounterCount, number);
        case CommentSource::MachineAOutputs:
            return PageCommentOf(blocks.stateMachines.pages[0].outputs, number);
        case CommentSource::MachineBOutputs:
            return PageCommentOf(blocks.stateMachines.pages[1].outputs, number);
        case CommentSource::MachineAInputs:
            return PageCommentOf(blocks.stateMachines.pages[0].inputs, number);
        case CommentSource::MachineBInputs:
            return PageCommentOf(blocks.stateMachines.pages[1].inputs, number);
        case CommentSource::Keys:
            return CommentOf(blocks.keys, kKeyCount, number);
        case CommentSource::AnalogComparators:
            return CommentOf(blocks.analogComparators, kAnalogComparatorCount, number);
        case CommentSource::PasswordFlags:
            return CommentOf(blocks.passwordFlags, kPasswordFlagCount, number);
        case CommentSource::ConfigurationFlags:
            return CommentOf(blocks.configurationFlags, kConfigurationFlagCount, number);
        case CommentSource::WeeklyAlarms:
            // Alarm tables are two-dimensional; the comment lives in the first entry of alarm n's
            // row, passed as a one-record table read at number 1.
            if (number < 1 || number > kAlarmCount) return std::nullopt;
            return CommentOf(&blocks.weeklyAlarms[number - 1][0], 1, 1);
        case CommentSource::YearlyAlarms:
            if (number < 1 || number > kAlarmCount) return std::nullopt;
            return CommentOf(&blocks.yearlyAlarms[number - 1][0], 1, 1);
        case CommentSource::NetInputs:
            return CommentOf(blocks.netInputs, kNetInputCount, number);
        case CommentSource::SystemFlags:
            return CommentOf(blocks.systemFlags, kSystemFlagRecordCount, number);
        case CommentSource::RunTimeScreens:
            // Scr n is screen n (screen 0 is the welcome screen); its first sub-screen holds the comment.
            if (number < 1 || number >= kRunTimeScreenCount) return std::nullopt;
            return CommentOf(&blocks.runTimeScreens[number][0], 1, 1);
        case CommentSource::TimerTicks:
            return CommentOf(blocks.timerTicks, kTimerTickCount, number);
        case CommentSource::None:
            break;
    }
    // None breaks out to here and yields nullopt.
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ContactLadderComment(const ProjectBlocks& blocks, int32_t kind, int32_t number) {
    const KindInfo* info = ContactKindInfo(kind);
    // A kind with no contact info gives nullopt without touching any table.
    return info != nullptr ? LadderComment(blocks, info->comment, number) : std::nullopt;
}

std::optional<std::string> CoilLadderComment(const ProjectBlocks& blocks, int32_t kind, int32_t number) {
    const KindInfo* info = CoilKindInfo(kind);
    return info != nullptr ? LadderComment(blocks, info->comment, number) : std::nullopt;
}

const char* EditionTitle(int edition) {
    switch (edition) {
        // Any edition other than 2 or 3 falls to the default title.
        case 2:
            return "PELAR® Ladder Editor V2.4 Rev.A";
        case 3:
            return "TOLVI® Ladder Editor V2.4 Rev.A";
        default:
            return "ZEVO® Ladder Editor V2.4 Rev.A";
    }
}

std::string MainFormCaption(int edition, const std::string& fileName) {
    std::string title = EditionTitle(edition);
    if (fileName.empty()) return title;
    // Both separators count, so a path of either platform shows its bare file name.
    const size_t slash = fileName.find_last_of("\\/");
    // For "projects/pump.lad" the caption is the edition title followed by " - pump.lad"; a name
    // with no separator is used whole.
    return title + " - " + (slash == std::string::npos ? fileName : fileName.substr(slash + 1));
}

const char* WarningIndicatorWord(int index, Language language) {
    static constexpr BilingualText kWords[] = {
        {"Press", "Uyarıları"}, {"to", "görmek"}, {"view", "için"}, {"Warnings!", "tıklayın!"}};
    // Indices outside 1 … 4 fall back to the first word, so index 5 shows "Press" instead of
    // reading past the table.
    if (index < 1 || index > 4) index = 1;
    return kWords[index - 1].In(language);
}

}  // namespace kt7
