/*
 * Declares the picker objects: OperandPicker, built either for contacts or for coils, and
 * LinkPicker for link shapes. Each owns a QMenu that the caller pops up, and each reports choices
 * only through its signals. Their checks and enabled flags are set by ApplyState from the model's
 * picker state structs. The accessors reach single buttons and actions directly, without going
 * through the menus.
 */
#pragma once
// The contact, coil and link pickers: pop-up menus with one submenu per element kind. Number
// items are laid out in side-by-side columns; the coil submenus end with a column of coil types.

#include <QHash>
#include <QMenu>
#include <QObject>

#include "lang/Language.h"
#include "model/DiagramEditing.h"

class QToolButton;
class QWidgetAction;

namespace kt7 {

// The implementation indexes its caption table by these values and checks its length against
// DeleteCoil. Reordering the values therefore changes which caption each command shows.
enum class PickerCommand {
    Inverter,
    Link,
    NormallyOpen,
    NormallyClosed,
    RisingEdge,
    FallingEdge,
    DeleteContact,
    InsertLine,
    DeleteLine,
    DeleteCoil,
};

class OperandPicker : public QObject {
    Q_OBJECT
  public:
    enum class Type { Contact, Coil };
    OperandPicker(Type type, QWidget* parent);

    QMenu* Menu() const { return menu_; }
    void Retranslate(Language language);
    void ApplyState(const ContactPickerState& state);
    void ApplyState(const CoilPickerState& state);

    // Items for tests and keyboard-free callers.
    QToolButton* NumberButton(int32_t kind, int32_t number) const;
    QToolButton* TypeButton(int32_t kind, int32_t type) const;
    // Returns nullptr for any kind that has no submenu.
    QMenu* Submenu(int32_t kind) const { return submenus_.value(kind); }
    QAction* CommandAction(PickerCommand command) const { return commands_.value(static_cast<int>(command)); }

  signals:
    void OperandChosen(int kind, int number);
    void CoilTypeChosen(int kind, int type);
    void CommandChosen(kt7::PickerCommand command);

  private:
    QMenu* AddKindSubmenu(const KindInfo& info, int columnLength, bool withTypes);
    QAction* AddCommand(PickerCommand command, const char* objectName, bool checkable);
    void SetButtonChecked(QToolButton* button, bool checked);
    void CloseMenus(QMenu* submenu);

    Type type_;
    QMenu* menu_;
    // Keyed by kind.
    QHash<int, QMenu*> submenus_;
    // Keyed by kind and number, both packed into one 64-bit value.
    QHash<qint64, QToolButton*> numberButtons_;
    QHash<qint64, QToolButton*> typeButtons_;
    // Keyed by the PickerCommand value cast to int.
    QHash<int, QAction*> commands_;
};

class LinkPicker : public QObject {
    Q_OBJECT
  public:
    explicit LinkPicker(QWidget* parent);
    QMenu* Menu() const { return menu_; }
    void ApplyState(int32_t shape);
    // Any shape out of range gives nullptr instead of reading past the array.
    QAction* ShapeAction(int shape) const {
        return shape >= 0 && shape < kLinkShapeCount ? actions_[shape] : nullptr;
    }

  signals:
    void ShapeChosen(int shape);

  private:
    QMenu* menu_;
    // Entries start null and stay null until the constructor fills them.
    QAction* actions_[kLinkShapeCount] = {};
};

}  // namespace kt7
