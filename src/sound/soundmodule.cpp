// The sound output module: the program's players and audio system, in a library of their own
// that the program loads at its first sound or device count (SoundDevices::loadedAtFirstUse).
#include "mediaplayer.h"

extern "C" Q_DECL_EXPORT SoundDevices *quorvelSoundDevices()
{
    return new SoundDevices(SoundDevices::forThisMachine());
}
