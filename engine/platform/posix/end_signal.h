#pragma once

// The end signals: SIGTERM (what a desktop's log-out sends) and SIGINT. They
// do not end the process where it stands; each is a request to end, which
// the message pump turns into a close request and which ends a message box
// that is up as if it had been answered.
namespace ZAN {

// Takes the end signals over from their default action (a signal that is
// ignored stays ignored). Once per process; later calls do nothing.
void fInstallEndSignals();

// True for good once an end signal has come.
bool fEndRequested();
// True once for each end signal that came since the last call.
bool fTakeEndSignal();
// A descriptor that becomes readable when the first end signal comes and
// stays so; -1 when none could be made.
int fEndSignalDescriptor();

}  // namespace ZAN
