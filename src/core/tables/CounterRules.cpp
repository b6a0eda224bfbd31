/*
 * Rules for editing a counter's count direction, retentive flag, preset and preset limits, and for
 * choosing the captions and red marking the grid shows for them. Each setter writes into the
 * record, or through the references held in PresetLimits, and returns a TableEdit: Stored, Refused
 * with a range message, or Adjusted when a new limit forced the preset to move. SetCounterValue is
 * the only setter that checks input.
 */
#include "tables/CounterRules.h"

namespace kt7 {

namespace {

// Picks the range message for the value being typed. SetCounterValue builds it before reading the
// entry, so an unreadable entry and an out-of-range value get the same message.
constexpr MessageId RangeMessage(CounterValue which) {
    return which == CounterValue::Preset   ? MessageId::ValidRangeMinSetToMaxSet
           : which == CounterValue::MinSet ? MessageId::ValidRange0ToMaxSet
                                           : MessageId::ValidRangeMinSetTo65535;
}

}  // namespace

const char* CountDirectionText(const CounterParams& counter, Language language) {
    return kCountDirectionItems[counter.countDirection == kCountDown ? 1 : 0].In(language);
}

int32_t CounterValueOf(int32_t preset, int32_t minSet, int32_t maxSet, CounterValue which) {
    return which == CounterValue::Preset ? preset : which == CounterValue::MinSet ? minSet : maxSet;
}

int32_t CounterValueOf(const CounterParams& counter, CounterValue which) {
    return CounterValueOf(counter.preset, counter.minSet, counter.maxSet, which);
}

// MinSet is red when it differs from 0, and MaxSet when it differs from kCounterPresetMaximum. The
// preset always falls to the final branch and is never red.
bool CounterValueShownRed(int32_t minSet, int32_t maxSet, CounterValue which) {
    return which == CounterValue::MinSet   ? minSet != 0
           : which == CounterValue::MaxSet ? maxSet != kCounterPresetMaximum
                                           : false;
}

bool CounterValueShownRed(const CounterParams& counter, CounterValue which) {
    return CounterValueShownRed(counter.minSet, counter.maxSet, which);
}

TableEdit SetCountDirection(CounterParams& counter, bool down) {
    counter.countDirection = down ? kCountDown : kCountUp;
    return TableEdit::Stored();
}

TableEdit SetCounterRetentive(CounterParams& counter, bool retentive) {
    counter.retentive = retentive ? 1 : 0;
    return TableEdit::Stored();
}

// The five-digit unsigned mask admits 0 … 99999, so every range check is done here. The sign-free
// mask is also what keeps MinSet at 0 or above. A new limit may pass the preset; the preset is
// then pulled onto that limit so MinSet <= Preset <= MaxSet still holds. Example: with MinSet 0,
// Preset 50 and MaxSet 100, typing 80 for MinSet stores 80, moves Preset to 80 and returns
// Adjusted.
TableEdit SetCounterValue(PresetLimits counter, CounterValue which, std::string_view typed) {
    const auto v = ReadEnteredNumber(typed, kCounterPresetMask);
    const MessageText refusal = MessageText::Of(RangeMessage(which));
    if (!v) return TableEdit::Refused(refusal);
    switch (which) {
        case CounterValue::Preset:
            if (*v < counter.minSet || *v > counter.maxSet) return TableEdit::Refused(refusal);
            counter.preset = static_cast<int32_t>(*v);
            return TableEdit::Stored();
        case CounterValue::MinSet:
            // MinSet is checked only against MaxSet. MaxSet is itself held at or below the
            // maximum, so MinSet cannot exceed it either.
            if (*v > counter.maxSet) return TableEdit::Refused(refusal);
            counter.minSet = static_cast<int32_t>(*v);
            if (counter.preset >= counter.minSet) return TableEdit::Stored();
            counter.preset = counter.minSet;
            return TableEdit::Adjusted(MessageText::Of(MessageId::MinSetAbovePreset));
        case CounterValue::MaxSet:
            if (*v < counter.minSet || *v > kCounterPresetMaximum) return TableEdit::Refused(refusal);
            counter.maxSet = static_cast<int32_t>(*v);
            if (counter.preset <= counter.maxSet) return TableEdit::Stored();
            counter.preset = counter.maxSet;
            return TableEdit::Adjusted(MessageText::Of(MessageId::MaxSetBelowPreset));
    }
    // Reached only when `which` is none of the three enumerators.
    return TableEdit::Ignored();
}

}  // namespace kt7
