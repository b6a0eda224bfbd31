/*
 * This is the run-time screen designer window, built on the generic table form. A tab bar picks
 * the screen, and the grid shows that screen's sub-screen rows. Below them are the LCD preview, a
 * settings page, and the two pictures. The settings page switches between the welcome screen's LCD
 * backlight settings and each screen's ladder-comment and loop settings. Fields outside the grid
 * save through Store, which writes the project field, refreshes everything through UpdateCells,
 * and passes the edit to the grid model's hook. UpdateCells always ends in UpdatePreview. A
 * walk-through replaces the preview with timed frames and disables editing until it ends.
 */
#include "gui/lcd/RunTimeScreenUnit.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

#include "gui/lcd/LcdPreviewWidget.h"
#include "gui/lcd/RunTimeScreenPictures.h"
#include "lcd/LcdFieldRules.h"
#include "lcd/LcdPreview.h"
#include "lcd/ScreenRules.h"
#include "sim/ScreenWalkthrough.h"
#include "tables/LadderCommentRules.h"

namespace kt7 {

namespace {

// Every row of the Duration column gets the same mask, whatever the blocks and row.
EditMask SecondsMask(const ProjectBlocks&, int) {
    return kScreenSecondsMask;
}

constexpr int kLine1Column = 2;
constexpr int kLine2Column = 3;

const TableColumn kColumns[] = {
    {{"SubScr.No", "Alt Ekr.No"}, 62},
    {{"Active", "Aktif"}, 45, "Active"},
    {{"Line 1", "1.Sat\xC4\xB1r"}, 118, "Line1", PackedText<16>::kCapacity, nullptr, nullptr, true},
    {{"Line 2", "2.Sat\xC4\xB1r"}, 118, "Line2", PackedText<16>::kCapacity, nullptr, nullptr, true},
    {{"Parameter", "Parametre"}, 112, "Parameter"},
    {{"Param.No", "Param.No"}, 55, "ParamNo"},
    {{"Row", "Sat\xC4\xB1r"}, 38, "Row"},
    {{"Col.", "Kol."}, 38, "Col"},
    {{"Duration", "S\xC3\xBCre"}, 60, "Duration", 0, SecondsMask},
    {{"B/Light", "I\xC5\x9F\xC4\xB1k"}, 62, "Backlight"},
    {{"Comment", "Notlar"}, 240, "Comment", PackedText<45>::kCapacity},
};

const TableWindowDescription kDescription{MessageId::RunTimeScreens, "SubScreen", kColumns, nullptr,
                                          kSubScreenCount};

constexpr BilingualText kLoopsWord{"loop(s)", "tekrar"};
constexpr BilingualText kWalkthroughCaption{"LCD walk-through", "LCD Gezinti"};
constexpr BilingualText kStopCaption{"Stop", "Durdur"};

// Like the window of the program it stands for, the designer opens on the page last shown.
int lastShownScreen = kWelcomeScreen;

// This assumes the table name is found; the result is dereferenced without a check.
const TableFields& Table(const char* name) {
    return *FindTableElement(name)->table;
}

// Converts using the string's stored length.
QString Text(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace

TRunTimeScreenForm::TRunTimeScreenForm(Project& project, DialogRunner run, QWidget* parent)
    : TTableForm(project, kDescription, std::move(run), parent) {
    // The first tab starts blank and gets its caption in UpdateCells; the remaining tabs are
    // numbered 1 up to kRunTimeScreenCount − 1.
    TabSet->addTab(QString());
    for (int screen = 1; screen < kRunTimeScreenCount; ++screen) TabSet->addTab(QString::number(screen));
    TabSet->setUsesScrollButtons(false);
    // 33 tabs in one row: narrow tabs, the shown one white with a blue edge.
    TabSet->setStyleSheet(
        "QTabBar::tab { padding: 3px 5px; min-width: 12px; background: #E4E4E4; border: 1px solid #A0A0A0;"
        " border-bottom: none; margin-right: 1px; }"
        "QTabBar::tab:selected { background: white; border-top: 2px solid #2060C0; }"
        "QTabBar::tab:disabled { color: #909090; }");
    TabSet->show();
    // The last shown page is restored before the handler is connected, so this does not run it;
    // ShowScreenRows is called directly below instead.
    TabSet->setCurrentIndex(lastShownScreen);
    connect(TabSet, &QTabBar::currentChanged, this, [this](int page) {
        lastShownScreen = page;
        ShowScreenRows();
        UpdateCells();
    });
    ShowScreenRows();
    // The grid is sized for exactly kSubScreenCount rows.
    Grid()->setFixedSize(Grid()->SizeFor(kSubScreenCount));
    connect(Grid()->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { UpdatePreview(); });
    // Every entry in the table, each keystroke of a line included, shows in the preview at once.
    connect(Grid()->Model(), &QAbstractItemModel::dataChanged, this, [this] { UpdatePreview(); });
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { WatchLineEditor(now); });
    // The degree-sign note shows only while a grid editor is open.
    connect(Grid()->Delegate(), &QAbstractItemDelegate::closeEditor, this, [this] { DegreeNote->hide(); });

    auto* lower = new QHBoxLayout;
    lower->addWidget(BuildPreview(), 0, Qt::AlignTop);
    settings_ = new QStackedWidget(this);
    settings_->addWidget(BuildWelcomeSettings());
    settings_->addWidget(BuildScreenSettings());
    lower->addWidget(settings_, 0, Qt::AlignTop);
    auto* notes = new QVBoxLayout;
    auto* priority = new QHBoxLayout;
    PriorityArrow = new PriorityArrowPicture(this);
    PriorityLabel = new QLabel(this);
    PriorityLabel->setWordWrap(true);
    PriorityLabel->setFixedWidth(190);
    priority->addWidget(PriorityArrow, 0, Qt::AlignVCenter);
    priority->addWidget(PriorityLabel);
    notes->addLayout(priority);
    ActiveSubScreens = new ActiveSubScreensPicture(this);
    notes->addWidget(ActiveSubScreens, 0, Qt::AlignHCenter);
    notes->addStretch();
    lower->addLayout(notes);
    lower->addStretch();
    Extras()->addLayout(lower);

    WalkthroughTimer = new QTimer(this);
    WalkthroughTimer->setSingleShot(true);
    // The timer is single-shot: each step starts it again with that frame's duration.
    connect(WalkthroughTimer, &QTimer::timeout, this, &TRunTimeScreenForm::StepWalkthrough);
    // This is the first fill of texts and values, and it needs every widget above to exist.
    UpdateCells();
}

TRunTimeScreenForm::~TRunTimeScreenForm() = default;

QWidget* TRunTimeScreenForm::BuildPreview() {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    ScreenLabel = new QLabel(column);
    QFont bold = ScreenLabel->font();
    bold.setBold(true);
    ScreenLabel->setFont(bold);
    Preview = new LcdPreviewWidget(column);
    // Fixed at the hint, which is twice the design size.
    Preview->setFixedSize(Preview->sizeHint());
    SubScreenLabel = new QLabel(column);
    DegreeNote = new QLabel(column);
    DegreeNote->setStyleSheet("color: blue;");
    QSizePolicy keepRoom = DegreeNote->sizePolicy();
    // The hidden note keeps its space, so the layout does not move when it appears.
    keepRoom.setRetainSizeWhenHidden(true);
    DegreeNote->setSizePolicy(keepRoom);
    DegreeNote->hide();
    WalkthroughButton = new QPushButton(column);
    // So that it does not become the default button when it takes the focus.
    WalkthroughButton->setAutoDefault(false);
    connect(WalkthroughButton, &QPushButton::clicked, this, [this] {
        if (Walking())
            StopWalkthrough();
        else
            StartWalkthrough();
    });
    layout->addWidget(ScreenLabel);
    layout->addWidget(Preview);
    layout->addWidget(SubScreenLabel);
    layout->addWidget(DegreeNote);
    layout->addWidget(WalkthroughButton, 0, Qt::AlignLeft);
    return column;
}

QLineEdit* TRunTimeScreenForm::AddOutsideEdit(QWidget* parent, int capacity, const QString& mask,
                                              const char* table, const char* field) {
    auto* edit = new QLineEdit(parent);
    // Without a mask, the length is limited to `capacity`; with a mask, the mask sets the length
    // and the callers pass 0.
    if (mask.isEmpty())
        edit->setMaxLength(capacity);
    else
        edit->setInputMask(mask);
    // This filter disables the tab bar while this edit has the focus (see eventFilter).
    edit->installEventFilter(this);
    // Left or confirmed with Enter; a masked edit hands over its blanks, which count as 0.
    connect(edit, &QLineEdit::editingFinished, this, [this, edit, table, field] {
        const QString typed = edit->inputMask().isEmpty() ? edit->text() : edit->displayText();
        Store(table, field, typed.toStdString());
    });
    return edit;
}

QWidget* TRunTimeScreenForm::BuildWelcomeSettings() {
    auto* page = new QWidget(this);
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    LcdBacklightBox = new QGroupBox(page);
    auto* times = new QGridLayout(LcdBacklightBox);
    const QString mask = InputMask(kFlashingTimeMask);
    flashingOnLabel_ = new QLabel(LcdBacklightBox);
    FlashingOnEdit = AddOutsideEdit(LcdBacklightBox, 0, mask, "LCD", "FlashingON");
    flashingOnHint_ = new QLabel(LcdBacklightBox);
    flashingOffLabel_ = new QLabel(LcdBacklightBox);
    FlashingOffEdit = AddOutsideEdit(LcdBacklightBox, 0, mask, "LCD", "FlashingOFF");
    flashingOffHint_ = new QLabel(LcdBacklightBox);
    for (QLineEdit* edit : {FlashingOnEdit, FlashingOffEdit}) edit->setFixedWidth(40);
    times->addWidget(flashingOnLabel_, 0, 0);
    times->addWidget(FlashingOnEdit, 0, 1);
    times->addWidget(flashingOnHint_, 0, 2);
    times->addWidget(flashingOffLabel_, 1, 0);
    times->addWidget(FlashingOffEdit, 1, 1);
    times->addWidget(flashingOffHint_, 1, 2);
    IoBacklightBox = new QGroupBox(page);
    IoBacklightButtons =
        AddSettingChoices(IoBacklightBox, *FindTableField({&Table("LCD"), 0}, "IoBacklight"));
    layout->addWidget(LcdBacklightBox, 0, Qt::AlignTop);
    layout->addWidget(IoBacklightBox, 0, Qt::AlignTop);
    layout->addStretch();
    return page;
}

QWidget* TRunTimeScreenForm::BuildScreenSettings() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    LadderCommentBox = new QGroupBox(page);
    auto* comment = new QHBoxLayout(LadderCommentBox);
    LadderCommentButtons = new QButtonGroup(LadderCommentBox);
    // Each button's id is its index in kYesNoItems; the click handler uses it to pick the item
    // stored.
    for (int item = 0; item < static_cast<int>(std::size(kYesNoItems)); ++item) {
        auto* radio = new QRadioButton(LadderCommentBox);
        LadderCommentButtons->addButton(radio, item);
        comment->addWidget(radio);
    }
    connect(LadderCommentButtons, &QButtonGroup::idClicked, this,
            [this](int item) { Store("Screen", "LC", kYesNoItems[item].english); });
    LadderCommentEdit =
        AddOutsideEdit(LadderCommentBox, PackedText<20>::kCapacity, QString(), "Screen", "LadderComment");
    LadderCommentEdit->setFixedWidth(160);
    comment->addWidget(LadderCommentEdit);
    LoopsBox = new QGroupBox(page);
    auto* loops = new QGridLayout(LoopsBox);
    LoopsEdit = AddOutsideEdit(LoopsBox, 0, InputMask(kScreenSecondsMask), "Screen", "Loops");
    LoopsEdit->setFixedWidth(40);
    loopsWord_ = new QLabel(LoopsBox);
    TotalDurationLabel = new QLabel(LoopsBox);
    loops->addWidget(LoopsEdit, 0, 0);
    loops->addWidget(loopsWord_, 0, 1);
    loops->setColumnStretch(2, 1);
    loops->addWidget(TotalDurationLabel, 1, 0, 1, 3);
    layout->addWidget(LadderCommentBox);
    layout->addWidget(LoopsBox);
    return page;
}

int TRunTimeScreenForm::Screen() const {
    // With no current tab (index −1), the window works on the welcome screen.
    return TabSet->currentIndex() < 0 ? kWelcomeScreen : TabSet->currentIndex();
}

int TRunTimeScreenForm::SubScreen() const {
    const int row = Grid()->currentIndex().row();
    // With no current row (−1) or one out of range, sub-screen 1 is used.
    return row >= 0 && row < kSubScreenCount ? row + 1 : 1;
}

void TRunTimeScreenForm::SelectRow(int screen) {
    // Out-of-range screens are ignored. A valid one is only remembered here and applied at the
    // next window activation.
    if (screen >= kWelcomeScreen && screen < kRunTimeScreenCount) requestedScreen_ = screen;
}

bool TRunTimeScreenForm::event(QEvent* event) {
    const bool handled = TTableForm::event(event);
    if (event->type() == QEvent::WindowActivate && requestedScreen_ >= 0) {
        // std::exchange clears the request, so later activations leave the tab where the user put
        // it.
        TabSet->setCurrentIndex(std::exchange(requestedScreen_, -1));
    }
    return handled;
}

bool TRunTimeScreenForm::eventFilter(QObject* watched, QEvent* event) {
    // While an outside field has the focus, no tab can be picked. Its value, saved on
    // editingFinished through Screen(), therefore goes to the screen it was typed for.
    if (event->type() == QEvent::FocusIn) TabSet->setEnabled(false);
    if (event->type() == QEvent::FocusOut) TabSet->setEnabled(true);
    return TTableForm::eventFilter(watched, event);
}

void TRunTimeScreenForm::ShowScreenRows() {
    const QModelIndex current = Grid()->currentIndex();
    // Keeps the cursor's cell across screens; with no current cell it starts at row 0, column 1.
    const int row = current.isValid() ? current.row() : 0;
    const int column = current.isValid() ? current.column() : 1;
    std::vector<TableGridRow> rows;
    for (int sub = 1; sub <= kSubScreenCount; ++sub)
        rows.push_back({Screen() * kSubScreenCount + sub, "", std::to_string(sub)});
    Grid()->Model()->SetRows(std::move(rows));
    Grid()->setCurrentIndex(Grid()->Model()->index(row, column));
}

void TRunTimeScreenForm::Store(const char* table, const char* field, const std::string& typed) {
    // Screen rows count from 1 (the welcome screen is row 1); the LCD settings belong to the table.
    const int number = std::string_view(table) == "LCD" ? 0 : Screen() + 1;
    const TableEdit edit =
        FindTableField({&Table(table), number}, field)->set(project_.Blocks(), number, typed);
    // Everything is refreshed so the fields show the value as stored; the edit is then passed on
    // only if the model has a hook.
    UpdateCells();
    if (Grid()->Model()->onEdit) Grid()->Model()->onEdit(edit);
}

void TRunTimeScreenForm::WatchLineEditor(QWidget* now) {
    auto* edit = qobject_cast<QLineEdit*>(now);
    // Only the grid's in-place editors qualify, since they are children of its viewport.
    if (edit == nullptr || edit->parentWidget() != Grid()->viewport()) return;
    const int column = Grid()->currentIndex().column();
    if (column != kLine1Column && column != kLine2Column) return;
    DegreeNote->show();
    // The property marks an editor as already connected, so an editor that gains focus again does
    // not get a second handler.
    if (edit->property("degreeSign").toBool()) return;
    edit->setProperty("degreeSign", true);
    // The line is stored at every keystroke; the editor shows a typed double quote as the LCD will.
    connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        const QString shown = Text(LcdTypedText(text.toStdString()));
        if (shown == text) return;
        // setText moves the cursor to the end and clears the modified flag, so both are put back
        // afterwards.
        const int cursor = edit->cursorPosition();
        edit->setText(shown);
        edit->setCursorPosition(cursor);
        edit->setModified(true);
    });
}

void TRunTimeScreenForm::UpdateCells() {
    const int screen = Screen();
    if (!Walking()) FitScreenParameters(project_.Blocks(), screen);
    TTableForm::UpdateCells();
    const Language language = CurrentLanguage();
    const ProjectBlocks& blocks = project_.Blocks();
    TabSet->setTabText(kWelcomeScreen, Text(MessageString(MessageId::WelcomeScreen, language)));
    WalkthroughButton->setText(Text((Walking() ? kStopCaption : kWalkthroughCaption).In(language)));
    DegreeNote->setText(Text(MessageString(MessageId::DegreeSymbolNote, language)));
    PriorityLabel->setText(Text(MessageString(MessageId::ScreenPriorityNote, language)));
    // Page 0 holds the welcome screen's LCD settings and page 1 the per-screen settings, in the
    // order they were added.
    settings_->setCurrentIndex(screen == kWelcomeScreen ? 0 : 1);

    const auto setting = [&](const char* field) {
        return Text(FindTableField({&Table("LCD"), 0}, field)->get(blocks, 0, language));
    };
    LcdBacklightBox->setTitle(Text(MessageString(MessageId::LcdBacklight, language)));
    flashingOnLabel_->setText(Text(MessageString(MessageId::FlashingOnTime, language)));
    flashingOffLabel_->setText(Text(MessageString(MessageId::FlashingOffTime, language)));
    for (QLabel* hint : {flashingOnHint_, flashingOffHint_})
        hint->setText(Text(MessageString(MessageId::FlashingTimeRange, language)));
    FlashingOnEdit->setText(setting("FlashingON"));
    FlashingOffEdit->setText(setting("FlashingOFF"));
    IoBacklightBox->setTitle(Text(MessageString(MessageId::IoStatesScreenBacklight, language)));
    const auto ioBacklight = ReadListItem(setting("IoBacklight").toStdString(), kIoBacklightItems);
    for (QAbstractButton* radio : IoBacklightButtons->buttons()) {
        const int item = IoBacklightButtons->id(radio);
        radio->setText(Text(kIoBacklightItems[item].In(language)));
        radio->setChecked(ioBacklight == item);
    }

    // Uses the same row number, screen + 1, that Store writes to.
    const TableElement element{&Table("Screen"), screen + 1};
    const auto field = [&](const char* name) {
        return Text(FindTableField(element, name)->get(blocks, screen + 1, language));
    };
    LadderCommentBox->setTitle(Text(MessageString(MessageId::LadderComment, language)));
    LadderCommentEdit->setText(field("LadderComment"));
    // A flag that is neither No nor Yes (a damaged file) checks neither button.
    const auto shown = ReadListItem(field("LC").toStdString(), kYesNoItems);
    // An exclusive group will not uncheck its checked button, so exclusivity is lifted while
    // neither button may need to be checked.
    LadderCommentButtons->setExclusive(false);
    for (QAbstractButton* radio : LadderCommentButtons->buttons()) {
        const int item = LadderCommentButtons->id(radio);
        radio->setText(Text(kYesNoItems[item].In(language)));
        radio->setChecked(shown == item);
    }
    LadderCommentButtons->setExclusive(true);
    LoopsBox->setTitle(Text(MessageString(MessageId::NumberOfLoops, language)));
    LoopsEdit->setText(field("Loops"));
    loopsWord_->setText(Text(kLoopsWord.In(language)));
    UpdatePreview();
}

void TRunTimeScreenForm::UpdatePreview() {
    // The walk-through owns the preview while it plays.
    if (Walking()) return;
    const Language language = CurrentLanguage();
    const ProjectBlocks& blocks = project_.Blocks();
    const int screen = Screen(), sub = SubScreen();
    // Shows the screen's sub-screen that is at the grid's current row.
    Preview->SetPreview(ScreenPreview(blocks, screen, sub));
    ScreenLabel->setText(Text(kt7::ScreenLabel(screen, language)));
    SubScreenLabel->setText(Text(kt7::SubScreenLabel(screen, sub, language)));
    TotalDurationLabel->setText(Text(TotalDurationText(ScreenTotalSeconds(blocks, screen), language)));
    ActiveSubScreens->SetCount(ActiveSubScreenCount(blocks, screen), language);
}

void TRunTimeScreenForm::StartWalkthrough() {
    walk_ = std::make_unique<ScreenWalkthrough>(project_.Blocks(), Screen());
    // Nothing changes the screen while it plays.
    for (QWidget* editing : std::initializer_list<QWidget*>{TabSet, Grid(), settings_})
        editing->setEnabled(false);
    WalkthroughButton->setText(Text(kStopCaption.In(CurrentLanguage())));
    StepWalkthrough();
}

void TRunTimeScreenForm::StepWalkthrough() {
    if (!Walking()) return;
    const std::optional<LcdWalkFrame> frame = walk_->Next();
    // An empty frame ends the walk-through.
    if (!frame) {
        StopWalkthrough();
        return;
    }
    Preview->SetPreview(frame->lcd);
    Preview->SetBacklight(frame->backlightOn);
    SubScreenLabel->setText(Text(kt7::SubScreenLabel(Screen(), frame->subScreen, CurrentLanguage())));
    // Durations come in tenths of a second: 25 tenths gives 2500 ms.
    WalkthroughTimer->start(frame->tenths * 100);
}

void TRunTimeScreenForm::StopWalkthrough() {
    WalkthroughTimer->stop();
    // Stopping the timer first means no step can run after the walk-through object is gone.
    walk_.reset();
    for (QWidget* editing : std::initializer_list<QWidget*>{TabSet, Grid(), settings_})
        editing->setEnabled(true);
    // The last frame may have left the backlight off; UpdateCells then draws the edited screen
    // again.
    Preview->SetBacklight(true);
    UpdateCells();
}

}  // namespace kt7
