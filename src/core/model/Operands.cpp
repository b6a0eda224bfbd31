#include "model/Operands.h"

#include <array>

namespace kt7 {

namespace {

constexpr std::array<KindInfo, 21> kContactKinds = {{
    {kDIn, "DIn__", "DIn", 28, "DIn - Discrete Input", "DIn - Sayısal Giriş"},
    {kDInFlt, "DInF_", "DInFlt", 28, "DInFlt - Filtered Discrete Input", "DInFlt - Filtreli Sayısal Giriş"},
    {kDQ, "DQ___", "DQ", 20, "DQ  - Discrete Output", "DQ  - Sayısal Çıkış"},
    {kAux, "Aux__", "Aux", 48, "Aux - Auxiliary Coil", "Aux - Yardımcı Röle"},
    {kTmr, "Tmr__", "Tmr", 32, "Tmr - Timer", "Tmr - Zaman Rölesi"},
    {kCnt, "Cnt__", "Cnt", 32, "Cnt - Counter", "Cnt - Sayıcı"},
    {kCntCmp, "CntC_", "CntCmp", 32, "CntCmp - Counter Comparator", "CntCmp - Sayıcı Karşılaştırıcısı"},
    {kFstCnt, "FCnt_", "FstCnt", 2, "FstCnt - Fast Counter", "FstCnt - Hızlı Sayıcı"},
    {kSmA, "SmAQ_", "SmAQ", 16, "SmAQ - State Machine A", "SmAQ - Durum Makinesi A"},
    {kSmB, "SmBQ_", "SmBQ", 16, "SmBQ - State Machine B", "SmBQ - Durum Makinesi B"},
    {kKey, "Key__", "Key", 3, "Key - Front Panel F Key", "Key - Ön Panel F Tuşu"},
    {kKeyFlt, "KeyF_", "KeyFlt", 3, "KeyFlt - Filtered Front Panel F Key", "KeyFlt - Filtreli Ön Panel F Tuşu"},
    {kAnCmp, "AnC__", "AnCmp", 16, "AnCmp - Analog Comparator", "AnCmp - Analog Karşılaştırıcı"},
    {kPswd, "Pswd_", "Pswd", 4, "Pswd - Special Password Flags", "Pswd - Özel Şifre Kontakları"},
    {kCfgFlg, "CfgF_", "CfgFlg", 4, "CfgFlg - Configuration Flags", "CfgFlg - Konfigürasyon Kontakları"},
    {kRTCWA, "RTCWA", "RTCWA", 8, "RTCWA - Weekly Alarms", "RTCWA - Haftalık Alarmlar"},
    {kRTCYA, "RTCYA", "RTCYA", 8, "RTCYA - Yearly Alarms", "RTCYA - Yıllık Alarmlar"},
    {kNetIn, "NetIn", "NetIn", 48, "NetIn - MODBUS Network Input", "NetIn - MODBUS Ağ Kontağı"},
    {kSys, "Sys__", "Sys", 8, "Sys - System Flags", "Sys - Sistem Kontakları"},
    {kInverter, "", "", 0, "Inverter", "Değil - İnvertör"},
    {kLink, "", "", 0, "Link", "Bağlantı"},
}};

constexpr std::array<KindInfo, 8> kCoilKinds = {{
    {kDQ, "DQ___", "DQ", 20, "DQ  - Discrete Output", "DQ  - Sayısal Çıkış"},
    {kAux, "Aux__", "Aux", 48, "Aux - Auxiliary Relay", "Aux - Yardımcı Röle"},
    {kTmr, "Tmr__", "Tmr", 32, "Tmr - Timer", "Tmr - Zaman Rölesi"},
    {kCnt, "Cnt__", "Cnt", 32, "Cnt - Counter", "Cnt - Sayıcı"},
    {kSmA, "SmAIn", "SmAIn", 20, "SmAIn - State Machine A", "SmAIn - Durum Makinesi A"},
    {kSmB, "SmBIn", "SmBIn", 20, "SmBIn - State Machine B", "SmBIn - Durum Makinesi B"},
    {kScr, "RTS__", "Scr", 32, "Scr - Run Time Screen", "Scr - Güncel Ekran"},
    {kTmrTick, "TmTc_", "TmrTick", 2, "TmrTick - Timer Tick", "TmrTick - Zaman Rölesi Tiki"},
}};

constexpr std::array<const char*, kSystemFlagCount> kSystemFlagNames = {
    "PowerONRst", "ErrRetention", "ErrPTC1", "ErrPTC2", "ErrCommAny", "ErrCommG1", "ErrRTC", "ErrCommMBus"};

template <size_t N>
const KindInfo* Find(const std::array<KindInfo, N>& kinds, int32_t kind) {
    for (const KindInfo& info : kinds)
        if (info.kind == kind) return &info;
    return nullptr;
}

template <size_t N>
ElementKind FromCode(const std::array<KindInfo, N>& kinds, std::string_view code) {
    for (const KindInfo& info : kinds)
        if (!code.empty() && code == info.kindCode) return info.kind;
    return kEmpty;
}

struct CoilTypeCaptions {
    const char* english;
    const char* turkish;
};

constexpr CoilTypeCaptions kBitCoilTypes[6] = {
    {"Coil Type", "Bobin, seviye"}, {"Toggle, pulse", "Evirme, tetik"}, {"SET, latch", "SET, seviye"},
    {"RESET, latch", "RESET, seviye"}, {"SET, pulse", "SET, tetik"},     {"RESET, pulse", "RESET, tetik"},
};
constexpr CoilTypeCaptions kScreenCoilTypes[6] = {
    {"Coil Type", "Bobin, seviye"}, {"Timed - with Ris.Edge", "Süre Ayarlı-Yük.Ken.ile"},
    {"SET, latch", "SET, seviye"},  {"RESET, latch", "RESET, seviye"},
    {"SET, pulse", "SET, tetik"},   {"RESET, pulse", "RESET, tetik"},
};
constexpr CoilTypeCaptions kTimerCoilTypes[3] = {
    {"START", "Başlat - START"}, {"RESET", "Sıfırla - RESET"}, {"GATE", "Dondur - GATE"}};
constexpr CoilTypeCaptions kCounterCoilTypes[3] = {
    {"Count IN", "Sayma Girişi"}, {"Reset IN", "RESET Girişi"}, {"Direction IN", "Yön Girişi"}};

}  // namespace

std::span<const KindInfo> ContactKinds() { return kContactKinds; }
std::span<const KindInfo> CoilKinds() { return kCoilKinds; }

const KindInfo* ContactKindInfo(int32_t kind) { return Find(kContactKinds, kind); }
const KindInfo* CoilKindInfo(int32_t kind) { return Find(kCoilKinds, kind); }

ElementKind ContactKindFromCode(std::string_view kindCode) { return FromCode(kContactKinds, kindCode); }
ElementKind CoilKindFromCode(std::string_view kindCode) { return FromCode(kCoilKinds, kindCode); }

bool IsValidContactOperand(int32_t kind, int32_t number) {
    const KindInfo* info = ContactKindInfo(kind);
    if (info == nullptr) return false;
    if (info->count == 0) return true;  // Link and Inverter carry no number
    return number >= 1 && number <= info->count;
}

bool IsValidCoilOperand(int32_t kind, int32_t number) {
    const KindInfo* info = CoilKindInfo(kind);
    return info != nullptr && number >= 1 && number <= info->count;
}

const char* SystemFlagName(int32_t number) {
    return number >= 1 && number <= kSystemFlagCount ? kSystemFlagNames[number - 1] : nullptr;
}

std::string StateMachineInputName(char machine, int32_t number) {
    const std::string prefix = std::string("Sm") + machine;
    switch (number) {
        case 1: return prefix + "Rst";
        case 2: return prefix + "Jmp";
        case 3: return prefix + "Int";
        case 4: return prefix + "En";
        default: return prefix + "In" + std::to_string(number - 4);
    }
}

std::string ContactShortName(int32_t kind, int32_t number) {
    if (kind == kEmpty || kind == kLink || kind == kInverter) return {};
    if (kind == kSys) {
        if (const char* name = SystemFlagName(number)) return name;
        return "Sys" + std::to_string(number);
    }
    const KindInfo* info = ContactKindInfo(kind);
    if (info == nullptr) return "?" + std::to_string(kind) + ":" + std::to_string(number);
    return info->shortName + std::to_string(number);
}

std::string CoilShortName(int32_t kind, int32_t number) {
    if (kind == kEmpty) return {};
    if (kind == kSmA || kind == kSmB) {
        if (number >= 1 && number <= 20) return StateMachineInputName(kind == kSmA ? 'A' : 'B', number);
    }
    const KindInfo* info = CoilKindInfo(kind);
    if (info == nullptr) return "?" + std::to_string(kind) + ":" + std::to_string(number);
    return info->shortName + std::to_string(number);
}

const char* ContactVariantCaption(int32_t variant, Language language) {
    switch (variant) {
        case kNormallyOpen: return Pick(language, "Normally Open", "Normalde Açık");
        case kNormallyClosed: return Pick(language, "Normally Closed", "Normalde Kapalı");
        case kRisingEdge: return Pick(language, "Rising Edge", "Yükselen Kenar");
        case kFallingEdge: return Pick(language, "Falling Edge", "Düşen Kenar");
        default: return "";
    }
}

int CoilTypeCount(int32_t kind) {
    switch (kind) {
        case kDQ:
        case kAux:
        case kScr: return 6;
        case kTmr:
        case kCnt: return 3;
        default: return 1;
    }
}

const char* CoilTypeCaption(int32_t kind, int32_t type, Language language) {
    if (type < 0 || type >= CoilTypeCount(kind)) return nullptr;
    const CoilTypeCaptions* captions = nullptr;
    switch (kind) {
        case kDQ:
        case kAux: captions = kBitCoilTypes; break;
        case kScr: captions = kScreenCoilTypes; break;
        case kTmr: captions = kTimerCoilTypes; break;
        case kCnt: captions = kCounterCoilTypes; break;
        default: return nullptr;
    }
    return Pick(language, captions[type].english, captions[type].turkish);
}

}  // namespace kt7
