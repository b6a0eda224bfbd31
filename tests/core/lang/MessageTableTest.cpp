#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "lang/CodePage1254.h"
#include "lang/Messages.h"

namespace kt7 {
namespace {

std::string En(int index) {
    return MessageString(index, Language::English);
}
std::string Tr(int index) {
    return MessageString(index, Language::Turkish);
}

TEST(MessageTableTest, EveryEnglishTextHasATurkishOne) {
    // The Turkish insert/delete-state questions put the line number first, so their closing
    // pieces 125 and 129 are empty in Turkish only.
    for (int index = 0; index < kMessageCount; ++index) {
        if (index == 125 || index == 129) continue;
        if (!En(index).empty()) {
            EXPECT_FALSE(Tr(index).empty()) << "message " << index;
        }
    }
}

TEST(MessageTableTest, EmptyEntries) {
    EXPECT_EQ(En(172), "");
    EXPECT_EQ(Tr(172), "");
    EXPECT_EQ(En(45), "");
    EXPECT_EQ(En(46), "");
    EXPECT_EQ(Tr(45), "Dosya Sakla");
    EXPECT_EQ(Tr(46), "Dosya Aç");
    EXPECT_FALSE(En(125).empty());
    EXPECT_FALSE(En(129).empty());
    EXPECT_EQ(Tr(125), "");
    EXPECT_EQ(Tr(129), "");
}

TEST(MessageTableTest, OutOfRangeIndexGivesEmptyText) {
    for (int index : {-1000, -1, kMessageCount, kMessageCount + 1, 1 << 30}) {
        ASSERT_NE(MessageString(index, Language::English), nullptr);
        EXPECT_STREQ(MessageString(index, Language::English), "") << index;
        EXPECT_STREQ(MessageString(index, Language::Turkish), "") << index;
    }
    EXPECT_NE(std::string(MessageString(kMessageCount - 1, Language::English)), "");
}

TEST(MessageTableTest, BilingualEntriesAreTheSameInBothLanguages) {
    for (int index : {196, 197}) EXPECT_EQ(En(index), Tr(index)) << index;
    EXPECT_EQ(En(196), " dosyası bulunamadı... / file does not exist...");
}

struct Case {
    int index;
    const char* english;
    const char* turkish;  // nullptr: not checked
};

// Texts as other parts of the program compose or compare them, blanks included.
const Case kCases[] = {
    {0, "Discrete Inputs", "Sayısal Girişler"},
    {1, "Check box for permanent operation", "Sürekli çıkış için kutuyu işaretleyin"},
    {9, "Wrong time value...", "Hatalı giriş..."},
    {18, "Line will be deleted...", "Satır silinecek..."},
    {19, "Last line is NOT empty and will be deleted. Insert line?",
     "Son satır boş DEĞİL ve silinecek. Satır eklensin mi?"},
    {20, "There exists unsaved data and all unsaved data will be lost. Do you want to exit application?",
     "Saklanmamış bilgiler var ve saklanmamış bilgiler kaybolacak. Uygulamayı kapatmak istiyor musunuz?"},
    {24, "Done", "Tamam"},
    {26, "Timer Parameters", "Zaman Rölesi Ayarları"},
    {27, "Counter Parameters", "Sayıcı Ayarları"},
    {35,
     ", can not be used more then once as an output coil. Refer to user manual for output coil usage rules.",
     ", çıkış kontağı olarak birden fazla defa kullanılamaz. Çıkış kontağının kullanım kuralları için "
     "kullanım kılavuzuna bakınız."},
    {44, "Downloading to device : ", "Veri aktarılıyor. Cihaz : "},
    {47, "Wrong file or file corrupted!", "Yanlış dosya veya dosya bozuk!"},
    {52, "There exists unsaved data and all unsaved data will be lost. Would you like to start a new work?",
     "Saklanmamış bilgiler var ve saklanmamış bilgiler kaybolacak. Yeni bir çalışma başlatmak istiyor "
     "musunuz?"},
    {53, "There exists unsaved data and all unsaved data will be lost. Would you like to load another work?",
     "Saklanmamış bilgiler var ve saklanmamış bilgiler kaybolacak. Başka bir çalışmayı yüklemek istiyor "
     "musunuz?"},
    {54, "Warnings", "Uyarılar"},
    {55, "Would you like to review \"Warnings\" before download?",
     "Veri aktarımından önce \"Uyarılar\"ı incelemek ister misiniz?"},
    {56, " (timer) input is used more then once.", " (zaman rölesi) girişi birden fazla defa kullanılmış."},
    {57, " (counter) input is used more then once.", " (sayıcı) birden fazla defa kullanılmış."},
    {59, "The version of the file that you want to load is ", nullptr},
    {60, ". This editor does not support this version.", nullptr},
    {89, "Welcome Screen", "Açılış Ekranı"},
    {100, "I/O States Screen", "G/Ç Durum Ekranı"},
    {109, " - End", " - Son"},
    {117, "Valid range: t.Min ... ", "Tanımlı aralık: t.Min ... "},
    {118, ". Enter a new value...", ". Yeni bir değer girin..."},
    {123, "A new state will be inserted at line ", ". satıra yeni bir durum eklenecek ve "},
    {124, " and the state at line ",
     ". satırdaki durum silinecek. Durum sıra numaraları, \"sonraki durum\" indeksleri ve Menü Tasarımı "
     "Listelerindeki Parametre no'ları güncellenecek. Devam etmek istiyor musunuz?"},
    {127, "The state at line ", ". satır silinecek ve "},
    {141, "Menu Designer; ", "Menü Tasarımı; "},
    {142, ".List, Parametre no's are updated for \"SmA;t.Set\".",
     ".Liste, \"SmA;t.Set\" için Parametre no'ları güncellendi."},
    {147, "Valid range: ", "Tanımlı aralık: "},
    {148, ". Enter a new value...", ". Yeni bir değer girin..."},
    {154, " = ON, if;   ", " = ON, Eğer;   "},
    {167, "Enabled  ", nullptr},
    {168, "Disabled  ", nullptr},
    {183, " = OFF, if;   ", " = OFF, Eğer;   "},
    {186, "  Analog Inputs  ", nullptr},
    {188, "Enter [ \" ] to display ( ° ) degree symbol.", nullptr},
    {193,
     " Portrait Prints: -------------------------------------------------------------- Landscape Prints: ",
     " Dikey Çıktılar: --------------------------------------------------------------- Yatay Çıktılar:  "},
    {198, "Ladder Diagram", "\"Ladder\" Diyagram"},
    {203, "Device firmware version is ", "Cihaz yazılım sürümü: "},
    {204, "Could not find contact...", "Kontak bulunamadı..."},
    {205, "Could not find coil...", "Çıkış bulunamadı..."},
    {211, "Device Type: ", "Cihaz Tipi: "},
    {212, ", Firmware Version: ", ", Yazılım Sürümü: "},
    {243,
     "RTCWA parameters may be updated via KT7 front panel with (SET3->Password=C7A8) if \"LCD Prog.\" is "
     "\"Yes\".",
     "\"LCD Prog.\" \"Var\" işaretli ise RTCWA ayarları (SET3->Şifre=C7A8) ile cihaz üzerinden "
     "güncellenebilir."},
    {256, " in Menu Designer", nullptr},
    {257, ", and ", nullptr},
    {258, " in Runtime Screens", nullptr},
    {262, " Baud Rate ", " Haberleşme Hızı "},
    {267, "Connected device is V", "Bağlı cihaz sürümü: V"},
    {268, ". Following feature(s) not supported: ", ". Desteklenmeyen özellikler: "},
    {269, ". Minimum version should be V", ". Gerekli minimum sürüm: V"},
    {270, ". Download not possible.", ". Aktarım mümkün değil."},
    {273, "Enter \"0\" for fastest response", nullptr},
};

TEST(MessageTableTest, QuotedTexts) {
    for (const Case& c : kCases) {
        EXPECT_EQ(En(c.index), c.english) << "message " << c.index;
        if (c.turkish) {
            EXPECT_EQ(Tr(c.index), c.turkish) << "message " << c.index;
        }
    }
}

TEST(MessageTableTest, ComposedTurkishStateQuestionReadsAsOneSentence) {
    // N + 123 + "48" + 124 in Turkish, 123 + N + 124 + "48" + 125 in English.
    const std::string turkish = "5" + Tr(123) + "48" + Tr(124) + Tr(125);
    EXPECT_EQ(turkish.rfind("5. satıra yeni bir durum eklenecek ve 48. satırdaki durum silinecek.", 0), 0u);
    const std::string english = En(123) + "5" + En(124) + "48" + En(125);
    EXPECT_EQ(
        english.rfind("A new state will be inserted at line 5 and the state at line 48 will be deleted.", 0),
        0u);
}

TEST(MessageTableTest, EveryTextFitsTheCodePage) {
    // Texts travel through the code page (file names, printing, the device), so none may lose a
    // character on the way.
    for (int index = 0; index < kMessageCount; ++index) {
        for (Language language : {Language::English, Language::Turkish}) {
            const std::string text = MessageString(index, language);
            EXPECT_EQ(Cp1254ToUtf8(Utf8ToCp1254(text)), text) << "message " << index;
            const std::string bytes = Utf8ToCp1254(text);
            EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '?'), std::count(text.begin(), text.end(), '?'))
                << "message " << index;
        }
    }
}

}  // namespace
}  // namespace kt7
