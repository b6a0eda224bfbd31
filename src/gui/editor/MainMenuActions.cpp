/*
 * Holds the main menu as one constant table built from small constexpr helpers. Menu, Item, Window
 * and Separator each fill in the entry kind, the default enabled rule and the handler, so each
 * table row only gives what differs. Handlers take the form and the chosen entry, so one function
 * can serve many items. OpenWindow reads the window back from the entry's id, and SelectPort reads
 * the port number back the same way. MainMenuEntries hands out the whole table in menu order,
 * FindMenuEntry looks up one entry by id, and ComPortOf turns port ids into port numbers.
 */
#include "gui/editor/MainMenuActions.h"

#include "gui/editor/EditStepNames.h"
#include "gui/editor/LadderMain.h"
#include "gui/statemachine/StateDiagramView.h"
#include "gui/statemachine/StateDiagramWindow.h"
#include "model/Project.h"

namespace kt7 {

namespace {

using M = MenuId;
using K = EntryKind;
using R = EnabledRule;
using W = WindowId;

// The caption is chosen at compile time from kBrandEdition. Edition 1 gets a longer caption in
// both languages, and every other edition gets the plain conversion caption.
constexpr BilingualText kCalculatorCaption =
    kBrandEdition == 1
        ? BilingualText{"ZEVO KT7; 4..20mA -> 0..10V Conversion Calculator",
                        "ZEVO KT7; 4..20mA -> 0..10V Çevrim Hesaplayıcısı"}
        : BilingualText{"4..20mA -> 0..10V Conversion Calculator", "4..20mA -> 0..10V Çevrim Hesaplayıcısı"};

// MenuHandler is a plain function pointer, so a lambda that captures the member pointer could not
// be stored in it. Passing the member as a template argument makes each Run instantiation a
// separate capture-free function that converts to MenuHandler.
template <void (TMainForm::*command)()>
void Run(TMainForm& form, const MenuEntry&) {
    (form.*command)();
}

// This one handler serves every Window entry. Window stores MenuOf(window) as the entry id, and
// WindowOf subtracts MenuId::FirstWindow again. For example, an id of FirstWindow + 3 gives back
// the window with index 3.
void OpenWindow(TMainForm& form, const MenuEntry& entry) {
    form.OpenTableWindow(WindowOf(entry.id));
}

// The port is written into the project before RecordEdit runs, because Record takes the project's
// changes since the last step as the new step. Choosing the port that is already set changes
// nothing, so Record reports false and no undo step appears.
void SelectPort(TMainForm& form, const MenuEntry& entry) {
    form.CurrentProject().Blocks().comPort = ComPortOf(entry.id);
    form.RecordEdit(step::kCommunicationPort);
}

void LadderSymbols(TMainForm& form, const MenuEntry&) {
    form.SetDiagramSymbols(0);
}
void ElectricalSymbols(TMainForm& form, const MenuEntry&) {
    form.SetDiagramSymbols(1);
}
void ShowStateDiagram(TMainForm& form, const MenuEntry&) {
    StateDiagramWindow::Open(form);
}
void Turkish(TMainForm& form, const MenuEntry&) {
    form.SetLanguage(Language::Turkish);
}
void English(TMainForm& form, const MenuEntry&) {
    form.SetLanguage(Language::English);
}

// A submenu has no shortcut and no handler, and it is enabled Always unless a rule is given.
constexpr MenuEntry Menu(M id, M parent, BilingualText caption, R rule = R::Always) {
    return {id, parent, K::Menu, caption, "", rule};
}
// The handler runs when the item is chosen. The rule defaults to Always, and hiddenSeparator keeps
// its default of false.
constexpr MenuEntry Item(M id, M parent, BilingualText caption, const char* shortcut, MenuHandler handler,
                         R rule = R::Always) {
    return {id, parent, K::Item, caption, shortcut, rule, handler};
}
// An item that opens a table window; `rule` Hidden for the two windows no command shows.
constexpr MenuEntry Window(W window, M parent, BilingualText caption, const char* shortcut,
                           R rule = R::TableWindow) {
    // The entry's id is derived from the window, so OpenWindow can recover the window from the id
    // alone. Entries added through this helper are enabled by the TableWindow rule unless another
    // rule is passed.
    return {MenuOf(window), parent, K::Item, caption, shortcut, rule, OpenWindow};
}
// A hidden separator gets the Hidden rule and the hiddenSeparator flag together. Its id is None,
// so FindMenuEntry can never return a separator.
constexpr MenuEntry Separator(M parent, bool hidden = false) {
    return {M::None, parent, K::Separator, {}, "", hidden ? R::Hidden : R::Always, nullptr, hidden};
}

// Rows run in menu order: each top-level menu comes first, followed by the entries whose parent it
// is. Table order is not MenuId order; for example, RecentFiles sits before FileExit here but
// after it in the enum. Lookups therefore go by id and never by position. The StateDiagram row is
// written out as a full aggregate so it can use the kStateDiagramName caption.
const MenuEntry kEntries[] = {
    Menu(M::File, M::None, {"&File", "&Dosya"}, R::EditorMode),
    Item(M::FileNew, M::File, {"&New", "&Yeni Çalışma"}, "", Run<&TMainForm::FileNewClick>),
    Item(M::FileOpen, M::File, {"&Open", "&Aç"}, "", Run<&TMainForm::FileOpenClick>),
    Item(M::FileSave, M::File, {"&Save", "&Sakla"}, "Ctrl+S", Run<&TMainForm::FileSaveClick>),
    Item(M::FileSaveAs, M::File, {"Save &As", "Yeni &İsimle Sakla"}, "", Run<&TMainForm::FileSaveAsClick>),
    Window(W::Print, M::File, {"&Print", "&Yazdır"}, ""),
    Separator(M::File),
    Item(M::SearchContact, M::File, {"Search Contac&t   (F3 for next)", "Konta&k Ara   (Sonraki için F3)"},
         "", Run<&TMainForm::SearchContactClick>),
    Item(M::SearchCoil, M::File, {"Sea&rch Coil   (F4 for next)", "Çıkı&ş Ara   (Sonraki için F4)"}, "",
         Run<&TMainForm::SearchCoilClick>),
    Separator(M::File),
    Item(M::SaveAs22, M::File, {"&Save As Ver. 2.2", "&Ver. 2.2 Olarak Sakla"}, "",
         Run<&TMainForm::SaveAs22Click>),
    Separator(M::File),
    Menu(M::RecentFiles, M::File, {"Recent &Files", "Son &Dosyalar"}),
    Separator(M::File),
    Item(M::FileExit, M::File, {"&Exit", "&Çıkış"}, "Ctrl+X", Run<&TMainForm::FileExitClick>),

    // Edit: commands every desktop editor has. Their keys are the platform's other standard keys,
    // because the File and Settings entries already use the Ctrl+letter ones.
    Menu(M::Edit, M::None, {"&Edit", "Dü&zen"}, R::EditorMode),
    Item(M::EditUndo, M::Edit, {"&Undo", "&Geri Al"}, "Alt+Backspace", Run<&TMainForm::UndoClick>,
         R::UndoStep),
    Item(M::EditRedo, M::Edit, {"&Redo", "Y&inele"}, "Shift+Alt+Backspace", Run<&TMainForm::RedoClick>,
         R::RedoStep),
    Separator(M::Edit),
    Item(M::EditCut, M::Edit, {"Cu&t Lines", "Satırları &Kes"}, "Shift+Del", Run<&TMainForm::CutLinesClick>),
    Item(M::EditCopy, M::Edit, {"&Copy Lines", "Satırları K&opyala"}, "Ctrl+Ins",
         Run<&TMainForm::CopyLinesClick>),
    Item(M::EditPaste, M::Edit, {"&Paste Lines", "Satırları Ya&pıştır"}, "Shift+Ins",
         Run<&TMainForm::PasteLinesClick>),
    Separator(M::Edit),
    Item(M::EditCrossReference, M::Edit, {"Cross-Re&ference...", "Çapraz Re&ferans..."}, "",
         Run<&TMainForm::CrossReferenceClick>),
    Item(M::EditReplaceOperand, M::Edit, {"Replace &Operand...", "Operand &Değiştir..."}, "",
         Run<&TMainForm::ReplaceOperandClick>),

    Menu(M::Settings, M::None, {"&Settings", "&Ayarlar"}, R::EditorMode),
    Window(W::DiscreteInputs, M::Settings, {"&Discrete Inputs", "&Sayısal Girişler"}, "Ctrl+I"),
    Window(W::DiscreteOutputs, M::Settings, {"Discrete &Outputs", "Sayısal &Çıkışlar"}, "Ctrl+Q"),
    Window(W::AuxiliaryRelays, M::Settings, {"&Auxiliary Relays", "&Yardımcı Röleler"}, "Ctrl+A"),
    Window(W::Timers, M::Settings, {"&Timers", "&Zaman Röleleri"}, "Ctrl+T"),
    Window(W::TimerTicks, M::Settings, {"&Timer Ticks", "&Zaman Tikleri"}, "Ctrl+Z"),
    Window(W::Counters, M::Settings, {"&Counters", "S&ayıcılar"}, "Ctrl+C"),
    Window(W::CounterComparators, M::Settings, {"C&ounter Comparators", "Sayıcı &Karşılaştırıcıları"},
           "Ctrl+P"),
    Window(W::FastCounters, M::Settings, {"&Fast Input Counters", "&Hızlı Sayıcılar"}, "Ctrl+F"),
    Window(W::StateMachines, M::Settings, {"&State Machines A/B", "&Durum Makineleri A/B"}, "Ctrl+M"),
    Window(W::Keys, M::Settings, {"&Front Panel F Keys", "&Ön Panel F Tuşları"}, "Ctrl+K"),
    Window(W::AnalogInputs, M::Settings, {"&0-10V Analog Inputs", "&0-10V Analog Girişler"}, "Ctrl+N"),
    Window(W::AnalogComparators, M::Settings, {"&Analog Comparators", "&Analog Karşılaştırıcılar"}, "Ctrl+L"),
    Window(W::PasswordFlags, M::Settings, {"&Special Password Flags", "&Özel Şifre Kontakları"}, "Ctrl+W"),
    Window(W::ConfigurationFlags, M::Settings, {"&Configuration Flags", "&Konfigürasyon Kontakları"},
           "Ctrl+G"),
    Window(W::Modbus, M::Settings, {"&MODBUS Settings", "&MODBUS Ayarları"}, "Ctrl+B"),
    Window(W::SystemSettings, M::Settings, {"&System Settings", "&Sistem Ayarları"}, "Ctrl+Y"),
    Separator(M::Settings, true),
    Window(W::DateTime, M::Settings, {"&Date/Time Settings", "&Tarih/Zaman Ayarları"}, "", R::Hidden),
    Window(W::YearlyAlarms, M::Settings, {"&Yearly Alarms", "&Yıllık Alarmlar"}, "Ctrl+V"),
    Window(W::WeeklyAlarms, M::Settings, {"&Weekly Alarms", "&Haftalık Alarmlar"}, "Ctrl+H"),
    Separator(M::Settings),
    Window(W::RunTimeScreens, M::Settings, {"&Run Time Screens", "&Güncel Ekranlar"}, "Ctrl+R"),
    Window(W::LcdMenuSettings, M::Settings, {"&LCD Menu Designer", "&LCD Menü Ayarları"}, "", R::Hidden),
    Separator(M::Settings),
    Window(W::MenuDesigner, M::Settings, {"Menu Designer", "Menü Tasarımı"}, "Ctrl+D"),

    Menu(M::Diagram, M::None, {"&Diagram", "&Diagram"}),
    Item(M::LadderSymbols, M::Diagram, {"&Ladder Symbols", "\"&Ladder\" Sembolleri"}, "Ctrl+Alt+L",
         LadderSymbols),
    Item(M::ElectricalSymbols, M::Diagram, {"&Electrical Symbols", "&Elektriksel Semboller"}, "Ctrl+Alt+C",
         ElectricalSymbols),

    Menu(M::View, M::None, {"&View", "&Göster"}, R::SimulationMode),
    Separator(M::View),
    {M::StateDiagram, M::View, K::Item, kStateDiagramName, "Ctrl+E", R::SimulationMode, ShowStateDiagram},

    Menu(M::Language, M::None, {"Dil/&Language", "Dil/&Language"}),
    Item(M::Turkish, M::Language, {"&Türkçe", "&Türkçe"}, "Ctrl+Alt+T", Turkish),
    Item(M::English, M::Language, {"&English", "&English"}, "Ctrl+Alt+E", English),

    Menu(M::DataTransfer, M::None, {"Data &Transfer", "&Veri Aktarımı"}, R::EditorMode),
    Menu(M::CommPort, M::DataTransfer, {"&Select Communication Port", "&Haberleşme Port'u Seç"}),
    Item(M::Com1, M::CommPort, {"COM&1", "COM&1"}, "", SelectPort),
    Item(M::Com2, M::CommPort, {"COM&2", "COM&2"}, "", SelectPort),
    Item(M::Com3, M::CommPort, {"COM&3", "COM&3"}, "", SelectPort),
    Item(M::Com4, M::CommPort, {"COM&4", "COM&4"}, "", SelectPort),
    Item(M::Com20, M::CommPort, {"COM20", "COM20"}, "", SelectPort),
    Item(M::Com21, M::CommPort, {"COM21", "COM21"}, "", SelectPort),
    Menu(M::CommSpeed, M::DataTransfer, {"&Select Communication Speed", "&Haberleşme Hızını Seç"}),
    Item(M::CommFast, M::CommSpeed, {"&Fast", "&Hızlı"}, "", Run<&TMainForm::CommFastMenuItemClick>),
    Item(M::CommNormal, M::CommSpeed, {"&Normal", "&Normal"}, "", Run<&TMainForm::CommNormalMenuItemClick>),
    Separator(M::DataTransfer),
    Item(M::Download, M::DataTransfer,
         {"&Download New Program (Overwrites Previously Downloaded Program)",
          "&Cihaza Yeni Program Aktar (Önceden Yüklenmiş Program Silinir)"},
         "", Run<&TMainForm::DownloadMenuItemClick>),
    Separator(M::DataTransfer),
    Item(M::EraseDevice, M::DataTransfer,
         {"&Erase Device (Previously Downloaded) Program", "&Cihazdaki (Önceden Yüklenmiş) Programı &Sil"},
         "", Run<&TMainForm::EraseSoftwareMenuItemClick>),
    Separator(M::DataTransfer),
    Item(M::CheckDevice, M::DataTransfer, {"&Check Device Type / Version", "&Cihaz Tip / Sürüm Kontrolu"}, "",
         Run<&TMainForm::CheckDeviceMenuItemClick>),
    Separator(M::DataTransfer),
    Item(M::ResetDevice, M::DataTransfer, {"&Reset (Reboot) Device", "&Cihazı 'Reset'le"}, "",
         Run<&TMainForm::ResetDeviceMenuItemClick>),
    Separator(M::DataTransfer),
    Window(W::Calibration, M::DataTransfer,
           {"&Calibration (Only for Maintenance / Requires Password)",
            "&Kalibrasyon (Üretim-Servis Amaçlı / Şifreli Giriş)"},
           ""),

    Menu(M::Miscellaneous, M::None, {"&Miscellaneous", "Diğe&r"}, R::EditorMode),
    Window(W::About, M::Miscellaneous, {"&About...", "&Hakkında..."}, ""),
    Separator(M::Miscellaneous),
    Window(W::Calculator, M::Miscellaneous, kCalculatorCaption, ""),
};

}  // namespace

// The span refers to the static table, so it stays valid for the whole run of the program.
std::span<const MenuEntry> MainMenuEntries() {
    return kEntries;
}

// MenuId::None is rejected before the scan, because every separator carries None and would
// otherwise match. The scan is linear and the first matching entry wins. An id that has no row
// gives nullptr.
const MenuEntry* FindMenuEntry(MenuId id) {
    if (id == MenuId::None) return nullptr;
    for (const MenuEntry& entry : kEntries)
        if (entry.id == id) return &entry;
    return nullptr;
}

// Maps only the six Com entries. For example, Com3 gives 3 and Com20 gives 20.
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
        // Any id that is not a port entry, such as CommSpeed or None, gives 0.
        default:
            return 0;
    }
}

}  // namespace kt7
