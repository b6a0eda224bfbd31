/*
 * Checks the message table that MessageString indexes by MessageId and Language. Every English
 * text must have a Turkish one, except the two state-question closings, and the deliberately empty
 * entries are pinned. Indexes outside 0 to kMessageCount - 1 must give an empty string, never
 * null. Quoted texts must match byte for byte, blanks included, because callers concatenate them.
 * The insert/delete state question is composed the way callers build it in each language's word
 * order, and every text in both languages must survive a UTF-8 to code page 1254 round trip
 * without turning any character into '?'.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "lang/CodePage1254.h"
#include "lang/Messages.h"

namespace kt7 {
namespace {

// Copying into std::string lets EXPECT_EQ compare contents instead of pointers.
std::string En(MessageId message) {
    return MessageString(message, Language::English);
}
std::string Tr(MessageId message) {
    return MessageString(message, Language::Turkish);
}

TEST(MessageTableTest, EveryEnglishTextHasATurkishOne) {
    // The Turkish insert/delete-state questions put the line number first, so their closing
    // pieces 125 and 129 are empty in Turkish only.
    for (int index = 0; index < kMessageCount; ++index) {
        const auto message = static_cast<MessageId>(index);
        if (message == MessageId::StateWillBeDeletedRenumber ||
            message == MessageId::StateWillBeInsertedRenumber)
            continue;
        // Only entries with English text are checked, so an entry empty in both languages, such as
        // Unused172, passes.
        if (!En(message).empty()) {
            EXPECT_FALSE(Tr(message).empty()) << "message " << index;
        }
    }
}

TEST(MessageTableTest, EmptyEntries) {
    EXPECT_EQ(En(MessageId::Unused172), "");
    EXPECT_EQ(Tr(MessageId::Unused172), "");
    // The two file dialog titles are empty in English but filled in Turkish, so a Turkish text
    // does not imply an English one.
    EXPECT_EQ(En(MessageId::SaveFileDialogTitle), "");
    EXPECT_EQ(En(MessageId::OpenFileDialogTitle), "");
    EXPECT_EQ(Tr(MessageId::SaveFileDialogTitle), "Dosya Sakla");
    EXPECT_EQ(Tr(MessageId::OpenFileDialogTitle), "Dosya Aç");
    EXPECT_FALSE(En(MessageId::StateWillBeDeletedRenumber).empty());
    EXPECT_FALSE(En(MessageId::StateWillBeInsertedRenumber).empty());
    EXPECT_EQ(Tr(MessageId::StateWillBeDeletedRenumber), "");
    EXPECT_EQ(Tr(MessageId::StateWillBeInsertedRenumber), "");
}

TEST(MessageTableTest, OutOfRangeIndexGivesEmptyText) {
    // The probes cover a large negative value, -1, exactly kMessageCount, one past it, and 1 <<
    // 30. All of them must take the same out-of-range path.
    for (int index : {-1000, -1, kMessageCount, kMessageCount + 1, 1 << 30}) {
        const auto message = static_cast<MessageId>(index);
        // ASSERT stops this probe before the string comparisons if null comes back.
        ASSERT_NE(MessageString(message, Language::English), nullptr);
        EXPECT_STREQ(MessageString(message, Language::English), "") << index;
        EXPECT_STREQ(MessageString(message, Language::Turkish), "") << index;
    }
    // The last valid index must still hold text, so the table reaches all kMessageCount entries.
    EXPECT_NE(En(static_cast<MessageId>(kMessageCount - 1)), "");
}

TEST(MessageTableTest, BilingualEntriesAreTheSameInBothLanguages) {
    // These two entries carry both languages in one string, so both lookups return the same text.
    for (MessageId message : {MessageId::FileDoesNotExist, MessageId::FileIsReadOnly})
        EXPECT_EQ(En(message), Tr(message)) << static_cast<int>(message);
    EXPECT_EQ(En(MessageId::FileDoesNotExist), " dosyası bulunamadı... / file does not exist...");
}

// Holds one quoted text per language. The Turkish side is skipped when it is null.
struct Case {
    MessageId message;
    const char* english;
    const char* turkish;  // nullptr: not checked
};

// Texts as other parts of the program compose or compare them, blanks included.
const Case kCases[] = {
    {MessageId::DiscreteInputs, "Discrete Inputs", "Sayısal Girişler"},
    {MessageId::CheckBoxForPermanentOperation, "Check box for permanent operation",
     "Sürekli çıkış için kutuyu işaretleyin"},
    {MessageId::WrongTimeValue, "Wrong time value...", "Hatalı giriş..."},
    {MessageId::LineWillBeDeleted, "Line will be deleted...", "Satır silinecek..."},
    {MessageId::LastLineNotEmptyInsertLine, "Last line is NOT empty and will be deleted. Insert line?",
     "Son satır boş DEĞİL ve silinecek. Satır eklensin mi?"},
    {MessageId::UnsavedDataExitApplication,
     "There exists unsaved data and all unsaved data will be lost. Do you want to exit application?",
     "Saklanmamış bilgiler var ve saklanmamış bilgiler kaybolacak. Uygulamayı kapatmak istiyor musunuz?"},
    {MessageId::Done, "Done", "Tamam"},
    {MessageId::TimerParameters, "Timer Parameters", "Zaman Rölesi Ayarları"},
    {MessageId::CounterParameters, "Counter Parameters", "Sayıcı Ayarları"},
    {MessageId::UsedMoreThanOnceAsOutputCoil,
     ", can not be used more then once as an output coil. Refer to user manual for output coil usage rules.",
     ", çıkış kontağı olarak birden fazla defa kullanılamaz. Çıkış kontağının kullanım kuralları için "
     "kullanım kılavuzuna bakınız."},
    {MessageId::DownloadingToDevice, "Downloading to device : ", "Veri aktarılıyor. Cihaz : "},
    {MessageId::WrongFileOrCorrupted, "Wrong file or file corrupted!", "Yanlış dosya veya dosya bozuk!"},
    {MessageId::UnsavedDataStartNewWork,
     "There exists unsaved data and all unsaved data will be lost. Would you like to start a new work?",
     "Saklanmamış bilgiler var ve saklanmamış bilgiler kaybolacak. Yeni bir çalışma başlatmak istiyor "
     "musunuz?"},
    {MessageId::UnsavedDataLoadAnotherWork,
     "There exists unsaved data and all unsaved data will be lost. Would you like to load another work?",
     "Saklanmamış bilgiler var ve saklanmamış bilgiler kaybolacak. Başka bir çalışmayı yüklemek istiyor "
     "musunuz?"},
    {MessageId::Warnings, "Warnings", "Uyarılar"},
    {MessageId::ReviewWarningsBeforeDownload, "Would you like to review \"Warnings\" before download?",
     "Veri aktarımından önce \"Uyarılar\"ı incelemek ister misiniz?"},
    {MessageId::TimerInputUsedMoreThanOnce, " (timer) input is used more then once.",
     " (zaman rölesi) girişi birden fazla defa kullanılmış."},
    {MessageId::CounterInputUsedMoreThanOnce, " (counter) input is used more then once.",
     " (sayıcı) birden fazla defa kullanılmış."},
    {MessageId::FileVersionIs, "The version of the file that you want to load is ", nullptr},
    {MessageId::VersionNotSupported, ". This editor does not support this version.", nullptr},
    {MessageId::WelcomeScreen, "Welcome Screen", "Açılış Ekranı"},
    {MessageId::IoStatesScreen, "I/O States Screen", "G/Ç Durum Ekranı"},
    {MessageId::EndSuffix, " - End", " - Son"},
    {MessageId::ValidRangeTMinTo, "Valid range: t.Min ... ", "Tanımlı aralık: t.Min ... "},
    {MessageId::EnterNewValueStateTimeRange, ". Enter a new value...", ". Yeni bir değer girin..."},
    {MessageId::StateInsertedAtLine, "A new state will be inserted at line ",
     ". satıra yeni bir durum eklenecek ve "},
    {MessageId::AndStateAtLine, " and the state at line ",
     ". satırdaki durum silinecek. Durum sıra numaraları, \"sonraki durum\" indeksleri ve Menü Tasarımı "
     "Listelerindeki Parametre no'ları güncellenecek. Devam etmek istiyor musunuz?"},
    {MessageId::StateAtLine, "The state at line ", ". satır silinecek ve "},
    {MessageId::MenuDesignerPrefix, "Menu Designer; ", "Menü Tasarımı; "},
    {MessageId::SmAParameterNumbersUpdated, ".List, Parametre no's are updated for \"SmA;t.Set\".",
     ".Liste, \"SmA;t.Set\" için Parametre no'ları güncellendi."},
    {MessageId::ValidRangePrefix, "Valid range: ", "Tanımlı aralık: "},
    {MessageId::EnterNewValue, ". Enter a new value...", ". Yeni bir değer girin..."},
    {MessageId::OnIf, " = ON, if;   ", " = ON, Eğer;   "},
    {MessageId::Enabled, "Enabled  ", nullptr},
    {MessageId::Disabled, "Disabled  ", nullptr},
    {MessageId::OffIf, " = OFF, if;   ", " = OFF, Eğer;   "},
    {MessageId::AnalogInputs, "  Analog Inputs  ", nullptr},
    {MessageId::DegreeSymbolNote, "Enter [ \" ] to display ( ° ) degree symbol.", nullptr},
    {MessageId::PortraitLandscapePrints,
     " Portrait Prints: -------------------------------------------------------------- Landscape Prints: ",
     " Dikey Çıktılar: --------------------------------------------------------------- Yatay Çıktılar:  "},
    {MessageId::LadderDiagram, "Ladder Diagram", "\"Ladder\" Diyagram"},
    {MessageId::DeviceFirmwareVersionIs, "Device firmware version is ", "Cihaz yazılım sürümü: "},
    {MessageId::ContactNotFound, "Could not find contact...", "Kontak bulunamadı..."},
    {MessageId::CoilNotFound, "Could not find coil...", "Çıkış bulunamadı..."},
    {MessageId::DeviceType, "Device Type: ", "Cihaz Tipi: "},
    {MessageId::FirmwareVersion, ", Firmware Version: ", ", Yazılım Sürümü: "},
    {MessageId::RtcwaFrontPanelNote,
     "RTCWA parameters may be updated via KT7 front panel with (SET3->Password=C7A8) if \"LCD Prog.\" is "
     "\"Yes\".",
     "\"LCD Prog.\" \"Var\" işaretli ise RTCWA ayarları (SET3->Şifre=C7A8) ile cihaz üzerinden "
     "güncellenebilir."},
    {MessageId::InMenuDesigner, " in Menu Designer", nullptr},
    {MessageId::AndSeparator, ", and ", nullptr},
    {MessageId::InRuntimeScreens, " in Runtime Screens", nullptr},
    {MessageId::BaudRate, " Baud Rate ", " Haberleşme Hızı "},
    {MessageId::ConnectedDeviceIsV, "Connected device is V", "Bağlı cihaz sürümü: V"},
    {MessageId::FeaturesNotSupported,
     ". Following feature(s) not supported: ", ". Desteklenmeyen özellikler: "},
    {MessageId::MinimumVersionShouldBeV, ". Minimum version should be V", ". Gerekli minimum sürüm: V"},
    {MessageId::DownloadNotPossible, ". Download not possible.", ". Aktarım mümkün değil."},
    {MessageId::EnterZeroForFastestResponse, "Enter \"0\" for fastest response", nullptr},
};

// English is always compared, and Turkish only where the case gives a text.
TEST(MessageTableTest, QuotedTexts) {
    for (const Case& c : kCases) {
        EXPECT_EQ(En(c.message), c.english) << "message " << static_cast<int>(c.message);
        if (c.turkish) {
            EXPECT_EQ(Tr(c.message), c.turkish) << "message " << static_cast<int>(c.message);
        }
    }
}

TEST(MessageTableTest, ComposedTurkishStateQuestionReadsAsOneSentence) {
    // N + 123 + "48" + 124 in Turkish, 123 + N + 124 + "48" + 125 in English.
    const std::string turkish = "5" + Tr(MessageId::StateInsertedAtLine) + "48" +
                                Tr(MessageId::AndStateAtLine) + Tr(MessageId::StateWillBeDeletedRenumber);
    // rfind with position 0 finds a match only at index 0, so this is a starts-with check.
    // Everything after the quoted prefix may change freely. With N = 5 and 48, the Turkish
    // sentence is "5" + StateInsertedAtLine + "48" + AndStateAtLine, and the empty Turkish closing
    // adds nothing.
    EXPECT_EQ(turkish.rfind("5. satıra yeni bir durum eklenecek ve 48. satırdaki durum silinecek.", 0), 0u);
    // English puts each number after its piece. For the expected prefix to hold, the closing piece
    // must begin with " will be deleted." right after "48".
    const std::string english = En(MessageId::StateInsertedAtLine) + "5" + En(MessageId::AndStateAtLine) +
                                "48" + En(MessageId::StateWillBeDeletedRenumber);
    EXPECT_EQ(
        english.rfind("A new state will be inserted at line 5 and the state at line 48 will be deleted.", 0),
        0u);
}

TEST(MessageTableTest, EveryTextFitsTheCodePage) {
    // Texts travel through the code page (file names, printing, the device), so none may lose a
    // character on the way.
    for (int index = 0; index < kMessageCount; ++index) {
        for (Language language : {Language::English, Language::Turkish}) {
            // Every index is read in both languages, including empty entries, which trivially
            // round-trip.
            const std::string text = MessageString(static_cast<MessageId>(index), language);
            // Converting to code page 1254 and back must give the same UTF-8 text.
            EXPECT_EQ(Cp1254ToUtf8(Utf8ToCp1254(text)), text) << "message " << index;
            const std::string bytes = Utf8ToCp1254(text);
            // A '?' that appears in the converted bytes but not in the source marks a character
            // that could not be converted. This fails the message even where the round trip would
            // hide it.
            EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '?'), std::count(text.begin(), text.end(), '?'))
                << "message " << index;
        }
    }
}

}  // namespace
}  // namespace kt7
