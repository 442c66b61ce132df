/*
 * Implements the ui seam on Qt. Messages and yes/no questions load and show the registered
 * message-box forms through platform::Forms(). System warnings use a plain QMessageBox over the
 * main window. Clock, speed, sound, amount and toolbar switches are forwarded to
 * MDIForm1::Instance() and do nothing while no main window exists. A missing window, control or
 * method is written to the log rather than raised, so the game goes on without it.
 */
#include "shell/windows/qt_ui.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QUrl>

#include "platform/file_dialogs.h"
#include "platform/form.h"
#include "platform/qt_strings.h"
#include "platform/window_owner.h"
#include "shell/windows/help_viewer.h"
#include "shell/windows/main_window.h"
#include "shell/windows/message_boxes.h"
#include "state/game_state.h"
#include "state/log.h"
#include "state/yes_no.h"
#include "ui/forms.h"

namespace koratsu {

namespace {

using platform::Q;
// The title is read from the game state at each call, so a box opened after the title changes
// shows the new one.
QString AppTitle() { return Q(State().AppTitle.Str()); }

}  // namespace

// Looks the control up by object name in every level of child widgets, labels before buttons; it
// returns nullptr when neither matches, which SetControlText logs.
QWidget* TextControl(QWidget& window, std::string_view control) {
  const QString name = Q(control);
  if (auto* label = window.findChild<QLabel*>(name)) return label;
  return window.findChild<QAbstractButton*>(name);
}

QtUi::~QtUi() {
  // Clears the seam only if it still points at this object, so destroying a QtUi that was already
  // replaced leaves the newer one installed.
  if (ui::Installed() == this) ui::Install(nullptr);
}

void QtUi::ShowMessage(const std::string& text) {
  auto* box = platform::Forms().Load<Form42>(form::kMessage);
  if (!box) return;
  box->SetMessage(Q(text));
  box->setWindowTitle(AppTitle());
  platform::Forms().Show(form::kMessage, ui::Modal);
}

int QtUi::AskYesNo(const std::string& text) {
  auto* box = platform::Forms().Load<Form40>(form::kYesNo);
  if (!box) return yes_no::kNo;
  bool answered = false;
  // The modal show can end with the form destroyed; the guard turns null then, so the callback is
  // only cleared on a box that still exists.
  QPointer<Form40> guard(box);
  // The callback holds a reference to this local flag, which is why it is cleared again before the
  // function returns.
  box->Answered = [&answered] { answered = true; };
  box->SetMessage(Q(text));
  box->setWindowTitle(AppTitle());
  platform::Forms().Show(form::kYesNo, ui::Modal);
  if (guard) guard->Answered = nullptr;
  // A box closed without its buttons (the program ending) counts as No.
  if (!answered) return yes_no::kNo;
  // An answer of 0 is the Yes button; any other value counts as No.
  return State().YesNoAnswer == 0 ? yes_no::kYes : yes_no::kNo;
}

void QtUi::ShowSystemWarning(const std::string& text) {
  // Parented to the main window, which is nullptr before the main window is made.
  QMessageBox box(QMessageBox::Warning, AppTitle(), Q(text), QMessageBox::Ok, MDIForm1::Instance());
  platform::BelongToWindowUnder(&box);
  box.exec();
}

void QtUi::ShowTalk(const std::string& caption) {
  platform::Form* talk = platform::Forms().Load(form::kConversation);
  if (!talk) return;
  talk->setWindowTitle(Q(caption));
  platform::Forms().Show(form::kConversation, ui::Modal);
}

void QtUi::Show(int form, int mode) { platform::Forms().Show(form, mode); }

void QtUi::Unload(int form) { platform::Forms().Unload(form); }

bool QtUi::IsLoaded(int form) { return platform::Forms().IsLoaded(form); }

void QtUi::CallForm(int form, std::string_view method) {
  // The main window is not one of the registered forms, so it is reached through its own table of
  // named methods instead of platform::Forms().
  if (form != form::kMDIForm1) {
    platform::Forms().Call(form, method);
    return;
  }
  MDIForm1* main = MDIForm1::Instance();
  // Both a missing main window and an unknown name end in the same log line.
  if (!main || !main->Call(method)) LogLine(form::Name(form::kMDIForm1) + " has no method " + std::string(method));
}

void QtUi::SetControlText(int form, std::string_view control, const std::string& text) {
  platform::Form* window = platform::Forms().Load(form);
  if (!window) return;  // the host has logged the missing window
  QWidget* target = TextControl(*window, control);
  // Labels and buttons are the only controls that take text here; anything else falls through to
  // the log.
  if (auto* label = qobject_cast<QLabel*>(target)) {
    label->setText(Q(text));
  } else if (auto* button = qobject_cast<QAbstractButton*>(target)) {
    button->setText(Q(text));
  } else {
    LogLine(form::Name(form) + " has no control " + std::string(control));
  }
}

void QtUi::SetClockRunning(bool running) {
  if (MDIForm1* main = MDIForm1::Instance()) main->SetClockRunning(running);
}

void QtUi::GameSpeedChange() {
  if (MDIForm1* main = MDIForm1::Instance()) main->GameSpeedChange();
}

void QtUi::ChangeKoukaon() {
  if (MDIForm1* main = MDIForm1::Instance()) main->ChangeKoukaon();
}

void QtUi::ChangeKingaku() {
  if (MDIForm1* main = MDIForm1::Instance()) main->ChangeKingaku();
}

void QtUi::ChangeToolStyle() {
  if (MDIForm1* main = MDIForm1::Instance()) main->ChangeToolStyle();
}

void QtUi::PlaySound(int kind) { sound_.Play(kind); }

std::optional<std::string> QtUi::ChooseSaveFile(const ui::FileDialogRequest& request) {
  // The third argument picks a save dialog here and an open dialog in ChooseOpenFile.
  return platform::ChooseFile(MDIForm1::Instance(), request, true);
}

std::optional<std::string> QtUi::ChooseOpenFile(const ui::FileDialogRequest& request) {
  return platform::ChooseFile(MDIForm1::Instance(), request, false);
}

void QtUi::ShowHelp() { HelpViewer::Instance().OpenAtStart(); }

void QtUi::OpenWebPage(const std::string& address) {
  // A failure is only logged; the player sees no message.
  if (!QDesktopServices::openUrl(QUrl(Q(address)))) LogLine("could not open " + address);
}

}  // namespace koratsu
