#pragma once
// The mouse pointer over the program's windows: 11 the hourglass, 0 the default. It is a plain setting
// (setting 11 twice needs one reset), held in Qt's override cursor.

namespace dravolux {

inline constexpr int HourglassPointer = 11;
inline constexpr int DefaultPointer = 0;

int mousePointer();
// 11 shows the hourglass, any other value the default pointer.
void setMousePointer(int pointer);

// Shows the hourglass for its lifetime and puts back the pointer it found on every way out, so long
// work cannot leave the hourglass behind on an early return or an exception.
class PointerGuard {
 public:
  PointerGuard();
  ~PointerGuard();
  PointerGuard(const PointerGuard&) = delete;
  PointerGuard& operator=(const PointerGuard&) = delete;

 private:
  int previous_;
};

// Held while a message box or dialog is open: the ordinary arrow over it even while long work shows
// the hourglass, and the hourglass again once it closes. Does nothing when no hourglass is shown.
class ArrowPointerGuard {
 public:
  ArrowPointerGuard();
  ~ArrowPointerGuard();
  ArrowPointerGuard(const ArrowPointerGuard&) = delete;
  ArrowPointerGuard& operator=(const ArrowPointerGuard&) = delete;

 private:
  bool pushed_;
};

}  // namespace dravolux
