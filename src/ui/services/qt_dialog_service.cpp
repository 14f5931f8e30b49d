#include "ui/controls/pointer_guard.h"
#include "ui/services/chosen_file_check.h"
#include "ui/services/dialog_service.h"
#include "ui/services/message_buttons.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>

#include <algorithm>
#include <array>

namespace dravolux {
namespace {

QMessageBox::StandardButton standardButtonOf(std::uint8_t answer) {
  switch (answer) {
    case AnswerCancel:
      return QMessageBox::Cancel;
    case AnswerYes:
      return QMessageBox::Yes;
    case AnswerNo:
      return QMessageBox::No;
    default:
      return QMessageBox::Ok;
  }
}

QMessageBox::Icon qtIconOf(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Critical:
      return QMessageBox::Critical;
    case MessageIcon::Exclamation:
      return QMessageBox::Warning;
    case MessageIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

QScreen* screenOf(const QWidget* parent) {
  return parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
}

// The text area may take two thirds of the screen's height, leaving room for the title, the icon
// and the buttons.
int tallestText(const QScreen* screen) { return screen->availableGeometry().height() * 2 / 3; }

// A prompt taller than the screen allows goes into a scroll area in place of the box's own text,
// so the box keeps its buttons, icon and answers on screen.
void scrollIfTooTall(QMessageBox& box, const QString& text, const QScreen* screen) {
  const int width = std::min(screen->availableGeometry().width() / 2, 500);
  const QRect needed = QFontMetrics(box.font()).boundingRect(QRect(0, 0, width, 0),
                                                             Qt::TextWordWrap, text);
  if (needed.height() <= tallestText(screen)) return;

  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (label == nullptr) return;
  auto* area = new QScrollArea(&box);
  area->setObjectName(QStringLiteral("dravolux_prompt_area"));
  area->setWidgetResizable(true);
  area->setFrameShape(QFrame::NoFrame);
  area->setMinimumSize(width, tallestText(screen));
  delete box.layout()->replaceWidget(label, area);
  area->setWidget(label);
}

// Qt's dialog itself only refuses a missing file that must exist and asks before replacing one.
// The other checks on an accepted name are made here, in boxes over the dialog; a name refused, or
// not confirmed, leaves the dialog open for another.
class CheckingFileDialog : public QFileDialog {
 public:
  CheckingFileDialog(QWidget* parent, const FileRequest& request)
      : QFileDialog(parent), request_(request) {}

  void accept() override {
    const QStringList chosen = selectedFiles();
    if (!chosen.isEmpty() && !mayChoose(chosen.first())) return;
    QFileDialog::accept();
  }

 private:
  bool mayChoose(const QString& path) {
    const QFileInfo file(path);
    switch (checkChosenFile(request_, chosenFileAt(path))) {
      case ChosenFileVerdict::PassOn:
        return true;
      case ChosenFileVerdict::FolderMissing:
        warn(file.absolutePath() + QStringLiteral("\nThe folder does not exist."));
        return false;
      case ChosenFileVerdict::ReadOnlyFile:
        warn(file.fileName() + QStringLiteral("\nThe file is read-only.\nChoose another file."));
        return false;
      case ChosenFileVerdict::ProtectedFolder:
        warn(file.absolutePath() +
             QStringLiteral("\nThe folder is write-protected.\nChoose another folder."));
        return false;
      case ChosenFileVerdict::AskCreate:
        return askCreate(file.fileName());
    }
    return false;
  }

  void warn(const QString& text) {
    QMessageBox box(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
  }

  bool askCreate(const QString& fileName) {
    const QString text =
        fileName + QStringLiteral("\nThis file does not exist.\nDo you want to create it?");
    QMessageBox box(QMessageBox::Question, windowTitle(), text, QMessageBox::Yes | QMessageBox::No,
                    this);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
  }

  const FileRequest& request_;
};

}  // namespace

QtDialogService::QtDialogService(QWidget* parent) : parent_(parent) {}

void QtDialogService::setParent(QWidget* parent) { parent_ = parent; }

std::uint8_t QtDialogService::showMessage(const MessageRequest& request) {
  const MessageButtons& code = messageButtonsFor(request.buttons);
  QMessageBox box(parent_);
  box.setWindowModality(Qt::ApplicationModal);
  box.setWindowTitle(request.title);
  box.setIcon(qtIconOf(code.icon));
  box.setTextFormat(Qt::PlainText);
  QString text = request.prompt;
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  box.setText(text);

  std::array<QPushButton*, 3> buttons{};
  for (int i = 0; i < code.buttonCount; ++i) {
    const std::uint8_t answer = code.answers[static_cast<std::size_t>(i)];
    buttons[static_cast<std::size_t>(i)] = box.addButton(standardButtonOf(answer));
    if (answer == code.escapeAnswer) box.setEscapeButton(buttons[static_cast<std::size_t>(i)]);
  }
  box.setDefaultButton(buttons[0]);
  scrollIfTooTall(box, text, screenOf(parent_));

  const ArrowPointerGuard arrow;
  box.exec();
  for (int i = 0; i < code.buttonCount; ++i) {
    if (box.clickedButton() == buttons[static_cast<std::size_t>(i)]) {
      return code.answers[static_cast<std::size_t>(i)];
    }
  }
  return code.escapeAnswer;
}

std::optional<QString> QtDialogService::showFile(const FileRequest& request) {
  // Qt's own dialog reads its "QtProject" settings when it is made and writes its history and view
  // there when it is destroyed: they go to the service's folder or, should that be missing, to a
  // place below a device, where no file can be made.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                     fileDialogSettings_.isValid() ? fileDialogSettings_.path()
                                                   : QStringLiteral("/dev/null"));
  CheckingFileDialog dialog(parent_, request);
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // The filters show their own texts; the patterns behind them stay hidden.
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
  dialog.setWindowTitle(request.title);
  dialog.setAcceptMode(request.kind == FileDialogKind::Open ? QFileDialog::AcceptOpen
                                                            : QFileDialog::AcceptSave);
  dialog.setFileMode(request.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  QStringList filters;
  for (const FileFilter& filter : request.filters) {
    filters << filter.shown + QStringLiteral(" (") + filter.patterns + QStringLiteral(")");
  }
  dialog.setNameFilters(filters);
  dialog.setDefaultSuffix(request.defaultSuffix);
  if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);

  const ArrowPointerGuard arrow;
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}

}  // namespace dravolux
