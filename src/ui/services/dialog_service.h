#pragma once
// Every message box, file dialog and printer dialog of the program goes through a DialogService:
// the real one shows Qt's boxes and dialogs, the scripted one records each request and answers from
// a list, so the window's commands can be driven without a person at the screen. Both services'
// printer dialogs live in ui/printer_dialogs.cpp, beside the printing flags.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <optional>
#include <vector>

class QPrinter;
class QWidget;

namespace dravolux {

// Answers of a message box.
inline constexpr std::uint8_t AnswerOk = 1;
inline constexpr std::uint8_t AnswerCancel = 2;
inline constexpr std::uint8_t AnswerYes = 6;
inline constexpr std::uint8_t AnswerNo = 7;

struct MessageRequest {
  QString prompt;  // as the caller gave it, CR LF between lines
  QString title;
  std::int16_t buttons = 0;  // 0 OK, 1 OK Cancel, 16 OK critical, 51 Yes No Cancel exclamation
};

enum class FileDialogKind { Open, Save };

struct FileFilter {
  QString shown;     // the text the user sees, e.g. "Battle Files (*.kvb)"
  QString patterns;  // what it matches, e.g. "*.kvb"
};

struct FileRequest {
  FileDialogKind kind = FileDialogKind::Open;
  QString title;
  QString fileName;  // the name the dialog starts with; may be empty
  std::vector<FileFilter> filters;  // the first is selected
  QString defaultSuffix;            // added to a typed name without an extension
  bool confirmOverwrite = false;
  bool fileMustExist = false;
  bool pathMustExist = false;
  bool confirmCreate = false;   // ask before choosing a name that does not exist yet
  bool refuseReadOnly = false;  // no read-only file, no new file in a write-protected folder
};

enum class PrinterDialogKind { Print, Setup };

struct PrinterRequest {
  PrinterDialogKind kind = PrinterDialogKind::Print;
  QString title;
  bool noSelection = false;  // no choice of printing a selection
  bool noPageRange = false;  // no choice of a range of pages
};

class DialogService {
 public:
  virtual ~DialogService() = default;
  // Shows a modal box and returns its answer: AnswerOk, AnswerCancel, AnswerYes or AnswerNo.
  virtual std::uint8_t showMessage(const MessageRequest& request) = 0;
  // Shows a modal file dialog; the chosen full path, or nothing when the user cancelled.
  virtual std::optional<QString> showFile(const FileRequest& request) = 0;
  // Shows the modal print or printer set-up dialog on the printer kept for the run; the print
  // count: 1 when the user accepted (printer holds the choices), 0 when cancelled (untouched).
  virtual std::int16_t showPrinter(const PrinterRequest& request, QPrinter& printer) = 0;
};

// Qt's message boxes and non-native file dialogs, application-modal, over the given parent (none
// before the main window exists). The file dialogs keep their Qt settings (history, view) in a
// folder of the service's own, removed with it: the program keeps nothing between runs.
class QtDialogService : public DialogService {
 public:
  explicit QtDialogService(QWidget* parent = nullptr);
  void setParent(QWidget* parent);

  std::uint8_t showMessage(const MessageRequest& request) override;
  std::optional<QString> showFile(const FileRequest& request) override;
  std::int16_t showPrinter(const PrinterRequest& request, QPrinter& printer) override;

 private:
  QWidget* parent_;
  QTemporaryDir fileDialogSettings_;
};

// Records every box and dialog in order and answers from scripted lists. When a list runs dry a
// message box answers as Escape would and a file dialog is cancelled.
class ScriptedDialogService : public DialogService {
 public:
  enum class Kind { Message, Open, Save, Printer };

  struct Record {
    Kind kind;
    std::int16_t buttons;  // message boxes only
    QString title;
    QString prompt;        // message boxes only
    FileRequest file;      // file dialogs only
    PrinterRequest printer{};  // printer dialogs only
  };

  void answerMessages(std::initializer_list<std::uint8_t> answers);
  // Each entry is a chosen path, or std::nullopt for a cancelled dialog.
  void answerFiles(std::initializer_list<std::optional<QString>> paths);
  // Each entry accepts (true) or cancels (false) a printer dialog; with none left, it is cancelled.
  void answerPrinters(std::initializer_list<bool> accepted);

  const std::vector<Record>& records() const { return records_; }
  void clearRecords() { records_.clear(); }

  std::uint8_t showMessage(const MessageRequest& request) override;
  std::optional<QString> showFile(const FileRequest& request) override;
  std::int16_t showPrinter(const PrinterRequest& request, QPrinter& printer) override;

 private:
  std::deque<std::uint8_t> messageAnswers_;
  std::deque<std::optional<QString>> fileAnswers_;
  std::deque<bool> printerAnswers_;
  std::vector<Record> records_;
};

}  // namespace dravolux
