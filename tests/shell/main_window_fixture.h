// The plotter's main window started as a user would start it, with a working
// folder and user profile of its own and scripted dialogs, message boxes,
// file dialog and help viewer; keys go through the accelerator table.
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "ids/controls.h"
#include "platform/dialog.h"
#include "platform/file_dialog.h"
#include "platform/help.h"
#include "platform/message_box_service.h"
#include "platform/window.h"
#include "platform/window_system.h"
#include "shell/graph_app.h"
#include "tests/support/temp_folder.h"

namespace vantrel::shell::testing {

using platform::DialogScript;
using platform::kDidCancel;
using platform::kDidOk;

constexpr int kKeyF5 = 0x01000034, kKeyF6 = 0x01000035, kKeyF8 = 0x01000037;
constexpr std::uint16_t kShift = kAfShift, kCtrl = kAfCtrl;

// A working folder and user profile of its own, and scripted services.
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteProfile(2, 0);
    platform::ClearMessageQueue();
    platform::ResetQuit();
  }
  void TearDown() override {
    app_.reset();
    platform::ClearMessageQueue();
    platform::ResetQuit();
  }

  void WriteProfile(int language, int logoTime) {
    std::ofstream(folder_ / "OS2.INI") << "[Vantrel]\nWorkingPath=" << folder_.string() << "\nLanguage=" << language
                                       << "\n[PM_ControlPanel]\nLogoDisplayTime=" << logoTime << "\n";
  }

  // Starts the program up to its running main window.
  TMAINWINDOW& Start() {
    app_ = std::make_unique<TGRAPHAPP>("Vantrel");
    EXPECT_NE(app_->AppInfo().LIBRARYHANDLE, 0u);
    EXPECT_TRUE(app_->StartWindow());
    Process();
    return *app_->MainWindow();
  }
  static void Process() { platform::ProcessEvents(); }
  TMAINWINDOW& Main() { return *app_->MainWindow(); }
  platform::Menu& MenuBar() {
    platform::Menu* menu = Main().Frame()->MenuBar();
    if (menu == nullptr) throw std::runtime_error("the main window has no menu bar");
    return *menu;
  }

  bool Key(int key, std::uint16_t modifiers = 0) {
    const bool taken = Main().Frame()->TranslateAccel(key, modifiers);
    Process();
    return taken;
  }
  // F5 (or another function key) with a term typed into the dialog.
  void Enter(int key, std::uint16_t modifiers, const std::string& term, std::uint16_t button = kDidOk) {
    dialogs_->Queue(DialogScript().Type(ids::kCtlTermBox, term).Press(button));
    Key(key, modifiers);
  }
  QImage GrabView() {
    auto* widget = dynamic_cast<QWidget*>(Main().ViewWindow()->Window());
    return widget ? widget->grab().toImage() : QImage();
  }
  static int CountColor(const QImage& image, QRgb rgb) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if ((image.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF)) ++count;
    return count;
  }

  vantrel::testing::TempFolder temp_{"vantrel-shell"};  // also the user profile's home
  const std::filesystem::path folder_ = temp_.Path();
  platform::ScriptMessageBoxService* boxes_ = nullptr;
  platform::ScriptDialogService* dialogs_ = nullptr;
  platform::ScriptFileDialogService* files_ = nullptr;
  platform::RecordingHelpViewerService* help_ = nullptr;
  platform::ScopedMessageBoxService boxScope_{[this] {
    auto service = std::make_unique<platform::ScriptMessageBoxService>();
    boxes_ = service.get();
    return service;
  }()};
  platform::ScopedDialogService dialogScope_{[this] {
    auto service = std::make_unique<platform::ScriptDialogService>();
    dialogs_ = service.get();
    return service;
  }()};
  platform::ScopedFileDialogService fileScope_{[this] {
    auto service = std::make_unique<platform::ScriptFileDialogService>();
    files_ = service.get();
    return service;
  }()};
  platform::ScopedHelpViewerService helpScope_{[this] {
    auto service = std::make_unique<platform::RecordingHelpViewerService>();
    help_ = service.get();
    return service;
  }()};
  std::unique_ptr<TGRAPHAPP> app_;
};

}  // namespace vantrel::shell::testing
