#include "model/DiagramDisplay.h"

#include "model/Operands.h"

namespace kt7 {

namespace {

template <typename Record>
std::optional<std::string> CommentOf(const Record* records, int count, int32_t number) {
    if (number < 1 || number > count) return std::nullopt;
    const Record& record = records[number - 1];
    if (record.showLadderComment == 0 || record.ladderComment.Empty()) return std::nullopt;
    return record.ladderComment.Get();
}

template <typename Page>
std::optional<std::string> PageCommentOf(const Page& page, int32_t number) {
    if (number < 1 || number > Page::kRowCount) return std::nullopt;
    if (page.showLadderComment[number - 1] == 0 || page.ladderComment[number - 1].Empty())
        return std::nullopt;
    return page.ladderComment[number - 1].Get();
}

}  // namespace

std::string GridColumnHeader(int column, Language language) {
    const bool english = language == Language::English;
    if (column == 0) return "No";
    if (column >= 1 && column <= 10) {
        const int index = (column + 1) / 2;
        if (column % 2 == 1) return (english ? "Contact" : "Kontak") + std::to_string(index);
        return "Link" + std::to_string(index);
    }
    if (column == 11) return english ? "Coil" : "Çıkış";
    if (column == 12) return english ? "Comment" : "Notlar";
    return {};
}

int ContactPictureIndex(const ContactCell& cell, bool simulation, bool powerIn, bool operandOn,
                        bool powerOut) {
    if (!simulation) return 0;
    if (cell.kind == kEmpty) return 1;
    if (cell.kind == kLink || cell.kind == kInverter) return powerIn ? 2 : 1;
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
    return shape + (powered ? 24 : 12);
}

CoilIconChoice CoilIconFor(const CoilCell& cell) {
    switch (cell.kind) {
        case kDQ:
        case kAux:
            return {CoilIcon::Discrete, cell.coilType};
        case kTmr:
            return {CoilIcon::Timer, cell.coilType};
        case kCnt:
            return {CoilIcon::Counter, cell.coilType};
        case kScr:
            return {CoilIcon::Screen, cell.coilType};
        case kSmA:
            return {CoilIcon::StateMachine, 0};
        case kSmB:
            return {CoilIcon::StateMachine, 1};
        case kTmrTick:
            return {CoilIcon::Screen, 1};
        default:
            return {};
    }
}

std::optional<std::string> ContactLadderComment(const ProjectBlocks& blocks, int32_t kind, int32_t number) {
    switch (kind) {
        case kDIn:
        case kDInFlt:
            return CommentOf(blocks.discreteInputs, kDiscreteInputCount, number);
        case kDQ:
            return CommentOf(blocks.discreteOutputs, kDiscreteOutputCount, number);
        case kAux:
            return CommentOf(blocks.auxiliaryRelays, kAuxiliaryCount, number);
        case kTmr:
            return CommentOf(blocks.timers, kTimerCount, number);
        case kCnt:
            return CommentOf(blocks.counters, kCounterCount, number);
        case kCntCmp:
            return CommentOf(blocks.counterComparators, kCounterComparatorCount, number);
        case kFstCnt:
            return CommentOf(blocks.fastCounters, kFastCounterCount, number);
        case kSmA:
            return PageCommentOf(blocks.stateMachines.pages[0].outputs, number);
        case kSmB:
            return PageCommentOf(blocks.stateMachines.pages[1].outputs, number);
        case kKey:
        case kKeyFlt:
            return CommentOf(blocks.keys, kKeyCount, number);
        case kAnCmp:
            return CommentOf(blocks.analogComparators, kAnalogComparatorCount, number);
        case kPswd:
            return CommentOf(blocks.passwordFlags, kPasswordFlagCount, number);
        case kCfgFlg:
            return CommentOf(blocks.configurationFlags, kConfigurationFlagCount, number);
        case kRTCWA:
            if (number < 1 || number > kAlarmCount) return std::nullopt;
            return CommentOf(&blocks.weeklyAlarms[number - 1][0], 1, 1);
        case kRTCYA:
            if (number < 1 || number > kAlarmCount) return std::nullopt;
            return CommentOf(&blocks.yearlyAlarms[number - 1][0], 1, 1);
        case kNetIn:
            return CommentOf(blocks.netInputs, kNetInputCount, number);
        case kSys:
            return CommentOf(blocks.systemFlags, kSystemFlagRecordCount, number);
        default:
            return std::nullopt;
    }
}

std::optional<std::string> CoilLadderComment(const ProjectBlocks& blocks, int32_t kind, int32_t number) {
    switch (kind) {
        case kDQ:
            return CommentOf(blocks.discreteOutputs, kDiscreteOutputCount, number);
        case kAux:
            return CommentOf(blocks.auxiliaryRelays, kAuxiliaryCount, number);
        case kTmr:
            return CommentOf(blocks.timers, kTimerCount, number);
        case kCnt:
            return CommentOf(blocks.counters, kCounterCount, number);
        case kSmA:
            return PageCommentOf(blocks.stateMachines.pages[0].inputs, number);
        case kSmB:
            return PageCommentOf(blocks.stateMachines.pages[1].inputs, number);
        case kScr:
            // Scr n is screen n (screen 0 is the welcome screen); its first sub-screen holds the comment.
            if (number < 1 || number >= kRunTimeScreenCount) return std::nullopt;
            return CommentOf(&blocks.runTimeScreens[number][0], 1, 1);
        case kTmrTick:
            return CommentOf(blocks.timerTicks, kTimerTickCount, number);
        default:
            return std::nullopt;
    }
}

const char* EditionTitle(int edition) {
    switch (edition) {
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
    return title + " - " + (slash == std::string::npos ? fileName : fileName.substr(slash + 1));
}

const char* WarningIndicatorWord(int index, Language language) {
    static const char* const kEnglish[] = {"Press", "to", "view", "Warnings!"};
    static const char* const kTurkish[] = {"Uyarıları", "görmek", "için", "tıklayın!"};
    if (index < 1 || index > 4) index = 1;
    return language == Language::English ? kEnglish[index - 1] : kTurkish[index - 1];
}

}  // namespace kt7
