/*
 * Pairs each element kind with its contact role and its coil role in one table indexed by
 * ElementKind, and answers operand questions from that table. Each role's KindInfo carries its
 * picker code, operand count, and the parameter table and comment source it opens. The contact and
 * coil picker lists are copied from the table at compile time, in picker order. Every lookup by
 * kind goes through OperandKindOf, which turns an out-of-range kind into a row without roles.
 */
#include "model/OperandKinds.h"

#include <array>

#include "model/Operands.h"
#include "model/ProjectBlocks.h"

namespace kt7 {

namespace {

using PT = ParameterTable;
using CS = CommentSource;
using PG = PanelGroup;
using TA = TableArgument;

// A kind in one cell position: kind, picker code, short name, count, picker caption, items per
// picker column, parameter table, its argument, comment source, panel group.
// clang-format off
constexpr KindInfo kDInContact    {kDIn,    "DIn__", "DIn",    kDiscreteInputCount,     {"DIn - Discrete Input", "DIn - Sayısal Giriş"},                        14, PT::DiscreteInputs,     TA::None, CS::DiscreteInputs,     PG::DiscreteInputs};
// DInFlt shares the table, comment source and panel group of DIn, so both kinds show and edit the
// same input notes.
constexpr KindInfo kDInFltContact {kDInFlt, "DInF_", "DInFlt", kDiscreteInputCount,     {"DInFlt - Filtered Discrete Input", "DInFlt - Filtreli Sayısal Giriş"}, 14, PT::DiscreteInputs, TA::None, CS::DiscreteInputs,     PG::DiscreteInputs};
// This one entry is both the contact role and the coil role of DQ, as kTmrRole and kCntRole are
// for their kinds, so editing it changes both pickers.
constexpr KindInfo kDQRole        {kDQ,     "DQ___", "DQ",     kDiscreteOutputCount,    {"DQ  - Discrete Output", "DQ  - Sayısal Çıkış"},                       10, PT::DiscreteOutputs,    TA::None, CS::DiscreteOutputs,    PG::DiscreteOutputs};
// Aux has separate contact and coil entries that differ only in the English caption, so any change
// to the operand data has to be made in both.
constexpr KindInfo kAuxContact    {kAux,    "Aux__", "Aux",    kAuxiliaryCount,         {"Aux - Auxiliary Coil", "Aux - Yardımcı Röle"},                        16, PT::AuxiliaryRelays,    TA::None, CS::AuxiliaryRelays,    PG::Auxiliaries};
constexpr KindInfo kAuxCoil       {kAux,    "Aux__", "Aux",    kAuxiliaryCount,         {"Aux - Auxiliary Relay", "Aux - Yardımcı Röle"},                       16, PT::AuxiliaryRelays,    TA::None, CS::AuxiliaryRelays,    PG::Auxiliaries};
constexpr KindInfo kTmrRole       {kTmr,    "Tmr__", "Tmr",    kTimerCount,             {"Tmr - Timer", "Tmr - Zaman Rölesi"},                                  16, PT::Timers,             TA::None, CS::Timers,             PG::Timers};
constexpr KindInfo kCntRole       {kCnt,    "Cnt__", "Cnt",    kCounterCount,           {"Cnt - Counter", "Cnt - Sayıcı"},                                      16, PT::Counters,           TA::None, CS::Counters,           PG::Counters};
constexpr KindInfo kCntCmpContact {kCntCmp, "CntC_", "CntCmp", kCounterComparatorCount, {"CntCmp - Counter Comparator", "CntCmp - Sayıcı Karşılaştırıcısı"},     16, PT::CounterComparators, TA::None, CS::CounterComparators, PG::CounterComparators};
constexpr KindInfo kFstCntContact {kFstCnt, "FCnt_", "FstCnt", kFastCounterCount,       {"FstCnt - Fast Counter", "FstCnt - Hızlı Sayıcı"},                      0, PT::FastCounters,       TA::None, CS::FastCounters,       std::nullopt};
// Machine contacts and machine coils use different codes, count constants and comment sources but
// pass the same machine argument, so both open the state machine table at their machine.
constexpr KindInfo kSmAContact    {kSmA,    "SmAQ_", "SmAQ",   kSmOutputCount,          {"SmAQ - State Machine A", "SmAQ - Durum Makinesi A"},                   8, PT::StateMachines,      TA::MachineA, CS::MachineAOutputs, PG::MachineA};
constexpr KindInfo kSmBContact    {kSmB,    "SmBQ_", "SmBQ",   kSmOutputCount,          {"SmBQ - State Machine B", "SmBQ - Durum Makinesi B"},                   8, PT::StateMachines,      TA::MachineB, CS::MachineBOutputs, PG::MachineB};
constexpr KindInfo kSmACoil       {kSmA,    "SmAIn", "SmAIn",  kSmInputRowCount,        {"SmAIn - State Machine A", "SmAIn - Durum Makinesi A"},                10, PT::StateMachines,      TA::MachineA, CS::MachineAInputs,  PG::MachineA};
constexpr KindInfo kSmBCoil       {kSmB,    "SmBIn", "SmBIn",  kSmInputRowCount,        {"SmBIn - State Machine B", "SmBIn - Durum Makinesi B"},                10, PT::StateMachines,      TA::MachineB, CS::MachineBInputs,  PG::MachineB};
constexpr KindInfo kKeyContact    {kKey,    "Key__", "Key",    kKeyCount,               {"Key - Front Panel F Key", "Key - Ön Panel F Tuşu"},                    0, PT::Keys,               TA::None, CS::Keys,               PG::Keys};
constexpr KindInfo kKeyFltContact {kKeyFlt, "KeyF_", "KeyFlt", kKeyCount,               {"KeyFlt - Filtered Front Panel F Key", "KeyFlt - Filtreli Ön Panel F Tuşu"}, 0, PT::Keys,         TA::None, CS::Keys,               PG::Keys};
constexpr KindInfo kAnCmpContact  {kAnCmp,  "AnC__", "AnCmp",  kAnalogComparatorCount,  {"AnCmp - Analog Comparator", "AnCmp - Analog Karşılaştırıcı"},        16, PT::AnalogComparators,  TA::None, CS::AnalogComparators,  PG::AnalogComparators};
constexpr KindInfo kPswdContact   {kPswd,   "Pswd_", "Pswd",   kPasswordFlagCount,      {"Pswd - Special Password Flags", "Pswd - Özel Şifre Kontakları"},        0, PT::PasswordFlags,      TA::None, CS::PasswordFlags,      PG::Passwords};
constexpr KindInfo kCfgFlgContact {kCfgFlg, "CfgF_", "CfgFlg", kConfigurationFlagCount, {"CfgFlg - Configuration Flags", "CfgFlg - Konfigürasyon Kontakları"},   0, PT::ConfigurationFlags, TA::None, CS::ConfigurationFlags, std::nullopt};
constexpr KindInfo kRTCWAContact  {kRTCWA,  "RTCWA", "RTCWA",  kAlarmCount,             {"RTCWA - Weekly Alarms", "RTCWA - Haftalık Alarmlar"},                  0, PT::WeeklyAlarms,       TA::None, CS::WeeklyAlarms,       PG::Clock};
constexpr KindInfo kRTCYAContact  {kRTCYA,  "RTCYA", "RTCYA",  kAlarmCount,             {"RTCYA - Yearly Alarms", "RTCYA - Yıllık Alarmlar"},                    0, PT::YearlyAlarms,       TA::None, CS::YearlyAlarms,       PG::Clock};
constexpr KindInfo kNetInContact  {kNetIn,  "NetIn", "NetIn",  kNetInputCount,          {"NetIn - MODBUS Network Input", "NetIn - MODBUS Ağ Kontağı"},          16, PT::Modbus,             TA::None, CS::NetInputs,          PG::NetIns};
constexpr KindInfo kSysContact    {kSys,    "Sys__", "Sys",    kSystemFlagCount,       {"Sys - System Flags", "Sys - Sistem Kontakları"},                       0, PT::SystemSettings,     TA::None, CS::SystemFlags,        std::nullopt};
// Inverter and Link have empty codes and count 0: FromCode never matches them, and
// IsValidContactOperand accepts any number for them.
constexpr KindInfo kInverterContact {kInverter, "", "",        0,                       {"Inverter", "Değil - İnvertör"},                                        0, PT::None,               TA::None, CS::None,               std::nullopt};
constexpr KindInfo kLinkContact   {kLink,   "",      "",       0,                       {"Link", "Bağlantı"},                                                    0, PT::None,               TA::None, CS::None,               std::nullopt};
// The only role whose table argument is its element number, so the chosen screen number reaches
// the RunTimeScreens table.
constexpr KindInfo kScrCoil       {kScr,    "RTS__", "Scr",    kRunTimeScreenCount - 1, {"Scr - Run Time Screen", "Scr - Güncel Ekran"},                        16, PT::RunTimeScreens,     TA::ElementNumber, CS::RunTimeScreens, std::nullopt};
constexpr KindInfo kTmrTickCoil   {kTmrTick, "TmTc_", "TmrTick", kTimerTickCount,       {"TmrTick - Timer Tick", "TmrTick - Zaman Rölesi Tiki"},                  0, PT::TimerTicks,         TA::None, CS::TimerTicks,         std::nullopt};

// Indexed by ElementKind: contact role, coil role, edges refused, coil types, coil icon and index.
constexpr std::array<OperandKind, kElementKindCount> kOperandKinds = {{
    /* kEmpty    */ {},
    /* kLink     */ {kLinkContact,     std::nullopt},
    /* kDIn      */ {kDInContact,      std::nullopt},
    /* kDQ       */ {kDQRole,          kDQRole,      false, CoilTypeSet::Output,  CoilIcon::Discrete},
    /* kAux      */ {kAuxContact,      kAuxCoil,     false, CoilTypeSet::Output,  CoilIcon::Discrete},
    /* kTmr      */ {kTmrRole,         kTmrRole,     false, CoilTypeSet::Timer,   CoilIcon::Timer},
    /* kCnt      */ {kCntRole,         kCntRole,     false, CoilTypeSet::Counter, CoilIcon::Counter},
    /* kInverter */ {kInverterContact, std::nullopt},
    /* kDInFlt   */ {kDInFltContact,   std::nullopt},
    /* kScr      */ {std::nullopt,     kScrCoil,     false, CoilTypeSet::Screen,  CoilIcon::Screen},
    /* kSmA      */ {kSmAContact,      kSmACoil,     false, CoilTypeSet::Single,  CoilIcon::StateMachine, 0},
    /* kSmB      */ {kSmBContact,      kSmBCoil,     false, CoilTypeSet::Single,  CoilIcon::StateMachine, 1},
    /* kKey      */ {kKeyContact,      std::nullopt},
    /* kKeyFlt   */ {kKeyFltContact,   std::nullopt},
    /* kCntCmp   */ {kCntCmpContact,   std::nullopt},
    /* kFstCnt   */ {kFstCntContact,   std::nullopt},
    /* kSys      */ {kSysContact,      std::nullopt},
    /* kTmrTick  */ {std::nullopt,     kTmrTickCoil, false, CoilTypeSet::Single,  CoilIcon::Screen, 1},
    /* kAnCmp    */ {kAnCmpContact,    std::nullopt},
    /* kPswd     */ {kPswdContact,     std::nullopt, true},
    /* kCfgFlg   */ {kCfgFlgContact,   std::nullopt, true},
    /* kRTCWA    */ {kRTCWAContact,    std::nullopt, true},
    /* kRTCYA    */ {kRTCYAContact,    std::nullopt, true},
    /* kNetIn    */ {kNetInContact,    std::nullopt},
}};
// clang-format on

constexpr bool RowsFollowTheNumbering() {
    // Checked by the static_assert below: each role must name the kind of its own row, so a row
    // out of ElementKind order fails the build. The empty row has no roles and passes.
    for (int kind = 0; kind < kElementKindCount; ++kind) {
        const OperandKind& row = kOperandKinds[kind];
        if (row.contact && row.contact->kind != kind) return false;
        if (row.coil && row.coil->kind != kind) return false;
    }
    return true;
}
static_assert(RowsFollowTheNumbering());

// Copies the chosen role of each listed kind. The optional is dereferenced without a check, so
// every listed kind must have that role.
template <size_t N>
constexpr std::array<KindInfo, N> RolesInOrder(const ElementKind (&order)[N],
                                               std::optional<KindInfo> OperandKind::*role) {
    std::array<KindInfo, N> roles{};
    for (size_t i = 0; i < N; ++i) roles[i] = *(kOperandKinds[order[i]].*role);
    return roles;
}

// All 21 kinds with a contact role, in picker order rather than ElementKind order; the coil list
// holds all 8 kinds with a coil role.
constexpr ElementKind kContactPickerOrder[] = {kDIn,    kDInFlt, kDQ,    kAux,   kTmr,    kCnt,      kCntCmp,
                                               kFstCnt, kSmA,    kSmB,   kKey,   kKeyFlt, kAnCmp,    kPswd,
                                               kCfgFlg, kRTCWA,  kRTCYA, kNetIn, kSys,    kInverter, kLink};
constexpr ElementKind kCoilPickerOrder[] = {kDQ, kAux, kTmr, kCnt, kSmA, kSmB, kScr, kTmrTick};
constexpr auto kContactKinds = RolesInOrder(kContactPickerOrder, &OperandKind::contact);
constexpr auto kCoilKinds = RolesInOrder(kCoilPickerOrder, &OperandKind::coil);

// The pointer lands in the static kOperandKinds table, so it stays valid for the whole run.
const KindInfo* RoleOf(const std::optional<KindInfo>& role) {
    return role ? &*role : nullptr;
}

template <size_t N>
ElementKind FromCode(const std::array<KindInfo, N>& kinds, std::string_view code) {
    // Exact, case-sensitive match on picker codes such as "DIn__", in picker order. Without the
    // empty test, an empty code would match Inverter, the first empty code, instead of giving
    // kEmpty.
    for (const KindInfo& info : kinds)
        if (!code.empty() && code == info.kindCode) return info.kind;
    return kEmpty;
}

// One row per coil type set. A count of 1 leaves the captions empty, and CoilTypeCaption answers
// null for such a set.
struct CoilTypeCaptions {
    int count;
    BilingualText captions[6];
};

// Indexed by CoilTypeSet.
constexpr CoilTypeCaptions kCoilTypeCaptions[] = {
    {1, {}},
    {6,
     {{"Coil Type", "Bobin, seviye"},
      {"Toggle, pulse", "Evirme, tetik"},
      {"SET, latch", "SET, seviye"},
      {"RESET, latch", "RESET, seviye"},
      {"SET, pulse", "SET, tetik"},
      {"RESET, pulse", "RESET, tetik"}}},
    {6,
     {{"Coil Type", "Bobin, seviye"},
      {"Timed - with Ris.Edge", "Süre Ayarlı-Yük.Ken.ile"},
      {"SET, latch", "SET, seviye"},
      {"RESET, latch", "RESET, seviye"},
      {"SET, pulse", "SET, tetik"},
      {"RESET, pulse", "RESET, tetik"}}},
    {3, {{"START", "Başlat - START"}, {"RESET", "Sıfırla - RESET"}, {"GATE", "Dondur - GATE"}}},
    {3, {{"Count IN", "Sayma Girişi"}, {"Reset IN", "RESET Girişi"}, {"Direction IN", "Yön Girişi"}}},
};

// The kind's coilTypes value indexes kCoilTypeCaptions directly, so the CoilTypeSet enumerators
// must stay in that table's row order.
const CoilTypeCaptions& CoilTypesOf(int32_t kind) {
    return kCoilTypeCaptions[static_cast<int>(OperandKindOf(kind).coilTypes)];
}

// Gives the element number for ElementNumber roles, 0 or 1 for machine A or B, and -1 where the
// table takes no argument. For example, SmB coil 5 gives 1 and Scr coil 3 gives 3.
int TableArgumentFor(const KindInfo& role, int32_t number) {
    switch (role.argument) {
        case TableArgument::ElementNumber:
            return number;
        case TableArgument::MachineA:
            return 0;
        case TableArgument::MachineB:
            return 1;
        case TableArgument::None:
            break;
    }
    return -1;
}

// A missing role or ParameterTable::None gives the default target, as for Link and Inverter
// contacts.
ParameterTableTarget TargetOf(const std::optional<KindInfo>& role, int32_t number) {
    if (!role || role->table == ParameterTable::None) return {};
    return {role->table, TableArgumentFor(*role, number)};
}

}  // namespace

// Out-of-range kinds, negative or from kElementKindCount up, get a static empty row, so role
// lookups give null instead of reading past the table.
const OperandKind& OperandKindOf(int32_t kind) {
    static constexpr OperandKind kUnknown{};
    return kind >= 0 && kind < kElementKindCount ? kOperandKinds[kind] : kUnknown;
}

std::span<const KindInfo> ContactKinds() {
    return kContactKinds;
}
std::span<const KindInfo> CoilKinds() {
    return kCoilKinds;
}

// Null for kinds without the role, e.g. CoilKindInfo(kDIn); otherwise a pointer into the static
// table.
const KindInfo* ContactKindInfo(int32_t kind) {
    return RoleOf(OperandKindOf(kind).contact);
}
const KindInfo* CoilKindInfo(int32_t kind) {
    return RoleOf(OperandKindOf(kind).coil);
}

// Each picker resolves only its own codes: "SmAIn" gives kSmA as a coil but kEmpty as a contact,
// while "DQ___" resolves in both.
ElementKind ContactKindFromCode(std::string_view kindCode) {
    return FromCode(kContactKinds, kindCode);
}
ElementKind CoilKindFromCode(std::string_view kindCode) {
    return FromCode(kCoilKinds, kindCode);
}

// Kinds without a contact role, out-of-range ones included, are refused first. Numbered kinds
// accept 1 … count, so 0 is refused.
bool IsValidContactOperand(int32_t kind, int32_t number) {
    const KindInfo* info = ContactKindInfo(kind);
    if (info == nullptr) return false;
    if (info->count == 0) return true;  // Link and Inverter carry no number
    return number >= 1 && number <= info->count;
}

// There is no count-0 exception here: a coil needs a number from 1 to count, so the screen coil
// takes 1 … kRunTimeScreenCount - 1.
bool IsValidCoilOperand(int32_t kind, int32_t number) {
    const KindInfo* info = CoilKindInfo(kind);
    return info != nullptr && number >= 1 && number <= info->count;
}

// The count comes from the kind's captions row; 1 means a single type and no caption to offer.
int CoilTypeCount(int32_t kind) {
    return CoilTypesOf(kind).count;
}

// Null when the set offers a single type, as there is nothing to choose, or when type lies outside
// 0 … count - 1. For example, a six-type set gives null for type 6.
const char* CoilTypeCaption(int32_t kind, int32_t type, Language language) {
    const CoilTypeCaptions& types = CoilTypesOf(kind);
    if (types.count == 1 || type < 0 || type >= types.count) return nullptr;
    return types.captions[type].In(language);
}

// Number 0 never shows in the result: no contact role uses ElementNumber, so only SmA and SmB
// contacts carry an argument, their machine index.
ParameterTableTarget ContactParameterTable(int32_t kind) {
    return TargetOf(OperandKindOf(kind).contact, 0);
}

// Only the screen coil passes its number on; machine coils give their machine index and the other
// coils -1.
ParameterTableTarget CoilParameterTable(int32_t kind, int32_t number) {
    return TargetOf(OperandKindOf(kind).coil, number);
}

}  // namespace kt7
