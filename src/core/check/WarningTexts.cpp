// The 43 warning texts in English and Turkish. "|" stands for the element number, "~" for the
// letter of a timer's mode.
#include <iterator>

#include "check/Warnings.h"

namespace kt7 {

namespace {

// clang-format off
constexpr BilingualText kWarningTexts[] = {
    /*  1 */ {"Discrete Output (DQ|) is used in \"Contact\" section but not in \"Coil\" section...",
               "Sayısal Çıkış (DQ|), \"kontak\" kısmında var, \"çıkış\" kısmında yok..."},
    /*  2 */ {"Discrete Output (DQ|) has SET input but no RESET input...",
               "Sayısal Çıkış (DQ|) için SET girişi var, RESET girişi yok..."},
    /*  3 */ {"Discrete Output (DQ|) has RESET input but no SET input...",
               "Sayısal Çıkış (DQ|) için RESET girişi var, SET girişi yok..."},
    /*  4 */ {"Auxiliary Relay (Aux|) is used in \"Contact\" section but not in \"Coil\" section...",
               "Yardımcı Röle (Aux|), \"kontak\" kısmında var, \"çıkış\" kısmında yok..."},
    /*  5 */ {"Auxiliary Relay (Aux|) is used in \"Coil\" section but not in \"Contact\" section...",
               "Yardımcı Röle (Aux|), \"çıkış\" kısmında var, \"kontak\" kısmında yok..."},
    /*  6 */ {"Auxiliary Relay (Aux|) has SET input but no RESET input...",
               "Yardımcı Röle (Aux|) için SET girişi var, RESET girişi yok..."},
    /*  7 */ {"Auxiliary Relay (Aux|) has RESET input but no SET input...",
               "Yardımcı Röle (Aux|) için RESET girişi var, SET girişi yok..."},
    /*  8 */ {"Timer (Tmr|) is used in \"Contact\" section but not in \"Coil\" section...",
               "Zaman Rölesi (Tmr|), \"kontak\" kısmında var, \"çıkış\" kısmında yok..."},
    /*  9 */ {"Timer (Tmr|) is used in \"Coil\" section but not in \"Contact\" section...",
               "Zaman Rölesi (Tmr|), \"çıkış\" kısmında var, \"kontak\" kısmında yok..."},
    /* 10 */ {"Timer (Tmr|) (Function ~) START input is not used...",
               "Zaman Rölesi (Tmr|) (Fonksiyon ~), START girişi kullanılmamış..."},
    /* 11 */ {"Timer (Tmr|) (Function ~) START & RESET inputs are not used...",
               "Zaman Rölesi (Tmr|) (Fonksiyon ~), START ve RESET girişleri kullanılmamış..."},
    /* 12 */ {"Timer (Tmr|) (Function ~) START input is not used...",
               "Zaman Rölesi (Tmr|) (Fonksiyon ~), START girişi kullanılmamış..."},
    /* 13 */ {"Timer (Tmr|) (Function ~) RESET input is not used...",
               "Zaman Rölesi (Tmr|) (Fonksiyon ~), RESET girişi kullanılmamış..."},
    /* 14 */ {"Timer (Tmr|), START input is not defined for Function (E)...",
               "Zaman Rölesi (Tmr|), Fonksiyon (E) için START girişi tanımsızdır..."},
    /* 15 */ {"Timer (Tmr|), RESET input is not defined for Function (E)...",
               "Zaman Rölesi (Tmr|), Fonksiyon (E) için RESET girişi tanımsızdır..."},
    /* 16 */ {"Counter (Cnt|) is used in \"Contact\" section but not in \"Coil\" section...",
               "Sayıcı (Cnt|), \"kontak\" kısmında var, \"çıkış\" kısmında yok..."},
    /* 17 */ {"Counter (Cnt|) is used in \"Coil\" section but not in \"Contact\" section...",
               "Sayıcı (Cnt|), \"çıkış\" kısmında var, \"kontak\" kısmında yok..."},
    /* 18 */ {"Counter (Cnt|) COUNT & RESET inputs are not used...",
               "Sayıcı (Cnt|) SAYMA ve RESET girişleri kullanılmamış..."},
    /* 19 */ {"Counter (Cnt|) COUNT input is not used...",
               "Sayıcı (Cnt|) SAYMA girişi kullanılmamış..."},
    /* 20 */ {"Counter (Cnt|) RESET input is not used...",
               "Sayıcı (Cnt|) RESET girişi kullanılmamış..."},
    /* 21 */ {"Run Time Screen Coil (Scr|) has SET input but no RESET input...",
               "Güncel Ekran (Scr|) için SET girişi var, RESET girişi yok..."},
    /* 22 */ {"Run Time Screen Coil (Scr|) has RESET input but no SET input...",
               "Güncel Ekran (Scr|) için RESET girişi var, SET girişi yok..."},
    /* 23 */ {"State Machine A; |.State points itself as next state for C1...",
               "Durum Makinesi A; |.Durum, C1 için sonraki durum olarak kendisini gösteriyor..."},
    /* 24 */ {"State Machine A; |.State points itself as next state for C2...",
               "Durum Makinesi A; |.Durum, C2 için sonraki durum olarak kendisini gösteriyor..."},
    /* 25 */ {"State Machine B; |.State points itself as next state for C1...",
               "Durum Makinesi B; |.Durum, C1 için sonraki durum olarak kendisini gösteriyor..."},
    /* 26 */ {"State Machine B; |.State points itself as next state for C2...",
               "Durum Makinesi B; |.Durum, C2 için sonraki durum olarak kendisini gösteriyor..."},
    /* 27 */ {"State Machine A; |.State does not point any next state...",
               "Durum Makinesi A; |.Durum, başka bir duruma atlamıyor..."},
    /* 28 */ {"State Machine B; |.State does not point any next state...",
               "Durum Makinesi B; |.Durum, başka bir duruma atlamıyor..."},
    /* 29 */ {"State Machine A; |.State, C1 input is not used at ladder diagram as a coil...",
               "Durum Makinesi A; |.Durum, C1 Girişi diagramda Çıkış kontağı olarak kullanılmamış..."},
    /* 30 */ {"State Machine A; |.State, C2 input is not used at ladder diagram as a coil...",
               "Durum Makinesi A; |.Durum, C2 Girişi diagramda Çıkış kontağı olarak kullanılmamış..."},
    /* 31 */ {"State Machine B; |.State, C1 input is not used at ladder diagram as a coil...",
               "Durum Makinesi B; |.Durum, C1 Girişi diagramda Çıkış kontağı olarak kullanılmamış..."},
    /* 32 */ {"State Machine B; |.State, C2 input is not used at ladder diagram as a coil...",
               "Durum Makinesi B; |.Durum, C2 Girişi diagramda Çıkış kontağı olarak kullanılmamış..."},
    /* 33 */ {"State Machine A; 1.State does not point any next state...",
               "Durum Makinesi A; 1.Durum, başka bir duruma atlamıyor..."},
    /* 34 */ {"State Machine B; 1.State does not point any next state...",
               "Durum Makinesi B; 1.Durum, başka bir duruma atlamıyor..."},
    /* 35 */ {"State Machine A; SmAEn (enable) input is not used...",
               "Durum Makinesi A; SmAEn (etkinleştir-enable) girişi kullanılmamış..."},
    /* 36 */ {"State Machine B; SmBEn (enable) input is not used...",
               "Durum Makinesi B; SmBEn (etkinleştir-enable) girişi kullanılmamış..."},
    /* 37 */ {"TmrTick| is used in tables but NOT used at ladder diagram as a coil...",
               "TmrTick|, tablolarda işaretlenmiş fakat diagramda Çıkış kontağı olarak kullanılmamış..."},
    /* 38 */ {"PTC1 is used as a parameter of Analog Comparator |, but ErrPTC1 is not used in diagram, please handle PTC sensor reading error or failure cases...",
               "PTC1, |.Analog Karşılaştırıcının bir parametresi olarak kullanılmış fakat ErrPTC1 diagramda kullanılmamış, lütfen sensör hatası durumlarını dikkate alın..."},
    /* 39 */ {"PTC2 is used as a parameter of Analog Comparator |, but ErrPTC2 is not used in diagram, please handle PTC sensor reading error or failure cases...",
               "PTC2, |.Analog Karşılaştırıcının bir parametresi olarak kullanılmış fakat ErrPTC2 diagramda kullanılmamış, lütfen sensör hatası durumlarını dikkate alın..."},
    /* 40 */ {"\"Retention\" is active. Please consider all possible conditions for your application after a power failure and/or during power recovery. Consult to User Manual for details of \"Retention\"...",
               "\"Retention\" etkin. Lütfen uygulamanız için enerji kesintisinden sonra ve/veya enerji geri gelirken oluşabilecek tüm durumları göz önünde bulundurunuz. \"Retention\" ayrıntıları için kullanım kılavuzuna bakınız..."},
    /* 41 */ {"\"Retention\" is active, but ErrRetention is not used in diagram. Please consider all possible conditions for your application after a power failure and/or during power recovery. Consult to User Manual for details of \"Retention\"...",
               "\"Retention\" etkin, fakat ErrRetention diagramda kullanılmamış. Lütfen uygulamanız için enerji kesintisinden sonra ve/veya enerji geri gelirken oluşabilecek tüm durumları göz önünde bulundurunuz. \"Retention\" ayrıntıları için kullanım kılavuzuna bakınız..."},
    /* 42 */ {"I/O (AnIn3, AnIn4, PTC2, I15..I28 or DQ11..DQ20) in the extension module KT7-G1 is used, but system flag ErrCommG1 is not used in diagram. Please consider KT7-G1 or RS-485 failure cases.",
               "KT7-G1 genişleme modülüne ait G/Ç (AnIn3, AnIn4, PTC2, I15..I28 veya DQ11..DQ20) kullanılmış, ancak sistem kontağı ErrCommG1 diagramda kullanılmamış. KT7-G1 donanım arızası veya RS-485 haberleşme hataları durumunu göz önünde bulundurunuz..."},
    /* 43 */ {"RTCWA and/or RTCYA contacts are used, but ErrRTC is not used...",
               "RTCWA ve/veya RTCYA kontakları kullanılmış, ErrRTC kullanılmamış..."},
};
// clang-format on

static_assert(std::size(kWarningTexts) == kWarningTextCount);

}  // namespace

// Returns a pointer into a table that has static storage, so the text stays valid for the whole
// run. The "|" and "~" placeholders are still in it; WarningCollector fills them in.
const char* WarningText(int index, Language language) {
    // Index 0, negative indexes and indexes above kWarningTextCount give an empty string rather
    // than reading outside the table. A caller that builds a warning from such an index gets an
    // empty text, not a crash.
    if (index < 1 || index > kWarningTextCount) return "";
    // Warning numbers start at 1 and the table starts at 0, so index 1 reads kWarningTexts[0] and
    // index 43 reads the last entry. The static_assert above keeps the table length equal to
    // kWarningTextCount, so every index that passes the check has an entry.
    return kWarningTexts[index - 1].In(language);
}

}  // namespace kt7
