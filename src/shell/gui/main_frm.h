// The main window: the Thai pronunciation tab, the Japanese-to-Thai tab, the
// bottom bar, and the option panels that "Option" reveals. The window converts
// nothing itself; its handlers call the core and write the results.
#pragma once

#include <QWidget>
#include <functional>

#include "japanese/japanese.h"
#include "shell/gui/startup.h"
#include "shell/settings.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QToolButton;

namespace quorvel {

class Desktop;
class EditField;
class OutputField;

class TMainFrm : public QWidget {
  Q_OBJECT

 public:
  // Runs FormCreate: defaults, the settings file of folders.systemFolder, the
  // controls. The window is shown by the caller.
  TMainFrm(const AppFolders& folders, Desktop& desktop, QWidget* parent = nullptr);
  ~TMainFrm() override;

  const Settings& CurrentSettings() const { return settings_; }
  const DataPaths& Paths() const { return paths_; }

  // Client height of the compact window: the bottom bar and the upper panel
  // of each page, the lower panels hidden.
  int CompactClientHeight() const;
  // Client height when the window's outer height (caption and frame
  // included) is outerHeight.
  int ClientHeightFor(int outerHeight) const;

  // Applies the font dialog's choice: each of name and size changes only when
  // it differs from the setting.
  void ApplyCopyFont(const QString& name, int size);

  static QString TranslationPage();

 public slots:
  void SpeedButton1Click();   // Option / Close
  void SpeedButton2Click();   // Do !
  void SpeedButton3Click();   // &Clear All of the active tab
  void SpeedButton4Click();   // rich-text copy of the phonetic line
  void SpeedButton5Click();   // plain copy of the katakana line
  void SpeedButton6Click();   // 変換1
  void SpeedButton7Click();   // 変換2
  void SpeedButton8Click();   // 変換3
  void SpeedButton9Click();   // plain copy of the Thai line
  void SpeedButton10Click();  // T1
  void SpeedButton11Click();  // T2
  void SpeedButton12Click();  // T3
  void SpeedButton13Click();  // T4
  void SpeedButton14Click();  // 黙音
  void SpeedButton15Click();  // translation page
  void SpeedButton16Click();  // Readme
  void SpeedButton17Click();  // font dialog
  void Button1Click();        // 終了
  void Edit1Change();

 protected:
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void BuildBottomBar();
  void BuildThaiPage();
  void BuildJapanesePage();
  void ConnectHandlers();
  void InitControls();
  void FormShow();
  void FormClose();

  QSize FrameExtra() const;
  void PlaceWindow();
  void MoveFrameTo(QPoint topLeft);
  void FitToFrame();
  void SetOuterHeight(int outerHeight);
  void InsertIntoThaiField(const QString& text);
  template <class Field>
  void PlainCopy(Field* field);
  void RunJapaneseStep(EditField* target, const std::function<StepResult()>& step);
  // Runs a handler; an exception is reported in an error box, and the fields
  // keep what they held, as handlers write them only after success.
  void Guarded(const std::function<void()>& handler);
  void ReportError(const QString& what, const std::string& detail);

  AppFolders folders_;
  Desktop& desktop_;
  Settings settings_;
  DataPaths paths_;
  bool shown_ = false;
  bool frameFitted_ = false;

  QFrame* Panel1 = nullptr;
  QToolButton* SpeedButton1 = nullptr;
  QToolButton* SpeedButton15 = nullptr;
  QToolButton* SpeedButton3 = nullptr;
  QLabel* Label21 = nullptr;
  QToolButton* SpeedButton16 = nullptr;
  QPushButton* Button1 = nullptr;

  QTabWidget* PageControl1 = nullptr;
  QWidget* TabSheet1 = nullptr;
  QWidget* TabSheet2 = nullptr;
  QFrame* Panel2 = nullptr;
  QFrame* Panel3 = nullptr;
  QFrame* Panel4 = nullptr;
  QFrame* Panel5 = nullptr;

  EditField* Edit1 = nullptr;
  OutputField* Edit2 = nullptr;
  OutputField* Edit3 = nullptr;
  OutputField* Edit4 = nullptr;
  OutputField* Edit5 = nullptr;
  OutputField* Edit6 = nullptr;
  EditField* Edit7 = nullptr;
  EditField* Edit8 = nullptr;
  EditField* Edit9 = nullptr;
  EditField* Edit10 = nullptr;
  QTextEdit* RichEdit1 = nullptr;

  QToolButton* SpeedButton2 = nullptr;
  QToolButton* SpeedButton4 = nullptr;
  QToolButton* SpeedButton5 = nullptr;
  QToolButton* SpeedButton17 = nullptr;
  QToolButton* SpeedButton6 = nullptr;
  QToolButton* SpeedButton7 = nullptr;
  QToolButton* SpeedButton8 = nullptr;
  QToolButton* SpeedButton9 = nullptr;
  QToolButton* SpeedButton10 = nullptr;
  QToolButton* SpeedButton11 = nullptr;
  QToolButton* SpeedButton12 = nullptr;
  QToolButton* SpeedButton13 = nullptr;
  QToolButton* SpeedButton14 = nullptr;

  QCheckBox* CheckBox1 = nullptr;
  QCheckBox* CheckBox2 = nullptr;
  QCheckBox* CheckBox3 = nullptr;
  QCheckBox* CheckBox4 = nullptr;
  QCheckBox* CheckBox5 = nullptr;
  QCheckBox* CheckBox6 = nullptr;
  QCheckBox* CheckBox7 = nullptr;  // Official_Flg, on the second tab under CheckBox2
};

}  // namespace quorvel
