#pragma once

#include <cstdint>

namespace quob {

// Command ids. Commands are routed by id between the windows (a tool window's close box sends
// its Windows-menu toggle to the main window, the 3D view forwards some of its popup's
// commands), so the numbers are fixed. An id means one thing within the scope of one window
// (CommandScopes): the main window's menu, the 3D view's popups, a tool window's controls.
enum CommandId : int32_t {
  // ---- The main window's menu (scope Window::kMain).
  // File
  kCmdLoadPack = 32777,
  kCmdSavePack = 32780,
  kCmdSavePackAs = 32778,
  kCmdMergePacks = 33029,
  kCmdReloadShaders = 33042,
  kCmdLoadTexture = 32773,
  kCmdSaveTexture = 32774,
  kCmdLoadScene = 32946,
  kCmdSaveScene = 32947,
  kCmdClearScene = 32779,
  kCmdLoadMaterial = 32948,
  kCmdSaveMaterial = 32949,
  kCmdChangeFont = 32953,
  kCmdStatistics = 33031,
  kCmdMakeHeader = 33034,
  kCmdLoadPackWithoutTextures = 33041,
  kCmdRecentPack1 = 32816,  // recent packs 1..4: 32816..32819
  kCmdRecentPack4 = 32819,

  // Scenes
  kCmdAddScene = 32950,
  kCmdDeleteLastScene = 32951,
  kCmdSelectScene0 = 32954,  // scene s: 32954 + s

  // Objects: create one object of a type
  kCmdCreateSphere = 32787,
  kCmdCreateTube = 32804,
  kCmdCreateCylinder = 32789,
  kCmdCreateTank = 32790,
  kCmdCreateFlat = 32791,
  kCmdCreateLandscape = 32792,
  kCmdCreateLandscapeOnSphere = 32793,
  kCmdCreateLandscapeOnTube = 32794,
  kCmdCreateCube = 32788,
  kCmdCreateLandscapeOnCubePlus = 32796,
  kCmdCreateLandscapeOnTubeMinus = 32797,
  kCmdCreatePostprocessor = 32798,
  kCmdCreateClearZBuffer = 32799,
  kCmdCreateTorus = 32800,
  kCmdCreateLandscapeOnTorus = 32801,
  kCmdCreateSun = 32802,
  kCmdCreateLamp = 32803,
  kCmdCreateTubeWithLoft = 32830,
  kCmdCreateTubeWithLoft2 = 32831,
  kCmdCreateCopyToTexture = 33021,
  kCmdCreateRenderScene = 33022,
  kCmdCreateFog = 33023,
  kCmdCreateSprite = 33035,
  kCmdCreateHemisphere = 33036,
  kCmdCreateCalcTexture = 33037,
  kCmdCreateSetTexFilter = 33038,
  kCmdCreateSetShadeMode = 33039,
  kCmdCreateMarker = 33040,
  // Objects: editing
  kCmdDeleteObject = 32806,
  kCmdCopyObject = 32811,
  kCmdCloneGroup = 33018,
  kCmdSetControlObject = 33024,
  kCmdResetControlObject = 33025,
  kCmdUngroup = 33020,

  // View: layout schemes and autofocus
  kCmdLoadScheme = 32775,
  kCmdSaveScheme = 32776,
  kCmdOpenedWindows = 32781,
  kCmdZoomedWindows = 32782,
  kCmdResetWindowsAutofocus = 32783,
  kCmdSetWindowsAutofocus = 32784,
  kCmdTextureMaterialAutofocus = 32785,

  // Windows: show or hide one window
  kCmdToggleView3d = 32820,
  kCmdToggleObjects = 32826,
  kCmdToggleModifiers = 32827,
  kCmdToggleTextureEditor = 32828,
  kCmdToggleTextureView = 32822,
  kCmdToggleMaterialEditor = 32823,
  kCmdToggleTracker = 32829,
  kCmdToggleSampleGenerator = 33030,

  // Help
  kCmdHelp = 32772,

  // ---- The 3D view's camera popup (scope Window::kView3d).
  kCmdNextCamera = 32812,
  kCmdPreviousCamera = 32813,
  kCmdSlideToNextCamera = 32814,
  kCmdSlideToPreviousCamera = 33032,
  kCmdWriteCameraToSlot = 32815,
  kCmdZoomMax = 32817,
  kCmdZoomMiddle = 32818,
  kCmdZoom25 = 32832,
  kCmdZoomMin = 32819,

  // ---- The texture editor's controls (scope Window::kTextureEditor): each id does what its
  // control does. Other windows set the engine's controls first and send these: the texture
  // view its picks and DrwTxt's text (TextureStore::pickedRow set: the command list), its clicks
  // and wheel (TextureStore::sliders set: a slider), its double-click ("OK").
  kTextureEditorShowObjectTexture = 1003,  // the slot list, set to the current object's texture
  kTextureEditorPreviousSlot = 1033,       // "<"
  kTextureEditorNextSlot = 1034,           // ">"
  kTextureEditorCommandList = 1039,        // shows the picked command and previews it
  kTextureEditorOk = 1035,
  kTextureEditorInsert = 1040,
  kTextureEditorDelete = 1031,
  kTextureEditorChange = 1037,
  kTextureEditorClearAll = 1032,
  kTextureEditorDefaults = 1027,   // "defP"
  kTextureEditorPrerender = 1197,  // "prerender"
  // The parameter rows 1 ... 7: slider (moved), "+", "-".
  kTextureEditorSlider1 = 1044,
  kTextureEditorSlider2 = 1026,
  kTextureEditorSlider3 = 1029,
  kTextureEditorSlider4 = 1041,
  kTextureEditorSlider5 = 1042,
  kTextureEditorSlider6 = 1043,
  kTextureEditorSlider7 = 1054,
  kTextureEditorPlus1 = 1061,
  kTextureEditorPlus2 = 1063,
  kTextureEditorPlus3 = 1065,
  kTextureEditorPlus4 = 1067,
  kTextureEditorPlus5 = 1069,
  kTextureEditorPlus6 = 1071,
  kTextureEditorPlus7 = 1073,
  kTextureEditorMinus1 = 1058,
  kTextureEditorMinus2 = 1062,
  kTextureEditorMinus3 = 1064,
  kTextureEditorMinus4 = 1066,
  kTextureEditorMinus5 = 1068,
  kTextureEditorMinus6 = 1070,
  kTextureEditorMinus7 = 1072,

  // ---- The objects window's controls (scope Window::kObjects).
  kObjectsCreate = 1082,              // "Create"
  kObjectsCopy = 1098,                // "Copy"
  kObjectsDelete = 1099,              // "Delete"
  kObjectsSelectFirst = 1027,         // "|<"
  kObjectsSelectPrevious = 1036,      // "<"
  kObjectsSelectNext = 1081,          // ">"
  kObjectsSelectLast = 1155,          // ">|"
  kObjectsNormalMode = 1084,          // "normal": the next normal mode (the 3D view's X)
  kObjectsSizeAxisX = 1076,           // size axis "x"
  kObjectsSizeAxisY = 1077,           // size axis "y"
  kObjectsSizeAxisZ = 1078,           // size axis "z"
  kObjectsSizeAxisAll = 1079,         // size axis "all"
  kObjectsCloneCountDown = 1151,      // clone count "–"
  kObjectsCloneCountUp = 1152,        // clone count "+"
  kObjectsSetControlObject = 1028,    // "Set ctrl obj"
  kObjectsLocalControlSpace = 1029,   // "locCS"
  kObjectsGlobalControlSpace = 1030,  // "glCS"
  kObjectsResetControlObject = 1031,  // "Reset ctrl obj"
  kObjectsMoveUp = 1032,              // "up"
  kObjectsMoveDown = 1033,            // "down"

  // ---- The modifiers window's controls (scope Window::kModifiers). The popup menu's modifier
  // commands (the modifier type table's ids, 32839 ... 33028) are bound there too.
  kModifiersPreviousEntry = 1101,   // "<" (key E, the wheel with Shift and Ctrl)
  kModifiersNextEntry = 1103,       // ">" (key R, the wheel with Shift and Ctrl)
  kModifiersSelectLast = 1104,      // ">|"
  kModifiersCreate = 1113,          // "Create"
  kModifiersDelete = 1114,          // "Delete"
  kModifiersMoveUp = 1027,          // "up"
  kModifiersMoveDown = 1028,        // "down"
  kModifiersP4Minus = 1048,         // P4 "-"
  kModifiersP4Plus = 1047,          // P4 "+"
  kModifiersP3Minus = 1052,         // P3 "-"
  kModifiersP3Plus = 1051,          // P3 "+"
  kModifiersFormGroup = 1195,       // "F"
  kModifiersSelectionGroup = 1196,  // "S"
  kModifiersTextureGroup = 1197,    // "T"
  kModifiersAnimaGroup = 1199,      // "A"

  // ---- The material editor's controls (scope Window::kMaterialEditor).
  kMaterialPrevious = 1089,        // "<"
  kMaterialNext = 1090,            // ">"
  kMaterialAmbientSwatch = 1166,   // opens the colour dialog for the ambient colour
  kMaterialDiffuseSwatch = 1167,   // ... for the diffuse colour
  kMaterialSpecularSwatch = 1165,  // ... for the specular colour
  kMaterialResetAll = 1073,        // "reset all params"

  // ---- The tracker's buttons (scope Window::kTracker).
  kTrackerChooseMusic = 1194,    // "..."
  kTrackerPlayWithMusic = 1170,  // "play with music"
  kTrackerPlay = 1168,           // "play"
  kTrackerStop = 1169,           // "stop"
  kTrackerInsertRow = 1178,      // old style "ins"
  kTrackerDeleteRow = 1179,      // old style "del"
  kTrackerClearRow = 1180,       // "clr"
  kTrackerSpreadRows = 1028,     // "x2"
  kTrackerAddEntry = 1182,       // new style "add"
  kTrackerInsertEntry = 1181,    // new style "ins"
  kTrackerDeleteEntry = 1183,    // new style "del"
  kTrackerModifyEntry = 1198,    // "mod" / "ok"
  kTrackerAddCommand = 1201,     // the entry's command "add"
  kTrackerDeleteCommand = 1203,  // the entry's command "del"
  // ---- The sample generator's controls (scope Window::kSampleGenerator).
  kSampleGeneratorPrevious = 1027,        // "<"
  kSampleGeneratorNext = 1029,            // ">"
  kSampleGeneratorAdd = 1218,             // "Add"
  kSampleGeneratorDelete = 1219,          // "Del"
  kSampleGeneratorUp = 1230,              // "up"
  kSampleGeneratorDown = 1231,            // "down"
  kSampleGeneratorPlay = 1028,            // "Play"
  kSampleGeneratorSaveWave = 1045,        // "save wave"
  kSampleGeneratorSaveLog = 1046,         // "save log"
  kSampleGeneratorSaveSample = 1234,      // "save sample"
  kSampleGeneratorLoadSample = 1233,      // "load sample"
  kSampleGeneratorSaveSamplePack = 1038,  // "save sample pack"
  kSampleGeneratorLoadSamplePack = 1232,  // "load sample pack"
};

// The sample generator's parameter rows k = 1 ... 7: the ids of their "+" and "-" buttons.
constexpr int32_t kSampleGeneratorRaise[7] = {1031, 1033, 1035, 1037, 1040, 1042, 1044};
constexpr int32_t kSampleGeneratorLower[7] = {1030, 1032, 1034, 1036, 1039, 1041, 1043};

constexpr int32_t SelectSceneCommand(int scene) {
  return kCmdSelectScene0 + scene;
}

// The texture editor's parameter row k (0-based): its slider, "+" and "-".
inline constexpr int32_t kTextureEditorSliders[7] = {
    kTextureEditorSlider1, kTextureEditorSlider2, kTextureEditorSlider3, kTextureEditorSlider4,
    kTextureEditorSlider5, kTextureEditorSlider6, kTextureEditorSlider7};
inline constexpr int32_t kTextureEditorPlus[7] = {
    kTextureEditorPlus1, kTextureEditorPlus2, kTextureEditorPlus3, kTextureEditorPlus4,
    kTextureEditorPlus5, kTextureEditorPlus6, kTextureEditorPlus7};
inline constexpr int32_t kTextureEditorMinus[7] = {
    kTextureEditorMinus1, kTextureEditorMinus2, kTextureEditorMinus3, kTextureEditorMinus4,
    kTextureEditorMinus5, kTextureEditorMinus6, kTextureEditorMinus7};

}  // namespace quob
