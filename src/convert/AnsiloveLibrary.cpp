// Built only where libansilove's header was found (TG_PNG_SUPPORT).
#ifdef TG_PNG_SUPPORT

#include "convert/AnsiloveLibrary.h"

#include <dlfcn.h>

namespace tg {
namespace {

// The address of `name` in `handle`, as a pointer of `Function`'s type.
template <typename Function>
bool LookUp(void* handle, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(handle, name));
  return function != nullptr;
}

std::string InstallHint() {
  return std::string("; install the Debian package ") + kAnsilovePackage;
}

}  // namespace

LoadedAnsilove LoadAnsilove(const char* soname) {
  LoadedAnsilove loaded;
  // RTLD_NOW: a library without every function it needs fails here, not in
  // the middle of a picture.
  void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* reason = dlerror();
    loaded.problem = std::string("--export png: libansilove cannot be loaded (") +
                     (reason != nullptr ? reason : soname) + ")" + InstallHint();
    return loaded;
  }
  AnsiloveLibrary library;
  const char* missing = !LookUp(handle, "ansilove_init", library.init)       ? "ansilove_init"
                        : !LookUp(handle, "ansilove_binary", library.binary) ? "ansilove_binary"
                        : !LookUp(handle, "ansilove_clean", library.clean)   ? "ansilove_clean"
                        : !LookUp(handle, "ansilove_error", library.error)   ? "ansilove_error"
                                                                             : nullptr;
  if (missing != nullptr) {
    dlclose(handle);
    loaded.problem = std::string("--export png: ") + soname + " has no " + missing + InstallHint() +
                     " " + ANSILOVE_VERSION + " or newer";
    return loaded;
  }
  loaded.library = library;
  return loaded;
}

const LoadedAnsilove& Ansilove() {
  static const LoadedAnsilove loaded = LoadAnsilove(kAnsiloveSoname);
  return loaded;
}

}  // namespace tg

#endif  // TG_PNG_SUPPORT
