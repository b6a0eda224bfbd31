/*
 * Prints the run-time screens and the menu designer as table grids taken from the project's LCD
 * tables. LcdGrid builds a table model over a slice of one named table with the given columns,
 * gives each row a label, and converts the model into a PrintedGrid. PrintRunTimeScreens collects
 * one labelled block per screen and leaves the paging to PrintBlockPages. PrintMenuDesign lays out
 * one page per menu level itself, with the level's password grid above its menu-line grid.
 */
#include "gui/print/LcdDesignPrinters.h"

#include <string>

#include "gui/print/PrintedGrids.h"
#include "gui/tables/TableGrid.h"
#include "lang/Messages.h"
#include "model/Project.h"

namespace kt7 {

namespace {

// Passed to PrintBlockPages as the number of screen blocks that share one page.
constexpr int kScreensPerPage = 4;

// Each entry holds an English and a Turkish header, a number and, for every column but the first,
// the table field it shows.
const TableColumn kSubScreenColumns[] = {
    {{"SubScr.No", "Alt Ekr.No"}, 60},
    {{"Active", "Aktif"}, 45, "Active"},
    {{"Line 1", "1.Satır"}, 120, "Line1"},
    {{"Line 2", "2.Satır"}, 120, "Line2"},
    {{"Parameter", "Parametre"}, 150, "Parameter"},
    {{"Param.No", "Param.No"}, 60, "ParamNo"},
    {{"Row", "Satır"}, 35, "Row"},
    {{"Col.", "Kol."}, 35, "Col"},
    {{"Duration", "Süre"}, 60, "Duration"},
    {{"B/Light", "Işık"}, 60, "Backlight"},
    {{"Comment", "Notlar"}, 200, "Comment"},
};

const TableColumn kPasswordColumns[] = {
    {{"Password Active", "Şifre Aktif"}, 90, "PasswordActive"},
    {{"Line 1", "1.Satır"}, 120, "Line1"},
    {{"Line 2", "2.Satır"}, 120, "Line2"},
    {{"Password", "Şifre"}, 70, "Password"},
    {{"Row", "Satır"}, 40, "Row"},
    {{"Col.", "Kol."}, 40, "Col"},
};

const TableColumn kMenuLineColumns[] = {
    {{"Seq.No", "Sıra No"}, 70, "Seq"},
    {{"Line 1", "1.Satır"}, 120, "Line1"},
    {{"Line 2", "2.Satır"}, 120, "Line2"},
    {{"Parameter", "Parametre"}, 150, "Parameter"},
    {{"Param.No", "Param.No"}, 60, "ParamNo"},
    {{"Row", "Satır"}, 35, "Row"},
    {{"Col.", "Kol."}, 35, "Col"},
    {{"Comment", "Notlar"}, 200, "Comment"},
};

// The rows `first` … `first + count − 1` of an LCD table, named by `name`.
PrintedGrid LcdGrid(Project& project, const char* table, std::span<const TableColumn> columns, int first,
                    int count, std::string (*name)(int index)) {
    TableGridModel model(project, *FindTableElement(table)->table, columns, nullptr, nullptr);
    std::vector<TableGridRow> rows;
    // Row numbers are absolute table rows, while the label gets the index within the slice. For
    // example, first 9 and count 8 give rows 9 to 16, which CountFromOne labels 1 to 8.
    for (int index = 0; index < count; ++index) rows.push_back({first + index, {}, name(index)});
    model.SetRows(std::move(rows));
    // The grid comes from the model only after its rows are set, so it holds exactly the rows
    // chosen above.
    return PrintedGridOf(model);
}

// Turns a zero-based index into a count from one: 0 gives "1".
std::string CountFromOne(int index) {
    return std::to_string(index + 1);
}

// Screen 0 has its own welcome caption. Every other screen shows the screen-number message, the
// number, "  -  Scr" and the number again; screen 3 ends in "3  -  Scr3".
QString ScreenLabel(int screen, Language language) {
    if (screen == 0) return QString::fromUtf8(MessageString(MessageId::WelcomeScreen, language));
    return QString::fromUtf8(MessageString(MessageId::ScreenNo, language)) + QString::number(screen) +
           "  -  Scr" + QString::number(screen);
}

}  // namespace

void PrintRunTimeScreens(PrintCanvas& canvas, Project& project) {
    const Language language = canvas.Frame().language;
    std::vector<PrintedBlock> blocks;
    // Each screen owns kSubScreenCount consecutive SubScreen rows, and screen s starts at row s ×
    // kSubScreenCount + 1. With 8 sub-screens, screen 2 covers rows 17 to 24.
    for (int screen = 0; screen < kRunTimeScreenCount; ++screen)
        blocks.push_back({ScreenLabel(screen, language),
                          LcdGrid(project, "SubScreen", kSubScreenColumns, screen * kSubScreenCount + 1,
                                  kSubScreenCount, CountFromOne)});
    PrintBlockPages(canvas, PrintSection::RunTimeScreens, blocks, kScreensPerPage);
}

void PrintMenuDesign(PrintCanvas& canvas, Project& project) {
    const Language language = canvas.Frame().language;
    // Indexed by level − 1 in the title below.
    const MessageId levels[kMenuLevelCount] = {MessageId::Level1, MessageId::Level2, MessageId::Level3};
    for (int level = 1; level <= kMenuLevelCount; ++level) {
        // One password row per level, and its row number is the level itself. Its label is left
        // empty.
        const PrintedGrid password =
            LcdGrid(project, "MenuPswd", kPasswordColumns, level, 1, [](int) { return std::string(); });
        // Each level owns kMenuLineCount consecutive MenuLine rows, starting at (level − 1) ×
        // kMenuLineCount + 1.
        const PrintedGrid lines = LcdGrid(project, "MenuLine", kMenuLineColumns,
                                          (level - 1) * kMenuLineCount + 1, kMenuLineCount, CountFromOne);
        // The page's design width is worked out from the section's design width and the line
        // grid's widths. This is done for each level's page.
        canvas.StartPage(FittingDesignWidth(SectionInfo(PrintSection::MenuDesign).designWidth, lines.widths));
        canvas.Title(QString::fromUtf8(SectionCaption(PrintSection::MenuDesign, language)) + " - " +
                     QString::fromUtf8(MessageString(levels[level - 1], language)));
        // First 1 and last 2 print the header and grid row 1, the level's only password row.
        canvas.Grid(password, kFirstBlockY, 1, 2);
        // The line grid starts one header-plus-one-row grid height below the password grid, plus a
        // 20-unit gap.
        const int linesY = kFirstBlockY + GridHeightUnits(1) + 20;
        // A last of kMenuLineCount + 1 prints every row from 1 to kMenuLineCount under the header.
        canvas.Grid(lines, linesY, 1, kMenuLineCount + 1);
    }
}

}  // namespace kt7
