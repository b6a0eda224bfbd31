// Where each contact kind reads its value: resolved once per cell when simulation starts, so the
// pass reads a byte instead of decoding kind and number on every evaluation.

#include <cstddef>

#include "model/Operands.h"
#include "sim/SimulationEngine.h"
#include "sim/SimulationSteps.h"

namespace kt7 {
namespace sim {

// Every byte a contact or coil can name lies before the compiled program, within 16-bit offsets.
static_assert(offsetof(SimulationImage, program) <= 0xFFFF);

namespace {

// Element numbers are 1-based: 0 and negatives are out of range, as is anything above count.
bool InRange(int32_t number, int count) {
    return number >= 1 && number <= count;
}

// Turns references to three bytes inside the image into their offsets from its start; these are
// what the compiled program stores instead of pointers.
ContactSource Bits(const SimulationImage& image, const uint8_t& value, const uint8_t& rising,
                   const uint8_t& falling) {
    return {OffsetOf(image, &value), OffsetOf(image, &rising), OffsetOf(image, &falling)};
}

ContactSource Bits(const SimulationImage& image, const BitState& bit) {
    return Bits(image, bit.value, bit.rising, bit.falling);
}

}  // namespace

// Maps a contact kind and number to the offsets of its value, rising and falling bytes. Any number
// out of range and any unknown kind gives `none`, where all three point at constantZero, so the
// contact reads 0 and never produces an edge. A Link reads constantOne and has no edges.
ContactSource ResolveContactSource(const SimulationImage& image, int32_t kind, int32_t number) {
    const uint16_t zero = OffsetOf(image, &image.constantZero);
    const ContactSource none{zero, zero, zero};
    // Used only once a case found the number in range; a file's number may be any int32, whose
    // predecessor need not exist.
    const int i = number > 0 ? number - 1 : 0;
    switch (kind) {
        case kLink:
            return {OffsetOf(image, &image.constantOne), zero, zero};
        case kDIn:
        case kDInFlt:
        case kKey:
        case kKeyFlt: {
            // Keys and discrete inputs share FilteredInputState: the plain kinds read the raw
            // bytes and the Flt kinds the filtered ones, each with its own edges.
            const bool key = kind == kKey || kind == kKeyFlt;
            if (!InRange(number, key ? kKeyCount : kDiscreteInputCount)) return none;
            const FilteredInputState& input = key ? image.keys[i] : image.discreteInputs[i];
            if (kind == kDIn || kind == kKey)
                return Bits(image, input.raw, input.rawRising, input.rawFalling);
            return Bits(image, input.filtered, input.filteredRising, input.filteredFalling);
        }
        case kDQ:
            if (!InRange(number, kDiscreteOutputCount)) return none;
            return Bits(image, image.outputs[i].value, image.outputs[i].rising, image.outputs[i].falling);
        case kAux:
            if (!InRange(number, kAuxiliaryCount)) return none;
            return Bits(image, image.auxiliaries[i].value, image.auxiliaries[i].rising,
                        image.auxiliaries[i].falling);
        case kTmr:
            if (!InRange(number, kTimerCount)) return none;
            return Bits(image, image.timers[i].output, image.timers[i].outputRising,
                        image.timers[i].outputFalling);
        case kCnt:
            if (!InRange(number, kCounterCount)) return none;
            return Bits(image, image.counters[i].output, image.counters[i].outputRising,
                        image.counters[i].outputFalling);
        case kCntCmp:
            if (!InRange(number, kCounterComparatorCount)) return none;
            return Bits(image, image.counterComparators[i]);
        case kFstCnt:
            if (!InRange(number, kFastCounterCount)) return none;
            return Bits(image, image.fastCounters[i].pulse);
        case kAnCmp:
            if (!InRange(number, kAnalogComparatorCount)) return none;
            return Bits(image, image.analogComparators[i].output, image.analogComparators[i].outputRising,
                        image.analogComparators[i].outputFalling);
        case kSmA:
        case kSmB:
            if (!InRange(number, kSmOutputCount)) return none;
            return Bits(image, image.machines[kind == kSmA ? kSmMachineA : kSmMachineB].outputs[i]);
        case kNetIn:
            if (!InRange(number, kNetInputCount)) return none;
            return Bits(image, image.netInputs[i]);
        case kSys:
            // Only PowerONRst exists in the simulator; the error flags never fire here.
            if (number != 1) return none;
            return Bits(image, image.powerOnReset);
        // Password flags, configuration flags and alarms have only a value byte; their edge
        // offsets point at constantZero, so edge contacts on them never conduct.
        case kPswd:
            if (!InRange(number, kPasswordFlagCount)) return none;
            return {OffsetOf(image, &image.passwordValues[i]), zero, zero};
        case kCfgFlg:
            if (!InRange(number, kConfigurationFlagCount)) return none;
            return {OffsetOf(image, &image.configurationFlags[i]), zero, zero};
        case kRTCWA:
            if (!InRange(number, kAlarmCount)) return none;
            return {OffsetOf(image, &image.clock.weeklyAlarms[i]), zero, zero};
        case kRTCYA:
            if (!InRange(number, kAlarmCount)) return none;
            return {OffsetOf(image, &image.clock.yearlyAlarms[i]), zero, zero};
        default:
            return none;
    }
}

// Compiles one cell into the offset it conducts from, the offset shown as its reading, an invert
// flag and a form. The result depends on the image's layout, so it belongs to the image it was
// compiled against.
CompiledContact CompileContact(const SimulationImage& image, const ContactCell& cell) {
    const ContactSource source = ResolveContactSource(image, cell.kind, cell.number);
    const uint16_t zero = OffsetOf(image, &image.constantZero);
    const uint16_t one = OffsetOf(image, &image.constantOne);
    // By default the cell reads its element and never conducts (empty cells, unknown variants).
    CompiledContact compiled{zero, source.value, 0, kFormPlain};
    switch (cell.kind) {
        case kEmpty:
            break;
        case kLink:  // conducts whatever its variant says, and reads 1
            compiled.conduct = one;
            break;
        case kInverter:  // passes the negation of its input and reads 0
            compiled.read = zero;
            compiled.form = kFormInverter;
            break;
        default:
            // Normally open and normally closed both conduct from the value byte, the closed one
            // with invert set. Edge contacts conduct from the rising or falling byte and take
            // kFormEdge, which puts them in CompileDiagram's edge list. An unknown variant keeps
            // the default.
            switch (cell.variant) {
                case kNormallyOpen:
                    compiled.conduct = source.value;
                    break;
                case kNormallyClosed:
                    compiled.conduct = source.value;
                    compiled.invert = 1;
                    break;
                case kRisingEdge:
                    compiled.conduct = source.rising;
                    compiled.form = kFormEdge;
                    break;
                case kFallingEdge:
                    compiled.conduct = source.falling;
                    compiled.form = kFormEdge;
                    break;
                default:
                    break;
            }
    }
    return compiled;
}

namespace {

// Every compiled coil starts by writing to image.scratch, so a kind not handled below writes to a
// byte no element reads. The index i relies on the caller having already checked the number with
// IsValidCoilOperand.
CompiledCoil CompileCoil(const SimulationImage& image, int line, const CoilCell& coil) {
    const uint8_t type = static_cast<uint8_t>(coil.coilType);
    const int i = coil.number - 1;
    CompiledCoil compiled{static_cast<uint16_t>(line), OffsetOf(image, &image.scratch), 0, 0, 0};
    // For outputs, auxiliaries and screens, flag points at the element's typeDriven slot for this
    // coil type. Types 3 and 5 drive resetInput and every other type drives setInput.
    auto bitCoil = [&](const CoilElementState& element) {
        compiled.flag = OffsetOf(image, &element.typeDriven[type]);
        compiled.target = OffsetOf(image, type == 3 || type == 5 ? &element.resetInput : &element.setInput);
    };
    switch (coil.kind) {
        case kDQ:
            bitCoil(image.outputs[i]);
            break;
        case kAux:
            bitCoil(image.auxiliaries[i]);
            break;
        case kScr:
            // Screen coil number n writes screens[n], not screens[n - 1].
            bitCoil(image.screens[i + 1].coil);
            break;
        // Type 0 drives the timer's start, type 1 its reset, and any other type its gate; counters
        // below are chosen the same way from countIn, resetIn and directionIn.
        case kTmr: {
            const TimerState& timer = image.timers[i];
            compiled.target = OffsetOf(image, type == 0   ? &timer.start
                                              : type == 1 ? &timer.reset
                                                          : &timer.gate);
            compiled.keep = 0xFF;
            break;
        }
        case kCnt: {
            const CounterState& counter = image.counters[i];
            compiled.target = OffsetOf(image, type == 0   ? &counter.countIn
                                              : type == 1 ? &counter.resetIn
                                                          : &counter.directionIn);
            compiled.keep = 0xFF;
            break;
        }
        case kSmA:
        case kSmB:
            compiled.target = OffsetOf(
                image, &image.machines[coil.kind == kSmA ? kSmMachineA : kSmMachineB].inputs[i].value);
            break;
        case kTmrTick:
            compiled.target = OffsetOf(image, &image.timerTicks[i].value);
            break;
        default:
            break;
    }
    return compiled;
}

}  // namespace

// Rebuilds the whole compiled diagram into the image. For each column it fills the program cells
// and lists of lines: contacts to evaluate, inverters, edge contacts, Down links and Up links.
// Then it builds the coil list in line order. Counts are reset before filling, so compiling the
// same image again does not append to old lists.
void CompileDiagram(SimulationImage& image, const LadderDiagram& diagram) {
    for (int column = 0; column < kContactColumns; ++column) {
        image.downLineCount[column] = 0;
        image.upLineCount[column] = 0;
        image.inverterLineCount[column] = 0;
        image.edgeLineCount[column] = 0;
        image.contactLineCount[column] = 0;
        for (int line = 0; line < kLineCount; ++line) {
            const ContactCell& cell = diagram.contacts[column][line];
            const CompiledContact compiled = CompileContact(image, cell);
            image.program[column][line] = compiled;
            image.linkCells[column][line] = cell.kind == kLink;
            // Link cells always read 1, empty cells and Inverters 0: only the others are evaluated
            // in a pass.
            image.contactReading[column][line] = cell.kind == kLink;
            if (cell.kind != kEmpty && cell.kind != kLink && cell.kind != kInverter)
                image.contactLines[column][image.contactLineCount[column]++] = static_cast<int16_t>(line);
            if (compiled.form == kFormInverter)
                image.inverterLines[column][image.inverterLineCount[column]++] = static_cast<int16_t>(line);
            if (compiled.form == kFormEdge)
                image.edgeLines[column][image.edgeLineCount[column]++] = static_cast<int16_t>(line);
            // The sweeps never leave the diagram: no Down from the last line, no Up from the first.
            if (line + 1 < kLineCount && LinkHas(diagram.links[column][line], kLinkDown))
                image.downLines[column][image.downLineCount[column]++] = static_cast<int16_t>(line);
        }
        for (int line = kLineCount - 1; line >= 1; --line)
            if (LinkHas(diagram.links[column][line], kLinkUp))
                image.upLines[column][image.upLineCount[column]++] = static_cast<int16_t>(line);
    }
    image.coilCount = 0;
    for (int line = 0; line < kLineCount; ++line) {
        const CoilCell& coil = diagram.coils[line];
        // Coils whose operand fails validation, or whose coil type is outside that kind's range,
        // are skipped. This keeps CompileCoil's element index and typeDriven[type] in range, and
        // it can leave coilCount below kLineCount.
        if (!IsValidCoilOperand(coil.kind, coil.number)) continue;
        if (coil.coilType < 0 || coil.coilType >= CoilTypeCount(coil.kind)) continue;
        image.coils[image.coilCount++] = CompileCoil(image, line, coil);
    }
}

}  // namespace sim

// Resolves the source afresh on each call and reads its value byte; an out-of-range operand reads
// constantZero.
uint8_t ContactValue(const SimulationImage& image, int32_t kind, int32_t number) {
    return sim::ImageBytes(image)[sim::ResolveContactSource(image, kind, number).value];
}

}  // namespace kt7
