#pragma once
// The Replace Operand dialog: the old and the new operand typed as the diagram names them, the
// places the replacement would change (or why the new operand cannot stand there) listed first,
// and Replace enabled only when every place takes the new operand. The caller applies it.

#include <QDialog>
#include <optional>

#include "model/ReplaceOperand.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kt7 {

class Project;

class TReplaceOperandForm : public QDialog {
    Q_OBJECT
  public:
    TReplaceOperandForm(const Project& project, const QString& oldOperand, QWidget* parent = nullptr);

    // True while Replace is enabled: both operands named and every place takes the new one.
    bool Ready() const;
    // The operands of a ready dialog.
    const DiagramOperand& From() const { return *from_; }
    const DiagramOperand& To() const { return *to_; }

    QLabel* OldLabel = nullptr;
    QLineEdit* OldEdit = nullptr;
    QLabel* NewLabel = nullptr;
    QLineEdit* NewEdit = nullptr;
    QLabel* PlacesLabel = nullptr;
    QListWidget* PlaceList = nullptr;
    QLabel* MessageLabel = nullptr;
    QPushButton* ReplaceButton = nullptr;
    QPushButton* CancelButton = nullptr;

  private:
    void UpdateCaptions();
    // Parses both operands and lists the places of the old one with what happens to each.
    void Preview();

    const Project& project_;
    std::optional<DiagramOperand> from_;
    std::optional<DiagramOperand> to_;
};

}  // namespace kt7
