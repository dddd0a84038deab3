// The three run forms of File > Run: Project Coordinates, Stick Figure and
// Camber. Each is a modeless top-level window with an OK button; the window
// that owns it says what OK does (CompanionRuns.hpp) and whether the form then
// closes. A closed form is gone: the next one starts with empty fields. As in
// any dialog, Enter is OK and Escape is Cancel: the form closes, nothing runs.
#pragma once

#include <QWidget>
#include <functional>
#include <string>

#include "editor/commands/CompanionRuns.hpp"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace quillon::editor {

class RunForm : public QWidget {
    Q_OBJECT

public:
    // What OK does, and whether the form then closes.
    void SetOkHandler(std::function<RunFormAfterOk()> handler) { onOk_ = std::move(handler); }
    // Asked before the form closes; a form that may not close stays.
    void SetMayClose(std::function<bool()> mayClose) { mayClose_ = std::move(mayClose); }
    QPushButton* OkButton() const { return okButton_; }

protected:
    RunForm(const QString& name, const QString& caption, QWidget* owner);
    QPushButton* MakeOkButton(int twipsWidth);
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnOk();
    // Closes the form, its owner taking the keyboard back.
    void CloseToOwner();

    QPushButton* okButton_ = nullptr;
    std::function<RunFormAfterOk()> onOk_;
    std::function<bool()> mayClose_;
};

class ProjectCoordForm : public RunForm {
    Q_OBJECT

public:
    explicit ProjectCoordForm(QWidget* owner);
    ProjectCoordFields Fields() const;

private:
    QLineEdit* northingOffset_;
    QLineEdit* eastingOffset_;
    QLineEdit* northSouth_;
    QLineEdit* degrees_;
    QLineEdit* minutes_;
    QLineEdit* seconds_;
    QLineEdit* eastWest_;
};

class StickForm : public RunForm {
    Q_OBJECT

public:
    explicit StickForm(QWidget* owner);
    // The list position chosen, or -1 for none.
    int ChosenItem() const;

private:
    QComboBox* outputType_ = nullptr;
};

class CamberForm : public RunForm {
    Q_OBJECT

public:
    explicit CamberForm(QWidget* owner);
    std::string GirderListText() const;

private:
    QLineEdit* girderList_;
};

}  // namespace quillon::editor
