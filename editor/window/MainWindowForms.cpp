/*
 * Owns the data-entry forms on the deck: each edit a form makes marks the deck modified, then
 * calls the handler set by OnEdited.
 */
#include "editor/window/MainWindowForms.hpp"

namespace quillon::editor {

MainWindowForms::MainWindowForms(DeckModel& deck) : deck_(deck) { Make(); }

MainWindowForms::~MainWindowForms() = default;

void MainWindowForms::Make() {
    forms_ = std::make_unique<Forms>(deck_);
    QObject::connect(forms_.get(), &Forms::Edited, [this] {
        deck_.modified = true;
        if (edited_) edited_();
    });
}

void MainWindowForms::Show(int item) {
    if (item >= 0 && item < kFormCount) forms_->Show(static_cast<Form>(item));
}

void MainWindowForms::DeckOpened() { forms_->DeckOpened(); }

void MainWindowForms::CloseAll() {
    forms_.reset();
    // Fresh forms are made at once so a later Show still works. The lambda reads edited_ through
    // this, so the handler carries over.
    Make();
}

}  // namespace quillon::editor
