#include "editor/forms/Forms.hpp"

#include <QScreen>

#include "editor/forms/FormControls.hpp"
#include "editor/forms/RowFormWindows.hpp"
#include "editor/forms/SingleRecordFormWindows.hpp"

namespace quillon::editor {

namespace {

// A new form opens at its natural size, every column of a row form shown, as
// far as the screen allows; a narrower screen gets a form that fits it and
// scrolls. Left alone, a window system opens a large window at a fraction of
// the screen.
void OpenAtNaturalSize(QWidget& window) {
    QSize size = window.sizeHint();
    if (const QScreen* screen = window.screen())
        size = size.boundedTo(screen->availableGeometry().size());
    window.resize(size.expandedTo(window.minimumSizeHint()));
}

}  // namespace

Forms::Forms(DeckModel& deck, QObject* parent) : QObject(parent), deck_(deck) {}

Forms::~Forms() {
    for (FormWindow* window : forms_) delete window;
}

FormWindow* Forms::Make(Form form) {
    switch (form) {
        case Form::Description: {
            auto* description = new DescriptionForm(deck_);
            // A units button shows the stations in the new units' form and
            // decides whether Degree takes edits.
            connect(description, &DescriptionForm::UnitsChanged, this, &Forms::Refresh);
            return description;
        }
        case Form::Horizontal:
            return new HorizontalForm(deck_);
        case Form::Vertical:
            return new VerticalForm(deck_);
        case Form::CrossTrans:
            return new CrossTransForm(deck_);
        case Form::RefLine:
            return new RefLineForm(deck_);
        case Form::GirderLine:
            return new GirderLineForm(deck_);
        case Form::BentLine:
            return new BentLineForm(deck_);
        case Form::DeadLoad:
            return new DeadLoadForm(deck_);
        case Form::RoadAppr:
            return new RoadApprForm(deck_);
    }
    return nullptr;
}

QWidget* Forms::Window(Form form) {
    FormWindow*& window = forms_[static_cast<size_t>(form)];
    if (!window) {
        window = Make(form);
        OpenAtNaturalSize(*window);
        connect(window, &FormWindow::Edited, this, &Forms::Edited);
    }
    return window;
}

QWidget* Forms::Created(Form form) const { return forms_[static_cast<size_t>(form)]; }

QWidget* Forms::Show(Form form) {
    QWidget* window = Window(form);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void Forms::DeckOpened() {
    for (FormWindow* window : forms_) {
        if (!window) continue;
        window->DeckOpened();
        PutDownDropDowns(window);
    }
}

void Forms::Refresh() {
    for (FormWindow* window : forms_)
        if (window) window->Refresh();
}

}  // namespace quillon::editor
