// quobrastine, the editor: start-up, the event loop with its idle frame, shutdown.
//
//   quobrastine [--grab-view3d FILE.png] [PACK.psc]
//   quobrastine --help | --version
//
// PACK.psc is opened at start-up (a file manager passes it this way). --grab-view3d draws a few
// frames, writes what the 3D view shows to FILE.png and quits: the check that the editor really
// draws on a given display. Closing the main window, SIGINT and SIGTERM end the program in order:
// the windows close, the device is released, the exit code is 0.

#include <SDL.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/project_state.h"
#include "pack/pack_writer.h"
#include "platform/audio/sdl_audio_output.h"
#include "platform/desktop/file_type_registration.h"
#include "platform/desktop/program_folder.h"
#include "platform/desktop/undo_folder.h"
#include "platform/png_image.h"
#include "platform/worker_pool.h"
#include "timeline/music_playback.h"
#include "ui/editor_frontend.h"
#include "ui/editor_startup.h"
#include "ui/idle_frame.h"
#include "ui/main_window.h"
#include "ui/qt_dialogs.h"
#include "ui/quit_signals.h"
#include "ui/tooltip_style.h"
#include "ui/unsaved_mark.h"
#include "ui/view3d_window.h"
#include "ui/window_registry.h"
#include "ui/windows.h"

namespace {

using namespace quob;

struct Options {
  std::string packPath;
  std::string grabPath;
  bool ok = true;
};

// A path as the file system spells it (bytes, not necessarily UTF-8), made absolute so that it
// names the same file from the recent-pack list later.
std::string PathArgument(const QString& arg) {
  std::error_code ec;
  const std::filesystem::path p(QFile::encodeName(arg).toStdString());
  const std::filesystem::path absolute = std::filesystem::absolute(p, ec);
  return (ec ? p : absolute).string();
}

constexpr const char* kUsage =
    "usage: quobrastine [--grab-view3d FILE.png] [PACK.psc]\n"
    "       quobrastine --help | --version\n";

// --help and --version need no display, so they are answered before Qt starts; true when one
// was given (and answered).
bool AnswerHelpOrVersion(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "--help" || a == "-h") {
      std::printf(
          "quobrastine %s: the editor of Quobrastine\n\n%s\n"
          "  PACK.psc             the pack to open at start-up\n"
          "  --grab-view3d FILE   draw a few frames, write what the 3D view shows to FILE (a PNG)\n"
          "                       and quit\n"
          "  --help               print this help and exit\n"
          "  --version            print the version and exit\n\n"
          "Closing the main window ends the program (unsaved changes are asked about first);\n"
          "SIGINT and SIGTERM end it the same way, without asking.\n",
          QUOB_VERSION, kUsage);
      return true;
    }
    if (a == "--version") {
      std::printf("quobrastine %s\n", QUOB_VERSION);
      return true;
    }
  }
  return false;
}

Options ParseOptions(const QStringList& args) {
  Options o;
  for (qsizetype i = 1; i < args.size(); ++i) {
    const QString& a = args[i];
    if (a == "--grab-view3d" && i + 1 < args.size()) {
      o.grabPath = PathArgument(args[++i]);
    } else if (a.startsWith("--") || !o.packPath.empty()) {
      std::fprintf(stderr, "%s", kUsage);
      o.ok = false;
    } else {
      o.packPath = PathArgument(a);
    }
  }
  return o;
}

// Writes what the 3D view shows once it has drawn `frames` frames, then quits with 0 (or 1 when
// the picture could not be had).
void GrabView3dAfterFrames(View3dWindow* view, std::string path, int frames) {
  auto* timer = new QTimer(view);
  timer->setInterval(20);
  QObject::connect(timer, &QTimer::timeout, view, [view, path, frames, timer] {
    if (view->framesDrawn() < frames) return;
    timer->stop();
    const QImage shot = view->grabFramebuffer().convertToFormat(QImage::Format_RGBA8888);
    int code = 1;
    if (!shot.isNull()) {
      std::vector<uint8_t> rgba(size_t(shot.width()) * shot.height() * 4);
      for (int y = 0; y < shot.height(); ++y) {
        std::memcpy(&rgba[size_t(y) * shot.width() * 4], shot.constScanLine(y),
                    size_t(shot.width()) * 4);
      }
      const FileResult written = WritePngRgba(path, shot.width(), shot.height(), rgba.data());
      if (written.ok) {
        code = 0;
      } else {
        std::fprintf(stderr, "quobrastine: %s\n", written.error.c_str());
      }
    }
    QApplication::exit(code);
  });
  timer->start();
}

}  // namespace

int main(int argc, char** argv) {
  if (AnswerHelpOrVersion(argc, argv)) return 0;
  // Without a desktop Qt stops the program with a message of its own; this one says what to do.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    std::fprintf(stderr,
                 "quobrastine: no display to open the editor on (neither DISPLAY nor "
                 "WAYLAND_DISPLAY is set); quobrastine-cli does the headless work\n");
    return 1;
  }
  // On X11 the 3D view's context comes from EGL unless the user chose otherwise: with GLX on a
  // software-rendered X server (Xvfb, VNC) the window's pixels never reach the screen.
  if (qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION")) {
    qputenv("QT_XCB_GL_INTEGRATION", "xcb_egl");
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName("quobrastine");
  QApplication::setApplicationVersion(QUOB_VERSION);
  QApplication::setDesktopFileName("quobrastine");
  QApplication::setQuitOnLastWindowClosed(false);
  const Options options = ParseOptions(QApplication::arguments());
  if (!options.ok) return 2;

  // The audio output, for the music and the sample preview. Without a sound device the editor
  // works on in silence.
  std::string audioError;
  std::unique_ptr<SdlAudioOutput> audio = SdlAudioOutput::Open(&audioError);
  if (!audio) std::fprintf(stderr, "quobrastine: no audio output: %s\n", audioError.c_str());

  // The program folder, the project with its start-up defaults and work buffers, and the
  // threads that share out long work (they outlive the project).
  WorkerPool workers(WorkerPool::MachineThreads());
  std::unique_ptr<ProjectState> state = CreateProjectState(ProgramFolder::ForCurrentUser());
  state->services.workers = &workers;
  AudioOutput* const silentAudio = state->services.audio;
  if (audio) state->services.audio = audio.get();
  EditorFrontend frontend;
  state->services.frontend = &frontend;
  ApplyToolTipStyle(app);

  // The windows and the device, the tool windows, the layout scheme.
  WindowRegistry windows(*state);
  frontend.Attach(&windows);
  CreateViewWindows(windows);
  // With --grab-view3d nobody is there to click: messages go to stderr and make the exit code 1.
  QtDialogs qtDialogs(windows.owner());
  StderrDialogs stderrDialogs;
  Dialogs& dialogs = options.grabPath.empty() ? static_cast<Dialogs&>(qtDialogs) : stderrDialogs;
  state->services.dialogs = &dialogs;
  MainWindow* main = windows.main();
  main->SetBusyCheck([&frontend] { return frontend.Busy(); });
  // SIGINT and SIGTERM close the main window as its close box does, without the question about
  // unsaved changes that nobody would answer; from here on, also during start-up.
  const QuitSignals signals([main, &state](int signal) {
    if (PackDiffersFromSaved(*state)) {
      std::fprintf(stderr, "quobrastine: %s: quitting; the unsaved changes are lost\n",
                   signal == SIGINT ? "SIGINT" : "SIGTERM");
    }
    main->QuitWithoutQuestion();
  });
  if (!signals.installed()) std::fprintf(stderr, "quobrastine: SIGINT and SIGTERM not handled\n");
  const bool quitAtOnce = !OpenEditorWindows(windows);
  auto* view3d = static_cast<View3dWindow*>(windows.widget(Window::kView3d));
  if (!audio) main->ShowStatus("No audio output (" + audioError + "): nothing plays.");

  // Packs open with the editor from the file manager.
  const std::filesystem::path userData = state->programFolder.userFolder().parent_path();
  std::filesystem::path icon;
  for (const auto& folder : state->programFolder.readOnlyFolders()) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(folder / "desktop" / kIconName, ec)) {
      icon = folder / "desktop" / kIconName;
      break;
    }
  }
  for (const std::string& e : RegisterPackFileType(userData, RunningExecutable(), icon).errors) {
    std::fprintf(stderr, "quobrastine: %s\n", e.c_str());
  }

  // The pack named on the command line is opened by name and becomes recent entry 1.
  OpenStartupPack(windows, options.packPath);

  int code = 0;
  // Closed during start-up: the event loop is not entered at all.
  if (!quitAtOnce && !main->quitRequested()) {
    const QScreen* screen = view3d->screen();
    IdleFrame idle(*state, frontend, screen ? screen->refreshRate() : 60);
    UnsavedMark unsaved(*state, frontend, *main);
    idle.Start();
    unsaved.Tick();
    unsaved.Start();
    if (!options.grabPath.empty()) GrabView3dAfterFrames(view3d, options.grabPath, 5);
    code = QApplication::exec();
    unsaved.Stop();
    idle.Stop();
  } else if (!options.grabPath.empty()) {
    code = 1;
  }
  if (!options.grabPath.empty() && stderrDialogs.messagesShown > 0) code = 1;

  // The music stops before the output closes; the output goes before SDL itself.
  StopMusic(*state);
  state->services.audio = silentAudio;
  audio.reset();
  SDL_Quit();
  // The tool windows first, the main window last; the 3D view releases the device.
  windows.Clear();
  RemoveUndoFolder(state->undo.folder);
  return code;
}
