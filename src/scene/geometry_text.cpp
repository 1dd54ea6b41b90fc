/*
 * Turns scenes into lines of decimals and reads them back. One row table drives the object part in
 * both directions, while modifier lines and clone values have a writer and a reader each that must
 * agree on order and number of values. The object count read with the rows decides how many
 * modifier lines and clone records are expected later. The readers write into the store as they go
 * and stop at the first failure, so the Load functions run them on a copy, assign it to the
 * project on success, and then drop the clone records that no longer apply.
 */
#include "scene/geometry_text.h"

#include <iterator>
#include <memory>

#include "platform/c_text.h"
#include "platform/comma_values.h"
#include "platform/header_element.h"
#include "scene/object_fields.h"

namespace quob {

namespace {

// The rows of a scene's objects, one value per object in each: a byte field whole, or one half
// of a 16-bit field. A 16-bit value v is written as (v + bias) / 256 and (v + bias) % 256, signed
// division for sizes (bias 0), positions biased into two unsigned bytes (bias 32768).
enum class RowPart : uint8_t { kWhole, kHigh, kLow };
struct GeometryRow {
  ObjectField field;
  RowPart part;
};
constexpr int32_t kSizeBias = 0;
constexpr int32_t kPositionBias = 32768;

// The order is the text format itself, used by writer and reader alike. A field's high row must
// stand before its low row, because SetRowValue lets the high part replace the field and the low
// part only add to it.
constexpr GeometryRow kGeometryRows[] = {
    {ObjectField::kRepeatU, RowPart::kWhole},     {ObjectField::kRepeatV, RowPart::kWhole},
    {ObjectField::kMaterial, RowPart::kWhole},    {ObjectField::kNormalMode, RowPart::kWhole},
    {ObjectField::kGridColumns, RowPart::kWhole}, {ObjectField::kGridRows, RowPart::kWhole},
    {ObjectField::kSizeX, RowPart::kHigh},        {ObjectField::kSizeX, RowPart::kLow},
    {ObjectField::kSizeY, RowPart::kHigh},        {ObjectField::kSizeY, RowPart::kLow},
    {ObjectField::kSizeZ, RowPart::kHigh},        {ObjectField::kSizeZ, RowPart::kLow},
    {ObjectField::kTexture, RowPart::kWhole},     {ObjectField::kType, RowPart::kWhole},
    {ObjectField::kPosX, RowPart::kHigh},         {ObjectField::kPosX, RowPart::kLow},
    {ObjectField::kPosY, RowPart::kHigh},         {ObjectField::kPosY, RowPart::kLow},
    {ObjectField::kPosZ, RowPart::kHigh},         {ObjectField::kPosZ, RowPart::kLow},
    {ObjectField::kBlend, RowPart::kWhole},       {ObjectField::kCtrlObject, RowPart::kWhole},
    {ObjectField::kCtrlMode, RowPart::kWhole},
};
constexpr int kRowCount = int(std::size(kGeometryRows));
// A row more or less changes the format and also shifts the row that the literal 20 in
// AppendObjectRows refers to.
static_assert(kRowCount == 23);

// The bias moves a position from -32768..32767 to 0..65535, so both halves lie in 0..255. Sizes
// have none, so the halves of a negative size are zero or negative.
int32_t BiasOf(ObjectField f) {
  const bool position =
      f == ObjectField::kPosX || f == ObjectField::kPosY || f == ObjectField::kPosZ;
  return position ? kPositionBias : kSizeBias;
}

// Position -100 becomes 32668 with the bias and is written as 127 and 156. Size -300 is written as
// -1 and -44, since division truncates toward zero and the remainder keeps the sign; -1 * 256 - 44
// gives -300 again.
int RowValue(const SceneObject& o, const GeometryRow& row) {
  const int32_t v = FieldValue(o, row.field);
  switch (row.part) {
    case RowPart::kWhole:
      return v;
    case RowPart::kHigh:
      return (v + BiasOf(row.field)) / 256;
    case RowPart::kLow:
      return (v + BiasOf(row.field)) % 256;
  }
  return v;
}

// A high part sets the field, the low part is added to it, both in 16-bit arithmetic.
void SetRowValue(SceneObject& o, const GeometryRow& row, int32_t v) {
  switch (row.part) {
    case RowPart::kWhole:
      SetFieldValue(o, row.field, v);
      break;
    case RowPart::kHigh:
      // Unsigned arithmetic wraps where a large number from the text would overflow a signed
      // multiplication. For position parts 127 and 156 this stores 127 * 256 - 32768 = -256, and
      // the low part then brings it to -100.
      SetFieldValue(o, row.field, int32_t(uint32_t(v) * 256u - uint32_t(BiasOf(row.field))));
      break;
    case RowPart::kLow:
      SetFieldValue(o, row.field, int32_t(uint32_t(FieldValue(o, row.field)) + uint32_t(v)));
      break;
  }
}

// A value its field cannot hold keeps the field's low bits, which is what the player gets from
// the header too; the remarks name each such value once.
std::string ObjectPlace(int scene, int object) {
  return "scene " + std::to_string(scene) + ", object " + std::to_string(object);
}

// Picks the width against which a value is checked: 8-bit fields as unsigned char, the others as
// short.
HeaderElement ElementOf(ObjectField f) {
  return FieldInfo(f).bits == 8 ? HeaderElement::kUnsignedChar : HeaderElement::kShort;
}

FileResult EndedEarly(std::string_view what, int scene) {
  return FileResult::Failure("The " + std::string(what) + " ends before the values of scene " +
                             std::to_string(scene) + ".");
}

// Reads one scene's object count and rows; the walk stands after the count's "," already
// skipped by the caller's rules.
FileResult ReadObjectRows(CommaValues& in, Scene& scene, int sceneIndex, std::string_view what,
                          std::vector<std::string>* remarks) {
  int32_t v = 0;
  if (!in.Next(&v)) return EndedEarly(what, sceneIndex);
  // The cast limits the count to 0..255, which keeps k inside the object slots in the loops below
  // and in the later modifier and clone parts.
  scene.objectCount = static_cast<uint8_t>(v);
  in.Skip(1);
  // A 16-bit field's high parts, until its low part completes the value.
  std::array<int32_t, kObjectSlots> high{};
  for (int row = 0; row < kRowCount; ++row) {
    const GeometryRow& r = kGeometryRows[row];
    for (int k = 0; k < scene.objectCount; ++k) {
      if (!in.Next(&v)) return EndedEarly(what, sceneIndex);
      const auto where = [&] {
        return ObjectPlace(sceneIndex, k) + ", " + FieldInfo(r.field).name;
      };
      if (r.part == RowPart::kWhole) {
        // The check only serves the remarks; SetRowValue below stores the value whether it fits or
        // not.
        CheckedHeaderValue(ElementOf(r.field), v, where, remarks);
      } else if (r.part == RowPart::kHigh) {
        // Kept at full width, because the field itself has already lost the upper bits by the time
        // the low part arrives. The check waits for the low row, as one half alone does not tell
        // whether the whole value fits.
        high[size_t(k)] = v;
      } else {
        // Computed in long long so that large parts cannot overflow. Size parts 200 and 0 give
        // 51200, too large for a short, while the field ends up with -14336.
        const long long value = static_cast<long long>(high[size_t(k)]) * 256 - BiasOf(r.field) + v;
        CheckedHeaderValue(ElementOf(r.field), value, where, remarks);
      }
      SetRowValue(scene.objects[k], r, v);
    }
    // The last row is followed by its line end and an empty line, hence two characters.
    in.Skip(row == kRowCount - 1 ? 2 : 1);
  }
  return {};
}

FileResult ReadModifierLine(CommaValues& in, ModifierStack& stack, int sceneIndex, int object,
                            std::string_view what, std::vector<std::string>* remarks) {
  int32_t v = 0;
  if (!in.Next(&v)) return EndedEarly(what, sceneIndex);
  // Tested before the count is stored, because the loop below indexes entries by it. The test sees
  // the low byte, the same value that would be stored.
  if (static_cast<uint8_t>(v) > kModifierCapacity) {
    return FileResult::Failure(
        "The " + std::string(what) + " gives object " + std::to_string(object) + " of scene " +
        std::to_string(sceneIndex) + " " + std::to_string(static_cast<uint8_t>(v)) +
        " modifiers, more than the " + std::to_string(kModifierCapacity) + " a stack holds.");
  }
  stack.count = static_cast<uint8_t>(v);
  for (int e = 0; e < stack.count; ++e) {
    Modifier& m = stack.entries[e];
    const auto where = [&](std::string_view value) {
      return ObjectPlace(sceneIndex, object) + ", modifier " + std::to_string(e) + ", " +
             std::string(value);
    };
    // Five 16-bit parameters come first and the type byte last, the order in which
    // AppendModifierLine writes them. Remarks number the parameters from 1, but scenes, objects
    // and modifiers from 0.
    for (int i = 0; i < 5; ++i) {
      if (!in.Next(&v)) return EndedEarly(what, sceneIndex);
      CheckedHeaderValue(
          HeaderElement::kShort, v, [&] { return where("value " + std::to_string(i + 1)); },
          remarks);
      m.p[i] = static_cast<int16_t>(v);
    }
    if (!in.Next(&v)) return EndedEarly(what, sceneIndex);
    CheckedHeaderValue(
        HeaderElement::kUnsignedChar, v, [&] { return where("type"); }, remarks);
    m.type = static_cast<uint8_t>(v);
  }
  in.Skip(1);
  return {};
}

// Finds "clones" from the walk's position; false when the text has no clone part.
bool MoveToClones(CommaValues& in) {
  const size_t at = FindFrom(in.text(), in.pos(), "clones");
  if (at == std::string_view::npos) return false;
  // Seven characters are the six of the word and the single LF after it, which leaves the walk at
  // the first clone count.
  in.MoveTo(at + 7);
  return true;
}

// Nothing in the text tells whether coefficient 2 is present, so withSeed must match the call that
// wrote it: four values per object with it, three without. A wrong choice would shift every value
// after the first object's third.
FileResult ReadCloneValues(CommaValues& in, Scene& scene, int sceneIndex, bool withSeed,
                           std::string_view what, std::vector<std::string>* remarks) {
  int32_t v = 0;
  for (int k = 0; k < scene.objectCount; ++k) {
    CloneSettings& c = scene.clones[k];
    // Reads the next value, named `name` in a remark when it does not fit.
    const auto next = [&](HeaderElement type, std::string_view name) {
      // The value lands in the shared v, so each field must be assigned before the next call
      // replaces it.
      if (!in.Next(&v)) return false;
      CheckedHeaderValue(
          type, v, [&] { return ObjectPlace(sceneIndex, k) + ", " + std::string(name); }, remarks);
      return true;
    };
    if (!next(HeaderElement::kUnsignedChar, "clone count")) return EndedEarly(what, sceneIndex);
    c.count = static_cast<uint8_t>(v);
    if (!next(HeaderElement::kUnsignedChar, "clone type")) return EndedEarly(what, sceneIndex);
    c.type = static_cast<uint8_t>(v);
    if (!next(HeaderElement::kShort, "coefficient 1")) return EndedEarly(what, sceneIndex);
    c.coeff1 = static_cast<int16_t>(v);
    if (withSeed) {
      if (!next(HeaderElement::kShort, "coefficient 2")) return EndedEarly(what, sceneIndex);
      c.coeff2 = static_cast<int16_t>(v);
    }
  }
  in.Skip(1);
  return {};
}

}  // namespace

// Writes field by field across the objects, not object by object: two objects with repeat U of 1
// and 4 start the text with "1,4,".
void AppendObjectRows(const Scene& scene, std::string& out) {
  for (int row = 0; row < kRowCount; ++row) {
    for (int k = 0; k < scene.objectCount; ++k) {
      AppendNumberComma(out, RowValue(scene.objects[k], kGeometryRows[row]));
    }
    out += '\n';
    // Blend, control object and control mode, rows 20 to 22, are each followed by an empty line.
    if (row >= 20) out += '\n';
  }
}

void AppendModifierLine(const ModifierStack& stack, std::string& out) {
  // A stack never gets more entries written than ReadModifierLine accepts, and the loop stays
  // inside the entries array.
  const int count = stack.count <= kModifierCapacity ? stack.count : kModifierCapacity;
  AppendNumberComma(out, count);
  for (int e = 0; e < count; ++e) {
    const Modifier& m = stack.entries[e];
    for (int16_t p : m.p) AppendNumberComma(out, p);
    AppendNumberComma(out, m.type);
  }
  out += '\n';
}

void AppendCloneValues(const Scene& scene, bool withSeed, std::string& out) {
  for (int k = 0; k < scene.objectCount; ++k) {
    const CloneSettings& c = scene.clones[k];
    AppendNumberComma(out, c.count);
    AppendNumberComma(out, c.type);
    AppendNumberComma(out, c.coeff1);
    if (withSeed) AppendNumberComma(out, c.coeff2);
  }
  out += '\n';
}

namespace {

// Caps the count so that the writers stay inside the scenes array and the text keeps to the limit
// ReadGeometryText enforces. All three scene writers use it and so agree on the number of scenes.
int WrittenSceneCount(const SceneStore& store) {
  return store.sceneCount <= kSceneCapacity ? store.sceneCount : kSceneCapacity;
}

}  // namespace

void AppendSceneRows(const SceneStore& store, std::string& out) {
  const int count = WrittenSceneCount(store);
  AppendNumberComma(out, count);
  out += '\n';
  for (int s = 0; s < count; ++s) {
    AppendNumberComma(out, store.scenes[s].objectCount);
    out += '\n';
    AppendObjectRows(store.scenes[s], out);
  }
}

void AppendSceneModifiers(const SceneStore& store, std::string& out) {
  for (int s = 0; s < WrittenSceneCount(store); ++s) {
    const Scene& scene = store.scenes[s];
    for (int k = 0; k < scene.objectCount; ++k) AppendModifierLine(scene.stacks[k], out);
    out += '\n';
  }
}

void AppendSceneClones(const SceneStore& store, std::string& out) {
  for (int s = 0; s < WrittenSceneCount(store); ++s) AppendCloneValues(store.scenes[s], true, out);
}

// The three parts stand in the order ReadGeometryText walks them.
std::string WriteGeometryText(const SceneStore& store) {
  std::string out;
  AppendSceneRows(store, out);
  out += '\n';
  AppendSceneModifiers(store, out);
  out += "\nclones\n";
  AppendSceneClones(store, out);
  return out;
}

// No scene count is written: the text starts with the object count, where ReadSceneLayer begins.
std::string WriteSceneLayer(const SceneStore& store) {
  const Scene& scene = store.scenes[store.currentScene % kSceneCapacity];
  std::string out;
  AppendNumberComma(out, scene.objectCount);
  out += '\n';
  AppendObjectRows(scene, out);
  out += '\n';
  for (int k = 0; k < scene.objectCount; ++k) AppendModifierLine(scene.stacks[k], out);
  out += '\n';
  out += "clones\n";
  AppendCloneValues(scene, false, out);
  return out;
}

// Applies the reader's low byte and limit to the first number only. A positive result therefore
// does not promise that the rest of the text will be accepted.
int GeometryTextSceneCount(std::string_view text) {
  CommaValues in(UpToNul(text), 0);
  int32_t v = 0;
  if (!in.Next(&v)) return 0;
  const int count = static_cast<uint8_t>(v);
  return count <= kSceneCapacity ? count : 0;
}

FileResult ReadGeometryText(SceneStore& store, std::string_view text,
                            std::vector<std::string>* remarks) {
  constexpr std::string_view kWhat = "geometry text";
  text = UpToNul(text);
  std::string lfText;
  if (text.find('\r') != std::string_view::npos) {
    // The walk skips line ends by fixed character counts, which a CR would throw off. The
    // converted string is declared outside this block because text goes on viewing it.
    lfText = WithLfLineEnds(text);
    text = lfText;
  }
  CommaValues in(text, 0);
  int32_t v = 0;
  if (!in.Next(&v)) return FileResult::Failure("The geometry text holds no scene count.");
  const int sceneCount = static_cast<uint8_t>(v);
  if (sceneCount > kSceneCapacity) {
    return FileResult::Failure("The geometry text holds " + std::to_string(sceneCount) +
                               " scenes, more than the " + std::to_string(kSceneCapacity) +
                               " a project holds.");
  }
  if (sceneCount == 0) return FileResult::Failure("The geometry text holds no scene.");
  store.sceneCount = static_cast<uint8_t>(sceneCount);
  in.Skip(1);
  for (int s = 0; s < sceneCount; ++s) {
    if (FileResult r = ReadObjectRows(in, store.scenes[s], s, kWhat, remarks); !r.ok) return r;
  }
  // Passes the empty line between the object rows and the modifier lines.
  in.Skip(1);
  for (int s = 0; s < sceneCount; ++s) {
    Scene& scene = store.scenes[s];
    for (int k = 0; k < scene.objectCount; ++k) {
      if (FileResult r = ReadModifierLine(in, scene.stacks[k], s, k, kWhat, remarks); !r.ok) {
        return r;
      }
    }
    // Passes the empty line that closes each scene's modifier lines.
    in.Skip(1);
  }
  // The former current scene may lie beyond the new scene count. Set ahead of the clone test, so
  // that texts without a clone part get it too.
  store.currentScene = 0;
  if (!MoveToClones(in)) return {};
  for (int s = 0; s < sceneCount; ++s) {
    if (FileResult r = ReadCloneValues(in, store.scenes[s], s, true, kWhat, remarks); !r.ok) {
      return r;
    }
  }
  return {};
}

FileResult ReadSceneLayer(SceneStore& store, std::string_view text,
                          std::vector<std::string>* remarks) {
  constexpr std::string_view kWhat = "scene layer";
  text = UpToNul(text);
  std::string lfText;
  if (text.find('\r') != std::string_view::npos) {
    lfText = WithLfLineEnds(text);
    text = lfText;
  }
  // The remainder keeps the index inside the scenes array; WriteSceneLayer and LoadSceneLayer
  // derive theirs the same way.
  const int s = store.currentScene % kSceneCapacity;
  Scene& scene = store.scenes[s];
  CommaValues in(text, 0);
  if (FileResult r = ReadObjectRows(in, scene, s, kWhat, remarks); !r.ok) return r;
  for (int k = 0; k < scene.objectCount; ++k) {
    // The one character after each line is the line feed that ReadModifierLine skips.
    if (FileResult r = ReadModifierLine(in, scene.stacks[k], s, k, kWhat, remarks); !r.ok) {
      return r;
    }
  }
  in.Skip(1);
  if (!MoveToClones(in)) return {};
  return ReadCloneValues(in, scene, s, false, kWhat, remarks);
}

void FinishGeometryLoad(ProjectState& state) {
  SceneStore& sc = state.scenes;
  const Scene& scene = sc.scenes[sc.currentScene % kSceneCapacity];
  // A stack of 3 entries selects entry 2, and an empty one gives -1. The scenes must already be
  // replaced, since the count comes from them.
  sc.currentModifier = int32_t{scene.stacks[scene.currentObject].count} - 1;
  state.services.frontend->Refresh(Window::kObjects);
  state.services.frontend->Refresh(Window::kModifiers);
}

namespace {

FileResult LoadInto(ProjectState& state, std::string_view text,
                    FileResult (*read)(SceneStore&, std::string_view, std::vector<std::string>*),
                    std::vector<std::string>* remarks) {
  // The copy lives on the heap: a scene store is several megabytes.
  auto staged = std::make_unique<SceneStore>(state.scenes);
  FileResult r = read(*staged, text, remarks);
  if (!r.ok) return r;
  state.scenes = *staged;
  FinishGeometryLoad(state);
  return r;
}

}  // namespace

// The slots a text was read into hold what the user made: nothing of them is a generated clone
// copy any more.
FileResult LoadGeometryText(ProjectState& state, std::string_view text) {
  // Passes no remarks list, so values cut to their field's width are not reported here.
  FileResult r = LoadInto(state, text, &ReadGeometryText, nullptr);
  if (r.ok) state.cloneCopies.ForgetAll();
  return r;
}

FileResult LoadSceneLayer(ProjectState& state, std::string_view text,
                          std::vector<std::string>* remarks) {
  FileResult r = LoadInto(state, text, &ReadSceneLayer, remarks);
  // The reader leaves currentScene alone, so this is the scene it wrote; the records of other
  // scenes stay valid.
  if (r.ok) state.cloneCopies.Forget(state.scenes.currentScene % kSceneCapacity);
  return r;
}

}  // namespace quob
