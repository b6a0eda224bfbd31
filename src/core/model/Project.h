#pragma once
// The one project the editor owns for its whole run: the block image, the current file name and
// the reference image that tells whether anything is unsaved.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lang/Language.h"
#include "model/EditHistory.h"
#include "model/ProjectBlocks.h"

namespace kt7 {

// The brand edition is fixed per build; it selects titles and a few default texts.
constexpr int kBrandEdition = 1;

class Project {
  public:
    Project();  // a new project with every default, counted as saved
    Project(const Project& other);
    Project& operator=(const Project& other);

    ProjectBlocks& Blocks() { return *blocks_; }
    const ProjectBlocks& Blocks() const { return *blocks_; }
    LadderDiagram& Diagram() { return blocks_->diagram; }
    const LadderDiagram& Diagram() const { return blocks_->diagram; }

    Language CurrentLanguage() const { return LanguageFromFlag(blocks_->language); }

    const std::string& FileName() const { return fileName_; }
    void SetFileName(std::string fileName) { fileName_ = std::move(fileName); }

    // The reference image is a copy of the block image taken after new, open and save.
    void TakeReferenceImage();
    bool HasUnsavedChanges() const;

    // Whoever keeps the undo history listens here; windows that get only the project report each
    // finished change with its step name and merge key (empty: never merges). A copy of the
    // project has no listener.
    using EditListener = std::function<void(const StepName& name, const std::string& mergeKey)>;
    void SetEditListener(EditListener listener) { editListener_ = std::move(listener); }
    void NoteEdit(const StepName& name, const std::string& mergeKey = {}) {
        if (editListener_) editListener_(name, mergeKey);
    }

    // Raw bytes of the block image (file order).
    const uint8_t* Bytes() const { return reinterpret_cast<const uint8_t*>(blocks_.get()); }
    uint8_t* Bytes() { return reinterpret_cast<uint8_t*>(blocks_.get()); }

  private:
    std::unique_ptr<ProjectBlocks> blocks_;
    std::string fileName_;
    std::vector<uint8_t> reference_;
    EditListener editListener_;
};

// Resets the diagram and every parameter table to the defaults of a new project.
void InitializeLadder(ProjectBlocks& blocks);

// Resets the whole project: diagram, tables, settings (COM1, fast speed, Turkish, ladder symbols)
// and the file name. The reference image is left alone; the caller decides whether the result
// counts as saved. Simulator and window state belong to their owners, which reset them alongside.
void Initialize_All(Project& project);

}  // namespace kt7
