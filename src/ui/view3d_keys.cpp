// The 3D view's key table.
#include <QKeyEvent>

#include "app/command_ids.h"
#include "menu/object_menu.h"
#include "render/camera_operations.h"
#include "render/dragging.h"
#include "render/view_editing.h"
#include "render/view_navigation.h"
#include "scene/undo_snapshots.h"
#include "ui/view3d_window.h"
#include "ui/window_registry.h"

namespace quob {

namespace {

// Treats every non-zero value as on, so the result is exactly 0 or 1: a flag of 5 becomes 0, and 0
// becomes 1.
int32_t Toggled(int32_t flag) {
  return flag ? 0 : 1;
}

}  // namespace

// Repeats of a held key come here too, as keyPressEvent passes on each press it gets. That lets a
// held arrow go on moving the camera, faster with each repeat until KeyUp slows it down. Letters
// are matched by key code, so Ctrl is looked at inside each case that gives it a meaning.
void View3dWindow::KeyDown(const QKeyEvent& event) {
  ProjectState& s = state_;
  ViewInteraction& view = s.view;
  RenderSettings& render = s.render;
  const bool ctrl = event.modifiers() & Qt::ControlModifier;
  const int32_t key = KeyFromQt(event.key());
  // Going through the registry runs the handlers BindView3dCommands bound, so a key also refreshes
  // the drag anchors or the status bar just as its menu entry does.
  auto run = [this](int32_t id) { windows_.Command(Window::kView3d, id); };
  switch (key) {
    case kKeyBackspace:
      UndoGeometry(s);
      // The anchors follow the positions the undo brought back.
      RefreshDragAnchors(s);
      break;
    case kKeyTab:
      StepCurrentEntryType(s, ctrl ? -1 : 1);
      break;
    case kKeyShift:
      view.dragTarget = kDragObject;
      // Both fields go back on the release in KeyUp. The cursor is looked up last because it is
      // chosen from cursorState.
      view.cursorState = 1;
      ShowCursorForState();
      break;
    case kKeySpace:
      view.pickKey = 1;
      break;
    case kKeyLeft:
    case kKeyRight:
    case kKeyUp:
    case kKeyDown: {
      if (ctrl) {
        // Both arrow tables are indexed by distance from kKeyLeft and so rely on key codes that
        // run left, up, right, down. The right arrow gives 2, which is kCmdNextCamera here and
        // ArrowKey::kRight below.
        static constexpr int32_t kCameraCommands[] = {kCmdPreviousCamera, kCmdSlideToPreviousCamera,
                                                      kCmdNextCamera, kCmdSlideToNextCamera};
        run(kCameraCommands[key - kKeyLeft]);
      } else {
        static constexpr ArrowKey kArrows[] = {ArrowKey::kLeft, ArrowKey::kUp, ArrowKey::kRight,
                                               ArrowKey::kDown};
        MoveCameraByArrow(s, kArrows[key - kKeyLeft]);
      }
      AccelerateCameraStep(s);
      break;
    }
    case kKeyDelete:
      DeleteObjectCommand(s);
      break;
    case '1':
    case '2':
    case '3':
    case '4':
      if (ctrl) {
        static constexpr int32_t kZoomCommands[] = {kCmdZoomMax, kCmdZoomMiddle, kCmdZoom25,
                                                    kCmdZoomMin};
        run(kZoomCommands[key - '1']);
      } else {
        // The key's distance from '1' counts quarter turns: '1' gives 0, '3' gives 2 * 90 = 180
        // and '4' gives 270.
        ApplyAnglePreset(s, (key - '1') * 90);
        ShowCameraStatus(s);
      }
      break;
    case '5':
      NextViewMode(s);
      break;
    case '6':
      ResetCameraPosition(s);
      break;
    case '7':
      CentreCameraAtOrigin(s);
      break;
    case 'A':
      if (ctrl) {
        s.textures.animationLock = Toggled(s.textures.animationLock);
      } else {
        // Freezing and unfreezing both set the time to 0 and take the clock's present reading as
        // its origin, so no time from before the key press is carried over.
        render.animationTime = 0;
        render.animationFrozen = Toggled(render.animationFrozen);
        render.animationTimeOrigin = s.services.clock->NowMs();
      }
      break;
    case 'C':
    case 'V':
      // The clipboard test is part of the condition, so Ctrl+V with nothing copied yet falls to
      // the next branch and copies, as Ctrl+C does. Without Ctrl both keys centre the camera.
      if (key == 'V' && ctrl && view.clipboard.full) {
        PasteObject(s);
        RefreshDragAnchors(s);
      } else if (ctrl) {
        CopyCurrentObject(s);
      } else {
        CentreCameraOnCurrentObject(s);
      }
      break;
    case 'E':
    case 'R': {
      const bool previous = key == 'E';
      const EntryStep step = previous ? EntryStep::kPrevious : EntryStep::kNext;
      SendOrRun(Window::kModifiers, previous ? kModifiersPreviousEntry : kModifiersNextEntry,
                [this, step] { StepModifierSelection(state_, step); });
      break;
    }
    case 'G':
      // Steps through 0, 1, 2, 3 and back to 0. A negative value or one above 3 also restarts at
      // 0.
      render.gridPlane = render.gridPlane >= 3 || render.gridPlane < 0 ? 0 : render.gridPlane + 1;
      break;
    case 'H':
      render.isolateGroup = Toggled(render.isolateGroup);
      break;
    case 'M':
      run(kCmdWriteCameraToSlot);
      break;
    case 'N':
      NewCameraSlot(s);
      ShowCameraStatus(s);
      break;
    case 'P':
      render.orthographic = Toggled(render.orthographic);
      break;
    case 'Q':
      render.presentationMode = Toggled(render.presentationMode);
      break;
    case 'S':
      if (ctrl) windows_.Command(Window::kMain, kCmdSavePack);
      break;
    case 'T':
      // A step being changed in the texture editor keeps its slot.
      if (!s.textures.changeMode) ShowMaterialAndTextureOfCurrentObject(s);
      break;
    case 'W':
      render.wireframe = Toggled(render.wireframe);
      break;
    case 'X':
      SendOrRun(Window::kObjects, kObjectsNormalMode, [this] { CycleNormalMode(state_); });
      break;
    case 'Z':
      // ShowCursorForState reads view.depthDrag, so it has to follow the call that handles the
      // depth key.
      DepthKeyDown(s);
      ShowCursorForState();
      break;
    case FunctionKey(6):
      ToggleQuadView();
      break;
    default:
      break;
  }
}

// Gets real releases only, since keyReleaseEvent drops those that belong to key repeat. Otherwise
// a held Shift or Z would flicker between its two states.
void View3dWindow::KeyUp(const QKeyEvent& event) {
  ViewInteraction& view = state_.view;
  switch (KeyFromQt(event.key())) {
    case kKeyShift:
      view.dragTarget = kDragModifier;
      view.cursorState = 0;
      ShowCursorForState();
      break;
    case kKeyControl:
      SettleRotationBase(state_);
      break;
    case kKeySpace:
      view.pickKey = 0;
      break;
    case kKeyLeft:
    case kKeyRight:
    case kKeyUp:
    case kKeyDown:
      SlowDownCameraStep(state_);
      break;
    case 'Z':
      DepthKeyUp(state_);
      ShowCursorForState();
      break;
    default:
      break;
  }
}

void View3dWindow::ToggleQuadView() {
  // The flag changes even when there is no device; only the clearing below needs one.
  state_.render.quadView = Toggled(state_.render.quadView);
  gfx::Device* d = device();
  if (!d) return;
  // Nothing of the other layout's viewports stays behind.
  EnterContext();
  d->SetViewport(gfx::Viewport{0, 0, kBackBufferWidth, kBackBufferHeight, 0, 1});
  d->Clear(gfx::kClearTarget, 0x00000000, 1.0f);
  LeaveContext();
}

}  // namespace quob
