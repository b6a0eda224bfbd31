/*
 * Builds the yearly alarm window on the shared clock-alarm form: ON and OFF day, month and year
 * columns, each picked from a list that is shown whole. There is a single grid row for the alarm
 * chosen by its tab. The constructor adds a yearly overview widget below the grid and fills it.
 * The `UpdateCells` override refreshes the inherited cells and then redraws that overview, so the
 * overview has to be created before the first `UpdateCells` call.
 */
#include "gui/tables/RTCYearlyAlarmsUnit.h"

#include "gui/tables/YearlyAlarmOverview.h"

namespace kt7 {

namespace {

// The date lists show all their items at once.
constexpr int kDayColumns = 2, kMonthColumns = 1, kYearColumns = 4;

// The last value of each date column is its list's column count, which makes the grid open that
// list as a column list rather than a drop-down.
const TableColumn kColumns[] = {
    {{"Channel No", "Kanal No"}, 60},
    {{"LCD Prog.", "LCD Prog."}, 60, "LcdProg"},
    {{"ON Day", "Açma Günü"}, 80, "OnDay", 0, nullptr, nullptr, false, kDayColumns},
    {{"ON Month", "Açma Ayı"}, 80, "OnMonth", 0, nullptr, nullptr, false, kMonthColumns},
    {{"ON Year", "Açma Yılı"}, 80, "OnYear", 0, nullptr, nullptr, false, kYearColumns},
    {{"OFF Day", "Kapatma Günü"}, 80, "OffDay", 0, nullptr, nullptr, false, kDayColumns},
    {{"OFF Month", "Kapatma Ayı"}, 80, "OffMonth", 0, nullptr, nullptr, false, kMonthColumns},
    {{"OFF Year", "Kapatma Yılı"}, 80, "OffYear", 0, nullptr, nullptr, false, kYearColumns},
    {{"Comment", "Notlar"}, 280, "Comment", 45},
};

// The count of 1 gives the initial model a single row before the form's row builder replaces it.
const TableWindowDescription kDescription{MessageId::YearlyAlarms, "RTCYA", kColumns, nullptr, 1};

// Only the first record of a yearly alarm is in use: one row, channel 1.
const ClockAlarmWindow kWindow{
    "RTCYA",
    {"RTCYA parameters may be updated via KT7 front panel with (SET3->Password=C7A9) if \"LCD Prog.\" is "
     "\"Yes\".",
     "\"LCD Prog.\" \"Var\" işaretli ise RTCYA ayarları (SET3->Şifre=C7A9) ile cihaz üzerinden "
     "güncellenebilir."},
    [](int alarm) {
        // The empty suffix makes the fields resolve by their plain names, such as "OnDay", and the
        // row is named "1".
        return std::vector<TableGridRow>{{alarm, "", "1"}};
    },
};

}  // namespace

TRTCYearlyAlarmsForm::TRTCYearlyAlarmsForm(Project& project, DialogRunner run, QWidget* parent)
    : TClockAlarmForm(project, kDescription, kWindow, std::move(run), parent) {
    // Created before the `UpdateCells` call below, since the override draws into it.
    Overview = new YearlyAlarmOverview(project.Blocks(), this);
    Overview->setObjectName("YearlyAlarmOverview");
    AddOverview(Overview);
    UpdateCells();
}

void TRTCYearlyAlarmsForm::UpdateCells() {
    // Cells first, then the overview, so both show the same stored values.
    TClockAlarmForm::UpdateCells();
    Overview->Show(Alarm(), CurrentLanguage());
}

}  // namespace kt7
