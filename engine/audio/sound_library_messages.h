#pragma once
// The sound libraries under SDL print their own errors on stderr: with no
// sound card, ALSA writes eight lines while SDL probes for a device. This
// sends ALSA's messages to the engine's log at debug level instead; the
// program's own one-line warning stays the only thing on the terminal.
// Without ALSA on the system it does nothing.

namespace engine {

void routeSoundLibraryMessagesToLog();

}  // namespace engine
