/*
 * Keeps effects in a vector whose index is the handle, and tracks the one running pass for the
 * whole table. Calls nest as Begin, BeginPass, EndPass, End; the methods look the handle up
 * through Find, so an unknown one is refused or ignored.
 */
#include "platform/gfx/effect_table.h"

#include "platform/gfx/effect_format.h"

namespace quob::gfx {

int EffectTable::Add(int passCount) {
  Entry entry;
  entry.used = true;
  entry.passCount = passCount;
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (!entries_[i].used) {
      entries_[i] = entry;
      return int(i);
    }
  }
  // Growth may move the entries, so a pointer from Find must not be held across Add.
  entries_.push_back(entry);
  return int(entries_.size() - 1);
}

void EffectTable::Release(int handle) {
  Entry* e = Mutable(handle);
  if (!e) return;
  // Must come before the slot is cleared, or the running pass would still name a handle that Add
  // can give to another effect.
  EndPass(handle);
  *e = Entry{};
}

const EffectTable::Entry* EffectTable::Find(int handle) const {
  if (handle < 0 || size_t(handle) >= entries_.size() || !entries_[size_t(handle)].used) {
    return nullptr;
  }
  return &entries_[size_t(handle)];
}

bool EffectTable::SetMatrix(int handle, std::string_view name, const Matrix& m) {
  Entry* e = Mutable(handle);
  if (!e) return false;
  if (name == "MatWorldView") {
    e->worldView = m;
  } else if (name == "MatProj") {
    e->projection = m;
  } else {
    return false;
  }
  return true;
}

bool EffectTable::SetTechnique(int handle, std::string_view name) const {
  // Only checks the name and stores nothing, since an effect has a single technique.
  return Find(handle) && name == kEffectTechnique;
}

int EffectTable::Begin(int handle) {
  Entry* e = Mutable(handle);
  // An effect already begun also returns 0 passes; End must come first.
  if (!e || e->begun) return 0;
  e->begun = true;
  return e->passCount;
}

bool EffectTable::BeginPass(int handle, int pass) {
  const Entry* e = Find(handle);
  // A pass running in any effect blocks this one, not just a pass of the same handle.
  if (!e || !e->begun || activePass_ >= 0 || pass < 0 || pass >= e->passCount) return false;
  activeEffect_ = handle;
  activePass_ = pass;
  return true;
}

void EffectTable::EndPass(int handle) {
  if (handle != activeEffect_) return;
  activeEffect_ = -1;
  activePass_ = -1;
}

void EffectTable::End(int handle) {
  Entry* e = Mutable(handle);
  if (!e) return;
  // Ends a pass left running, so that it does not block later BeginPass calls.
  EndPass(handle);
  e->begun = false;
}

}  // namespace quob::gfx
