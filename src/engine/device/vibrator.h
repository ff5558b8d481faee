#pragma once

namespace engine {

/// The device's vibration motor: `State<Vibrator>()`. A desktop has none, so it only counts what it was asked for.
struct Vibrator {
  /// One standard buzz.
  void Vibrate() { ++vibrations; }

  int vibrations = 0;
};

}  // namespace engine
