/*
 * Builds the pop-up menus for picking a contact or coil operand and a link shape. OperandPicker
 * gives each kind a submenu holding a single QWidgetAction. That action's PickerPanel lays out the
 * number buttons, and for coils a column of type buttons, in a grid. The remaining commands are
 * plain QActions on the top menu. Buttons and actions are kept in hashes keyed by kind and number,
 * kind and type, or command. This lets ApplyState set checks and enabled flags from a state
 * struct, and lets Retranslate rewrite the captions. Clicks emit OperandChosen, CoilTypeChosen,
 * CommandChosen or ShapeChosen, and number and type clicks also close both menus.
 */
#include "gui/editor/LadderPickers.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QToolButton>
#include <QWidgetAction>
#include <algorithm>

#include "gui/editor/DiagramPainter.h"

namespace kt7 {

namespace {

// Packs kind into the upper 32 bits and number into the lower 32. The cast through uint32_t stops
// a negative number from sign-extending over the kind bits. For example, kind 3 and number 5 give
// 0x0000000300000005. The coil ApplyState splits keys back with >> 32 and & 0xffffffff.
qint64 Key(int32_t kind, int32_t number) {
    return (static_cast<qint64>(kind) << 32) | static_cast<uint32_t>(number);
}

// Both states use the same 28-pixel pixmap at ratio 2, which is 14 logical pixels and matches the
// buttons' icon size. Unchecked items therefore keep the same text indent as checked ones, and
// only a checked item draws the tick.
QIcon CheckIcon(bool checked) {
    QPixmap pixmap(28, 28);
    pixmap.setDevicePixelRatio(2.0);
    pixmap.fill(Qt::transparent);
    if (checked) {
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(20, 20, 20), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(3, 7.5), QPointF(6, 10.5), QPointF(11, 3.5)}));
    }
    return QIcon(pixmap);
}

// Hover and keyboard focus share one highlight, so the mouse and the arrow keys always show the
// same item as highlighted.
const char* const kButtonStyle =
    "QToolButton { border: none; padding: 2px 10px 2px 2px; text-align: left; }"
    "QToolButton:hover:enabled, QToolButton:focus:enabled { background: palette(highlight); "
    "color: palette(highlighted-text); }"
    "QToolButton:disabled { color: gray; }";

// In the order of PickerCommand.
constexpr BilingualText kCommandCaptions[] = {
    {"Inverter", "Değil - İnvertör"},   {"Link", "Bağlantı"},
    {"Normally Open", "Normalde Açık"}, {"Normally Closed", "Normalde Kapalı"},
    {"Rising Edge", "Yükselen Kenar"},  {"Falling Edge", "Düşen Kenar"},
    {"Delete Contact", "Kontak Sil"},   {"Insert Line", "Satır Ekle"},
    {"Delete Line", "Satır Sil"},       {"Delete Coil", "Çıkış Sil"},
};
// Retranslate indexes this table by the PickerCommand value. The check stops the build when the
// table's length differs from the number of commands up to DeleteCoil.
static_assert(std::size(kCommandCaptions) == static_cast<size_t>(PickerCommand::DeleteCoil) + 1);

// Contact key kinds show as F1, F2 and so on, and system flags take the name SystemFlagName gives.
// For coils of kSmA or kSmB, numbers 1 to 4 are named state machine inputs and higher numbers
// count again from 1, so number 6 shows as "2". Every other case shows the number itself.
QString NumberCaption(OperandPicker::Type type, int32_t kind, int32_t number) {
    if (type == OperandPicker::Type::Contact) {
        if (kind == kKey || kind == kKeyFlt) return QString("F%1").arg(number);
        if (kind == kSys) return QString::fromUtf8(SystemFlagName(number));
    } else if (kind == kSmA || kind == kSmB) {
        if (number <= 4)
            return QString::fromStdString(StateMachineInputName(kind == kSmA ? 'A' : 'B', number));
        return QString::number(number - 4);
    }
    return QString::number(number);
}

}  // namespace

// The items of one kind's submenu in side-by-side columns. The menu sees them as a single item, so
// the panel moves the highlight (the focused item) with the arrow keys itself, and Enter or Space
// chooses the highlighted item as in any menu. The mouse moves the same highlight.
class PickerPanel : public QWidget {
  public:
    // Filters the submenu's events so the panel sees each opening, and sees keys that arrive while
    // no button holds the focus.
    explicit PickerPanel(QMenu* submenu) : submenu_(submenu), layout_(new QGridLayout(this)) {
        setStyleSheet(kButtonStyle);
        setFocusPolicy(Qt::TabFocus);
        layout_->setContentsMargins(2, 2, 2, 2);
        layout_->setSpacing(0);
        submenu->installEventFilter(this);
    }

    // Filtering each button routes its mouse entry and key presses through eventFilter, which is
    // how the highlight follows both.
    void AddButton(QToolButton* button, int row, int column) {
        layout_->addWidget(button, row, column);
        button->installEventFilter(this);
        buttons_.append(button);
    }

  protected:
    // The menu hands the focus over when its one item is reached from the keyboard.
    void focusInEvent(QFocusEvent*) override { Highlight(FirstHighlight()); }

    // Mouse entry on an enabled button focuses it, making it the highlight. The submenu opening
    // clears the old focus. Key presses on a button go to ButtonKey, while keys on the submenu
    // with nothing highlighted start the highlight. Returning false lets the event reach its
    // target as usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* button = qobject_cast<QToolButton*>(watched);
        if (button != nullptr && event->type() == QEvent::Enter && button->isEnabled()) {
            button->setFocus(Qt::MouseFocusReason);
            return false;
        }
        if (watched == submenu_ && event->type() == QEvent::Show) {
            // Every opening starts without a highlight, as menus do.
            if (QWidget* last = submenu_->focusWidget()) last->clearFocus();
            return false;
        }
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (button != nullptr) return ButtonKey(button, key);
        // A key for the menu itself while no item is highlighted: any move highlights the first one.
        if (watched != submenu_ || buttons_.contains(QApplication::focusWidget())) return false;
        switch (key->key()) {
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_Right:
            case Qt::Key_Home:
            case Qt::Key_End:
            case Qt::Key_Tab:
                Highlight(FirstHighlight());
                return true;
            default:
                return false;
        }
    }

  private:
    // The button's grid cell decides where an arrow leads. Up and Down search within its column.
    // Right and Left start at the same row of the neighbouring column and search upward, so Right
    // from row 7 into a column that ends at row 4 lands on row 4. Every handled key returns true,
    // so the menu does not act on it a second time.
    bool ButtonKey(QToolButton* button, QKeyEvent* key) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        layout_->getItemPosition(layout_->indexOf(button), &row, &column, &rowSpan, &columnSpan);
        switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Space:
            case Qt::Key_Select:
                // On a disabled button the key is still consumed, but nothing is chosen.
                if (button->isEnabled()) button->click();
                return true;
            case Qt::Key_Up:
                Highlight(Nearest(column, row - 1, -1));
                return true;
            case Qt::Key_Down:
                Highlight(Nearest(column, row + 1, +1));
                return true;
            case Qt::Key_Right:
                Highlight(Nearest(column + 1, row, -1));
                return true;
            case Qt::Key_Left:
                if (column == 0) {
                    // Back to the kind list, as from any submenu.
                    QCoreApplication::sendEvent(submenu_, key);
                    return true;
                }
                Highlight(Nearest(column - 1, row, -1));
                return true;
            case Qt::Key_Escape:
                QCoreApplication::sendEvent(submenu_, key);
                return true;
            default:
                return false;
        }
    }

    // The enabled item at (column, row) or the next one from there in direction `step` within the
    // column; nullptr when there is none.
    QToolButton* Nearest(int column, int row, int step) const {
        // A column outside the grid gives nullptr, and Highlight then keeps the current focus, so
        // Right on the last column does nothing.
        if (column < 0 || column >= layout_->columnCount()) return nullptr;
        // A start row past the end is clamped to the last row, so Down from the bottom row finds
        // the bottom item again. Up from row 0 starts at -1 and finds nothing.
        for (int r = std::min(row, layout_->rowCount() - 1); r >= 0 && r < layout_->rowCount(); r += step) {
            QLayoutItem* item = layout_->itemAtPosition(r, column);
            auto* button = item ? qobject_cast<QToolButton*>(item->widget()) : nullptr;
            if (button != nullptr && button->isEnabled()) return button;
        }
        return nullptr;
    }

    // A nullptr leaves the focus where it is, so a move with no target keeps the current
    // highlight.
    void Highlight(QToolButton* button) {
        if (button != nullptr) button->setFocus(Qt::TabFocusReason);
    }

    // The checked item, else the first enabled one.
    QToolButton* FirstHighlight() const {
        QToolButton* first = nullptr;
        for (QToolButton* button : buttons_) {
            if (!button->isEnabled()) continue;
            if (button->property("itemChecked").toBool()) return button;
            if (first == nullptr) first = button;
        }
        return first;
    }

    QMenu* submenu_;
    QGridLayout* layout_;
    QList<QToolButton*> buttons_;
};

OperandPicker::OperandPicker(Type type, QWidget* parent)
    : QObject(parent), type_(type), menu_(new QMenu(parent)) {
    menu_->setObjectName(type == Type::Contact ? "ContactPUMenu" : "CoilPUMenu");
    if (type == Type::Contact) {
        for (const KindInfo& info : ContactKinds()) {
            if (info.count == 0) continue;  // Inverter and Link are plain items
            AddKindSubmenu(info, ContactPickerColumnLength(info.kind), false);
        }
        menu_->addSeparator();
        AddCommand(PickerCommand::Inverter, "InverterItem", true);
        AddCommand(PickerCommand::Link, "LinkItem", true);
        menu_->addSeparator();
        AddCommand(PickerCommand::NormallyOpen, "NormallyOpenItem", true);
        AddCommand(PickerCommand::NormallyClosed, "NormallyClosedItem", true);
        AddCommand(PickerCommand::RisingEdge, "RisingEdgeItem", true);
        AddCommand(PickerCommand::FallingEdge, "FallingEdgeItem", true);
        menu_->addSeparator();
        AddCommand(PickerCommand::DeleteContact, "DeleteContactItem", false);
        menu_->addSeparator();
        AddCommand(PickerCommand::InsertLine, "InsertLineItem", false);
        AddCommand(PickerCommand::DeleteLine, "DeleteLineItem", false);
    } else {
        for (const KindInfo& info : CoilKinds()) {
            // Separators start new groups before the kScr and kTmrTick kinds.
            if (info.kind == kScr || info.kind == kTmrTick) menu_->addSeparator();
            // Only kinds with more than one coil type get the extra type column.
            const bool types = CoilTypeCount(info.kind) > 1;
            AddKindSubmenu(info, CoilPickerColumnLength(info.kind), types);
        }
        menu_->addSeparator();
        AddCommand(PickerCommand::DeleteCoil, "DeleteCoilItem", false);
    }
    // Menus and actions are created with empty captions, and this first call fills them in
    // Turkish. Later Retranslate calls replace them.
    Retranslate(Language::Turkish);
}

QMenu* OperandPicker::AddKindSubmenu(const KindInfo& info, int columnLength, bool withTypes) {
    // The checkable menu action lets ApplyState tick the kind that holds the current operand. The
    // submenu is also stored by kind for that lookup.
    QMenu* submenu = menu_->addMenu(QString());
    submenu->setObjectName(QString::fromUtf8(info.kindCode));
    submenu->menuAction()->setCheckable(true);
    submenus_.insert(info.kind, submenu);
    auto* panel = new PickerPanel(submenu);
    // A column length of zero or less puts every number in one column. Items fill column by
    // column: with 8 per column, number 1 sits at (row 0, column 0), number 8 at (7, 0) and number
    // 9 at (0, 1).
    const int perColumn = columnLength > 0 ? columnLength : info.count;
    const QIcon blank = CheckIcon(false);
    for (int number = 1; number <= info.count; ++number) {
        auto* button = new QToolButton(panel);
        button->setObjectName(QString::fromUtf8(info.kindCode) + QString::number(number));
        button->setText(NumberCaption(type_, info.kind, number));
        button->setIcon(blank);
        button->setIconSize(QSize(14, 14));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Contact numbers are always enabled. Coil numbers are enabled once here from
        // CoilPickerItemEnabled, and ApplyState never changes them.
        button->setEnabled(type_ == Type::Contact || CoilPickerItemEnabled(info.kind, number));
        panel->AddButton(button, (number - 1) % perColumn, (number - 1) / perColumn);
        numberButtons_.insert(Key(info.kind, number), button);
        const int32_t kind = info.kind;
        connect(button, &QToolButton::clicked, this, [this, kind, number, submenu] {
            emit OperandChosen(kind, number);
            CloseMenus(submenu);
        });
    }
    if (withTypes) {
        // The type column sits just after the last number column. For 20 numbers at 8 per column,
        // that is (20 - 1) / 8 + 1 = 3. Each type takes the row equal to its index.
        const int column = (info.count - 1) / perColumn + 1;
        for (int type = 0; type < CoilTypeCount(info.kind); ++type) {
            auto* button = new QToolButton(panel);
            // Type buttons get their text later from Retranslate, not here.
            button->setObjectName(QString::fromUtf8(info.kindCode) + "type" + QString::number(type));
            button->setIcon(blank);
            button->setIconSize(QSize(14, 14));
            button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            panel->AddButton(button, type, column);
            typeButtons_.insert(Key(info.kind, type), button);
            const int32_t kind = info.kind;
            connect(button, &QToolButton::clicked, this, [this, kind, type, submenu] {
                emit CoilTypeChosen(kind, type);
                CloseMenus(submenu);
            });
        }
    }
    // The panel is the submenu's only action, so the menu treats all the buttons as one item. This
    // is why PickerPanel does its own keyboard navigation.
    auto* action = new QWidgetAction(submenu);
    action->setDefaultWidget(panel);
    submenu->addAction(action);
    return submenu;
}

QAction* OperandPicker::AddCommand(PickerCommand command, const char* objectName, bool checkable) {
    QAction* action = menu_->addAction(QString());
    action->setObjectName(objectName);
    action->setCheckable(checkable);
    commands_.insert(static_cast<int>(command), action);
    connect(action, &QAction::triggered, this, [this, command] { emit CommandChosen(command); });
    return action;
}

// Hides both levels, so that a choice closes the whole picker and not just the submenu.
void OperandPicker::CloseMenus(QMenu* submenu) {
    submenu->hide();
    menu_->hide();
}

void OperandPicker::Retranslate(Language language) {
    const auto kinds = type_ == Type::Contact ? ContactKinds() : CoilKinds();
    // Kinds without a submenu, such as the contact kinds with no numbers, find nullptr and are
    // skipped. A type lookup that finds no button is skipped too, so contact kinds get no type
    // captions.
    for (const KindInfo& info : kinds) {
        if (QMenu* submenu = submenus_.value(info.kind))
            submenu->setTitle(QString::fromUtf8(info.caption.In(language)));
        for (int type = 0; type < CoilTypeCount(info.kind); ++type)
            if (QToolButton* button = typeButtons_.value(Key(info.kind, type)))
                button->setText(QString::fromUtf8(CoilTypeCaption(info.kind, type, language)));
    }
    for (auto it = commands_.begin(); it != commands_.end(); ++it)
        it.value()->setText(QString::fromUtf8(kCommandCaptions[it.key()].In(language)));
}

void OperandPicker::SetButtonChecked(QToolButton* button, bool checked) {
    // Both icons are built once, on the first call, and then shared by every button.
    static const QIcon on = CheckIcon(true);
    static const QIcon off = CheckIcon(false);
    button->setProperty("itemChecked", checked);
    button->setIcon(checked ? on : off);
}

QToolButton* OperandPicker::NumberButton(int32_t kind, int32_t number) const {
    return numberButtons_.value(Key(kind, number));
}

QToolButton* OperandPicker::TypeButton(int32_t kind, int32_t type) const {
    return typeButtons_.value(Key(kind, type));
}

void OperandPicker::ApplyState(const ContactPickerState& state) {
    // Only the submenu of checkedKind stays ticked. Every number button is reset, so the one
    // matching checkedKind and checkedNumber is the only one checked.
    for (auto it = submenus_.begin(); it != submenus_.end(); ++it)
        it.value()->menuAction()->setChecked(it.key() == state.checkedKind);
    for (auto it = numberButtons_.begin(); it != numberButtons_.end(); ++it)
        SetButtonChecked(it.value(), it.key() == Key(state.checkedKind, state.checkedNumber));
    // Inverter and Link have no submenu, so they show as chosen through their command actions
    // instead.
    CommandAction(PickerCommand::Inverter)->setChecked(state.checkedKind == kInverter);
    CommandAction(PickerCommand::Link)->setChecked(state.checkedKind == kLink);
    CommandAction(PickerCommand::Inverter)->setEnabled(state.inverterLinkEnabled);
    CommandAction(PickerCommand::Link)->setEnabled(state.inverterLinkEnabled);
    const PickerCommand variants[] = {PickerCommand::NormallyOpen, PickerCommand::NormallyClosed,
                                      PickerCommand::RisingEdge, PickerCommand::FallingEdge};
    // variantEnabled is indexed 0 to 3 in the order of this array. A checkedVariant outside 0 to 3
    // leaves all four unchecked.
    for (int variant = 0; variant < 4; ++variant) {
        QAction* action = CommandAction(variants[variant]);
        action->setEnabled(state.variantEnabled[variant]);
        action->setChecked(state.checkedVariant == variant);
    }
    CommandAction(PickerCommand::DeleteContact)->setEnabled(state.deleteEnabled);
    CommandAction(PickerCommand::InsertLine)->setEnabled(state.lineItemsEnabled);
    CommandAction(PickerCommand::DeleteLine)->setEnabled(state.lineItemsEnabled);
}

void OperandPicker::ApplyState(const CoilPickerState& state) {
    for (auto it = submenus_.begin(); it != submenus_.end(); ++it)
        it.value()->menuAction()->setChecked(it.key() == state.checkedKind);
    for (auto it = numberButtons_.begin(); it != numberButtons_.end(); ++it)
        SetButtonChecked(it.value(), it.key() == Key(state.checkedKind, state.checkedNumber));
    for (auto it = typeButtons_.begin(); it != typeButtons_.end(); ++it) {
        // Unpacks the Key value: the upper half is the kind and the lower half is the type.
        const int32_t kind = static_cast<int32_t>(it.key() >> 32);
        const int32_t type = static_cast<int32_t>(it.key() & 0xffffffff);
        // Only the type buttons of typesEnabledKind are enabled, and none at all when it is
        // kEmpty. Within that kind, only the button for checkedType is checked.
        it.value()->setEnabled(kind == state.typesEnabledKind && state.typesEnabledKind != kEmpty);
        SetButtonChecked(it.value(), kind == state.typesEnabledKind && type == state.checkedType);
    }
    CommandAction(PickerCommand::DeleteCoil)->setEnabled(state.deleteEnabled);
}

LinkPicker::LinkPicker(QWidget* parent) : QObject(parent), menu_(new QMenu(parent)) {
    menu_->setObjectName("LinkPUMenu");
    // Captions count from 1, so shape 0 shows as "1".
    for (int shape = 0; shape < kLinkShapeCount; ++shape) {
        QAction* action = menu_->addAction(LinkPickerIcon(shape), QString::number(shape + 1));
        action->setObjectName(QString("LinkShape%1").arg(shape));
        action->setCheckable(true);
        actions_[shape] = action;
        connect(action, &QAction::triggered, this, [this, shape] { emit ShapeChosen(shape); });
    }
}

// A shape outside 0 to kLinkShapeCount - 1 leaves every action unchecked.
void LinkPicker::ApplyState(int32_t shape) {
    for (int index = 0; index < kLinkShapeCount; ++index) actions_[index]->setChecked(index == shape);
}

}  // namespace kt7
