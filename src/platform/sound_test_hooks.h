// Tests of sound: a headless run opens the audio device too when asked (with
// SDL_AUDIODRIVER=disk the mix goes to a file), and a test can wait for the mixer's passes.
#pragma once

// Makes OpenSound open a device in headless runs as well; off at start.
void OpenSoundDeviceWhenHeadless(bool on);
// Waits until no effect is playing (the loop does not count), one mixing pass of the device at
// a time. False when effects still play after `maxPasses` passes, or no device is open.
bool WaitUntilEffectsEnd(int maxPasses);
// Waits for `passes` mixing passes; false when no device is open.
bool WaitMixPasses(int passes);
