/*
 * Builds the modal About dialog: an icon and an enlarged bold title on top, a wrapped disclaimer
 * between two sunken rules, and OK and System Info buttons at the bottom right. OK accepts the
 * dialog. System Info sends a text about the host system to the message sink given at
 * construction, which the dialog keeps by reference.
 */
#include "editor/window/AboutBox.hpp"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QSysInfo>
#include <QVBoxLayout>

#include "editor/forms/DeckText.hpp"

namespace quillon::editor {

namespace {

// Makes a sunken horizontal rule. The index only keeps the object names of the two rules apart, as
// Line1_0 and Line1_1.
QFrame* Line(int index) {
    auto* line = new QFrame;
    line->setObjectName(QStringLiteral("Line1_%1").arg(index));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

}  // namespace

// Reports the host on five lines from QSysInfo, with the kernel type and version sharing one line.
QString SystemInfoText() {
    return QStringLiteral("System: %1\nKernel: %2 %3\nProcessor: %4\nComputer: %5")
        .arg(QSysInfo::prettyProductName(), QSysInfo::kernelType(), QSysInfo::kernelVersion(),
             QSysInfo::currentCpuArchitecture(), QSysInfo::machineHostName());
}

AboutBox::AboutBox(MessageSink& messages, QWidget* parent) : QDialog(parent), messages_(messages) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About KRAL_Quillon"));

    auto* iconLabel = new QLabel;
    iconLabel->setObjectName(QStringLiteral("picIcon"));
    // Falls back to the style's computer icon when the application has no window icon, so the
    // label always gets a 48 by 48 pixmap.
    const QIcon icon = QApplication::windowIcon().isNull()
                           ? style()->standardIcon(QStyle::SP_ComputerIcon)
                           : QApplication::windowIcon();
    iconLabel->setPixmap(icon.pixmap(48, 48));
    auto* titleLabel = new QLabel(QStringLiteral("KRAL_Quillon"));
    titleLabel->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = titleLabel->font();
    // Scales from the label's current size, so a 10 point font becomes 15 point.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    titleFont.setBold(true);
    titleLabel->setFont(titleFont);
    auto* disclaimerLabel = new QLabel(QStringLiteral(
        "Layout geometry of highway bridges and camber of welded plate girders. The results "
        "are the designer's to check: review every listing before it goes to the shop or the "
        "field."));
    disclaimerLabel->setObjectName(QStringLiteral("lblDisclaimer"));
    disclaimerLabel->setWordWrap(true);
    auto* okButton = new QPushButton(QStringLiteral("OK"));
    okButton->setObjectName(QStringLiteral("cmdOK"));
    okButton->setDefault(true);
    auto* systemInfoButton = new QPushButton(QStringLiteral("&System Info..."));
    systemInfoButton->setObjectName(QStringLiteral("cmdSysInfo"));

    auto* head = new QHBoxLayout;
    head->addWidget(iconLabel, 0, Qt::AlignTop);
    head->addWidget(titleLabel, 1);
    auto* buttons = new QHBoxLayout;
    // The stretch takes the spare width and pushes both buttons to the right edge.
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(systemInfoButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addWidget(Line(0));
    layout->addWidget(disclaimerLabel);
    layout->addWidget(Line(1));
    layout->addLayout(buttons);
    setMinimumWidth(380);

    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(systemInfoButton, &QPushButton::clicked, this,
            [this] { messages_.Warning(ToDeckText(SystemInfoText())); });
}

}  // namespace quillon::editor
