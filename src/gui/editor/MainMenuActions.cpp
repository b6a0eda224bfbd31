#include "gui/editor/MainMenuActions.h"

#include <array>

#include "model/Project.h"

namespace kt7 {

namespace {

using M = MenuId;
using K = EntryKind;
using R = EnabledRule;
using W = WindowId;
constexpr W kNoWindow = W::Count;

constexpr const char* kCalculatorEnglish = kBrandEdition == 1
                                               ? "ZEVO KT7; 4..20mA -> 0..10V Conversion Calculator"
                                               : "4..20mA -> 0..10V Conversion Calculator";
constexpr const char* kCalculatorTurkish = kBrandEdition == 1
                                               ? "ZEVO KT7; 4..20mA -> 0..10V Çevrim Hesaplayıcısı"
                                               : "4..20mA -> 0..10V Çevrim Hesaplayıcısı";

const MenuEntry kEntries[] = {
    {M::File, M::None, K::Menu, "&File", "&Dosya", "", R::EditorMode, kNoWindow},
    {M::FileNew, M::File, K::Item, "&New", "&Yeni Çalışma", "", R::Always, kNoWindow},
    {M::FileOpen, M::File, K::Item, "&Open", "&Aç", "", R::Always, kNoWindow},
    {M::FileSave, M::File, K::Item, "&Save", "&Sakla", "Ctrl+S", R::Always, kNoWindow},
    {M::FileSaveAs, M::File, K::Item, "Save &As", "Yeni &İsimle Sakla", "", R::Always, kNoWindow},
    {M::FilePrint, M::File, K::Item, "&Print", "&Yazdır", "", R::TableWindow, W::Print},
    {M::None, M::File, K::Separator, "", "", "", R::Always, kNoWindow},
    {M::SearchContact, M::File, K::Item, "Search Contac&t   (F3 for next)", "Konta&k Ara   (Sonraki için F3)",
     "", R::Always, kNoWindow},
    {M::SearchCoil, M::File, K::Item, "Sea&rch Coil   (F4 for next)", "Çıkı&ş Ara   (Sonraki için F4)", "",
     R::Always, kNoWindow},
    {M::None, M::File, K::Separator, "", "", "", R::Always, kNoWindow},
    {M::SaveAs22, M::File, K::Item, "&Save As Ver. 2.2", "&Ver. 2.2 Olarak Sakla", "", R::Always, kNoWindow},
    {M::None, M::File, K::Separator, "", "", "", R::Always, kNoWindow},
    {M::FileExit, M::File, K::Item, "&Exit", "&Çıkış", "Ctrl+X", R::Always, kNoWindow},

    {M::Settings, M::None, K::Menu, "&Settings", "&Ayarlar", "", R::EditorMode, kNoWindow},
    {M::DiscreteInputs, M::Settings, K::Item, "&Discrete Inputs", "&Sayısal Girişler", "Ctrl+I",
     R::TableWindow, W::DiscreteInputs},
    {M::DiscreteOutputs, M::Settings, K::Item, "Discrete &Outputs", "Sayısal &Çıkışlar", "Ctrl+Q",
     R::TableWindow, W::DiscreteOutputs},
    {M::AuxiliaryRelays, M::Settings, K::Item, "&Auxiliary Relays", "&Yardımcı Röleler", "Ctrl+A",
     R::TableWindow, W::AuxiliaryRelays},
    {M::Timers, M::Settings, K::Item, "&Timers", "&Zaman Röleleri", "Ctrl+T", R::TableWindow, W::Timers},
    {M::TimerTicks, M::Settings, K::Item, "&Timer Ticks", "&Zaman Tikleri", "Ctrl+Z", R::TableWindow,
     W::TimerTicks},
    {M::Counters, M::Settings, K::Item, "&Counters", "S&ayıcılar", "Ctrl+C", R::TableWindow, W::Counters},
    {M::CounterComparators, M::Settings, K::Item, "C&ounter Comparators", "Sayıcı &Karşılaştırıcıları",
     "Ctrl+P", R::TableWindow, W::CounterComparators},
    {M::FastCounters, M::Settings, K::Item, "&Fast Input Counters", "&Hızlı Sayıcılar", "Ctrl+F",
     R::TableWindow, W::FastCounters},
    {M::StateMachines, M::Settings, K::Item, "&State Machines A/B", "&Durum Makineleri A/B", "Ctrl+M",
     R::TableWindow, W::StateMachines},
    {M::Keys, M::Settings, K::Item, "&Front Panel F Keys", "&Ön Panel F Tuşları", "Ctrl+K", R::TableWindow,
     W::Keys},
    {M::AnalogInputs, M::Settings, K::Item, "&0-10V Analog Inputs", "&0-10V Analog Girişler", "Ctrl+N",
     R::TableWindow, W::AnalogInputs},
    {M::AnalogComparators, M::Settings, K::Item, "&Analog Comparators", "&Analog Karşılaştırıcılar", "Ctrl+L",
     R::TableWindow, W::AnalogComparators},
    {M::PasswordFlags, M::Settings, K::Item, "&Special Password Flags", "&Özel Şifre Kontakları", "Ctrl+W",
     R::TableWindow, W::PasswordFlags},
    {M::ConfigurationFlags, M::Settings, K::Item, "&Configuration Flags", "&Konfigürasyon Kontakları",
     "Ctrl+G", R::TableWindow, W::ConfigurationFlags},
    {M::Modbus, M::Settings, K::Item, "&MODBUS Settings", "&MODBUS Ayarları", "Ctrl+B", R::TableWindow,
     W::Modbus},
    {M::SystemSettings, M::Settings, K::Item, "&System Settings", "&Sistem Ayarları", "Ctrl+Y",
     R::TableWindow, W::SystemSettings},
    {M::None, M::Settings, K::Separator, "", "", "", R::Hidden, kNoWindow, true},
    {M::DateTime, M::Settings, K::Item, "&Date/Time Settings", "&Tarih/Zaman Ayarları", "", R::Hidden,
     W::DateTime},
    {M::YearlyAlarms, M::Settings, K::Item, "&Yearly Alarms", "&Yıllık Alarmlar", "Ctrl+V", R::TableWindow,
     W::YearlyAlarms},
    {M::WeeklyAlarms, M::Settings, K::Item, "&Weekly Alarms", "&Haftalık Alarmlar", "Ctrl+H", R::TableWindow,
     W::WeeklyAlarms},
    {M::None, M::Settings, K::Separator, "", "", "", R::Always, kNoWindow},
    {M::RunTimeScreens, M::Settings, K::Item, "&Run Time Screens", "&Güncel Ekranlar", "Ctrl+R",
     R::TableWindow, W::RunTimeScreens},
    {M::LcdMenuSettings, M::Settings, K::Item, "&LCD Menu Designer", "&LCD Menü Ayarları", "", R::Hidden,
     W::LcdMenuSettings},
    {M::None, M::Settings, K::Separator, "", "", "", R::Always, kNoWindow},
    {M::MenuDesigner, M::Settings, K::Item, "Menu Designer", "Menü Tasarımı", "Ctrl+D", R::TableWindow,
     W::MenuDesigner},

    {M::Diagram, M::None, K::Menu, "&Diagram", "&Diagram", "", R::Always, kNoWindow},
    {M::LadderSymbols, M::Diagram, K::Item, "&Ladder Symbols", "\"&Ladder\" Sembolleri", "Ctrl+Alt+L",
     R::Always, kNoWindow},
    {M::ElectricalSymbols, M::Diagram, K::Item, "&Electrical Symbols", "&Elektriksel Semboller", "Ctrl+Alt+C",
     R::Always, kNoWindow},

    {M::View, M::None, K::Menu, "&View", "&Göster", "", R::SimulationMode, kNoWindow},

    {M::Language, M::None, K::Menu, "Dil/&Language", "Dil/&Language", "", R::Always, kNoWindow},
    {M::Turkish, M::Language, K::Item, "&Türkçe", "&Türkçe", "Ctrl+Alt+T", R::Always, kNoWindow},
    {M::English, M::Language, K::Item, "&English", "&English", "Ctrl+Alt+E", R::Always, kNoWindow},

    {M::DataTransfer, M::None, K::Menu, "Data &Transfer", "&Veri Aktarımı", "", R::EditorMode, kNoWindow},
    {M::CommPort, M::DataTransfer, K::Menu, "&Select Communication Port", "&Haberleşme Port'u Seç", "",
     R::Always, kNoWindow},
    {M::Com1, M::CommPort, K::Item, "COM&1", "COM&1", "", R::Always, kNoWindow},
    {M::Com2, M::CommPort, K::Item, "COM&2", "COM&2", "", R::Always, kNoWindow},
    {M::Com3, M::CommPort, K::Item, "COM&3", "COM&3", "", R::Always, kNoWindow},
    {M::Com4, M::CommPort, K::Item, "COM&4", "COM&4", "", R::Always, kNoWindow},
    {M::Com20, M::CommPort, K::Item, "COM20", "COM20", "", R::Always, kNoWindow},
    {M::Com21, M::CommPort, K::Item, "COM21", "COM21", "", R::Always, kNoWindow},
    {M::CommSpeed, M::DataTransfer, K::Menu, "&Select Communication Speed", "&Haberleşme Hızını Seç", "",
     R::Always, kNoWindow},
    {M::CommFast, M::CommSpeed, K::Item, "&Fast", "&Hızlı", "", R::Always, kNoWindow},
    {M::CommNormal, M::CommSpeed, K::Item, "&Normal", "&Normal", "", R::Always, kNoWindow},
    {M::None, M::DataTransfer, K::Separator, "", "", "", R::Always, kNoWindow},
    {M::Download, M::DataTransfer, K::Item,
     "&Download New Program (Overwrites Previously Downloaded Program)",
     "&Cihaza Yeni Program Aktar (Önceden Yüklenmiş Program Silinir)", "", R::DeviceLink, kNoWindow},
    {M::None, M::DataTransfer, K::Separator, "", "", "", R::Always, kNoWindow},
    {M::EraseDevice, M::DataTransfer, K::Item, "&Erase Device (Previously Downloaded) Program",
     "&Cihazdaki (Önceden Yüklenmiş) Programı &Sil", "", R::DeviceLink, kNoWindow},
    {M::None, M::DataTransfer, K::Separator, "", "", "", R::Always, kNoWindow},
    {M::CheckDevice, M::DataTransfer, K::Item, "&Check Device Type / Version", "&Cihaz Tip / Sürüm Kontrolu",
     "", R::DeviceLink, kNoWindow},
    {M::None, M::DataTransfer, K::Separator, "", "", "", R::Always, kNoWindow},
    {M::ResetDevice, M::DataTransfer, K::Item, "&Reset (Reboot) Device", "&Cihazı 'Reset'le", "",
     R::DeviceLink, kNoWindow},
    {M::None, M::DataTransfer, K::Separator, "", "", "", R::Always, kNoWindow},
    {M::Calibration, M::DataTransfer, K::Item, "&Calibration (Only for Maintenance / Requires Password)",
     "&Kalibrasyon (Üretim-Servis Amaçlı / Şifreli Giriş)", "", R::TableWindow, W::Calibration},

    {M::Miscellaneous, M::None, K::Menu, "&Miscellaneous", "Diğe&r", "", R::EditorMode, kNoWindow},
    {M::About, M::Miscellaneous, K::Item, "&About...", "&Hakkında...", "", R::TableWindow, W::About},
    {M::None, M::Miscellaneous, K::Separator, "", "", "", R::Always, kNoWindow},
    {M::Calculator, M::Miscellaneous, K::Item, kCalculatorEnglish, kCalculatorTurkish, "", R::TableWindow,
     W::Calculator},
};

}  // namespace

std::span<const MenuEntry> MainMenuEntries() {
    return kEntries;
}

const MenuEntry* FindMenuEntry(MenuId id) {
    if (id == MenuId::None) return nullptr;
    for (const MenuEntry& entry : kEntries)
        if (entry.id == id) return &entry;
    return nullptr;
}

const char* MenuCaption(const MenuEntry& entry, Language language) {
    return language == Language::English ? entry.english : entry.turkish;
}

int ComPortOf(MenuId id) {
    switch (id) {
        case MenuId::Com1:
            return 1;
        case MenuId::Com2:
            return 2;
        case MenuId::Com3:
            return 3;
        case MenuId::Com4:
            return 4;
        case MenuId::Com20:
            return 20;
        case MenuId::Com21:
            return 21;
        default:
            return 0;
    }
}

}  // namespace kt7
