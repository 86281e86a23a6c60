// Preloaded into the program by kill_during_save.sh: every rename first waits
// QUORVEL_RENAME_DELAY_MS (default 20) milliseconds. An atomic save ends in a rename, so its new
// content then stands complete in a temporary file beside the old one for that long, and a kill
// lands inside a save about as often as before or after it.
#include <dlfcn.h>
#include <cstdlib>
#include <unistd.h>

namespace {

void waitBeforeRename()
{
    static const long delayMs = [] {
        const char *value = std::getenv("QUORVEL_RENAME_DELAY_MS");
        return value ? std::atol(value) : 20L;
    }();
    usleep(static_cast<useconds_t>(delayMs * 1000));
}

template <typename Function> Function real(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int rename(const char *from, const char *to)
{
    waitBeforeRename();
    static const auto next = real<int (*)(const char *, const char *)>("rename");
    return next(from, to);
}

extern "C" int renameat(int fromFolder, const char *from, int toFolder, const char *to)
{
    waitBeforeRename();
    static const auto next = real<int (*)(int, const char *, int, const char *)>("renameat");
    return next(fromFolder, from, toFolder, to);
}

extern "C" int renameat2(int fromFolder, const char *from, int toFolder, const char *to, unsigned flags)
{
    waitBeforeRename();
    static const auto next = real<int (*)(int, const char *, int, const char *, unsigned)>("renameat2");
    return next(fromFolder, from, toFolder, to, flags);
}
