/*
 * Builds the weekly alarm window on the shared clock-alarm form: a fixed column list, a
 * description and a row builder that turns the alarm chosen by its tab into one grid row per
 * channel. The constructor puts a weekly overview widget below the grid and fills it. The
 * `UpdateCells` override refreshes the inherited cells first and then redraws the overview for the
 * current alarm and language. The overview must exist before the first `UpdateCells` call, because
 * the override dereferences it.
 */
#include "gui/tables/RTCWeeklyAlarmsUnit.h"

#include "gui/tables/WeeklyAlarmOverview.h"
#include "model/AlarmRecords.h"
#include "tables/ClockAlarmRules.h"

namespace kt7 {

namespace {

// Both arguments are ignored: every ON and OFF time cell, in every row, gets the same mask.
EditMask TimeMask(const ProjectBlocks&, int) {
    return kAlarmTimeMask;
}

// Each row is a channel; its fields are numbered by channel ("OnTime2").
const TableColumn kColumns[] = {
    {{"Channel No", "Kanal No"}, 60}, {{"LCD Prog.", "LCD Prog."}, 60, "LcdProg"},
    {{"ON", "Açma"}, 40, "On"},       {{"ON Time", "Açma Zamanı"}, 75, "OnTime", 0, TimeMask},
    {{"OFF", "Kapatma"}, 50, "Off"},  {{"OFF Time", "Kapatma Zam."}, 75, "OffTime", 0, TimeMask},
    {{"Mon", "Pzt"}, 30, "Mon"},      {{"Tue", "Sal"}, 30, "Tue"},
    {{"Wed", "Çrş"}, 30, "Wed"},      {{"Thr", "Prş"}, 30, "Thr"},
    {{"Fri", "Cum"}, 30, "Fri"},      {{"Sat", "Cmt"}, 30, "Sat"},
    {{"Sun", "Paz"}, 30, "Sun"},      {{"Comment", "Notlar"}, 280, "Comment", 45},
};

const TableWindowDescription kDescription{MessageId::WeeklyAlarms, "RTCWA", kColumns, nullptr,
                                          kAlarmChannelCount};

const ClockAlarmWindow kWindow{
    "RTCWA",
    {"RTCWA parameters may be updated via KT7 front panel with (SET3->Password=C7A8) if \"LCD Prog.\" is "
     "\"Yes\".",
     "\"LCD Prog.\" \"Var\" işaretli ise RTCWA ayarları (SET3->Şifre=C7A8) ile cihaz üzerinden "
     "güncellenebilir."},
    [](int alarm) {
        std::vector<TableGridRow> channels;
        // Channels run from 1 to kAlarmChannelCount. Each row keeps the alarm as its element and
        // uses the channel number as both field suffix and name. For example, channel 3 reads
        // "OnTime3" and shows "3" in the name column.
        for (int channel = 1; channel <= kAlarmChannelCount; ++channel)
            channels.push_back({alarm, std::to_string(channel), std::to_string(channel)});
        return channels;
    },
};

}  // namespace

TRTCWeeklyAlarmsForm::TRTCWeeklyAlarmsForm(Project& project, DialogRunner run, QWidget* parent)
    : TClockAlarmForm(project, kDescription, kWindow, std::move(run), parent) {
    // Created before the `UpdateCells` call below, since the override draws into it.
    Overview = new WeeklyAlarmOverview(project.Blocks(), this);
    Overview->setObjectName("WeeklyAlarmOverview");
    AddOverview(Overview);
    UpdateCells();
}

void TRTCWeeklyAlarmsForm::UpdateCells() {
    // The inherited cells are refreshed first and the overview after them, so both show the same
    // stored values.
    TClockAlarmForm::UpdateCells();
    Overview->Show(Alarm(), CurrentLanguage());
}

}  // namespace kt7
