#pragma once

// What a service implements to be called by its container.
namespace runtime {

class IInitializable {
 public:
  virtual ~IInitializable() = default;
  virtual void Initialize() = 0;
};

/// Once a frame, before components, timers and tweens.
class ITickable {
 public:
  virtual ~ITickable() = default;
  virtual void Tick() = 0;
};

/// Once a frame, after components, timers, tweens and animators.
class IPostFrameTickable {
 public:
  virtual ~IPostFrameTickable() = default;
  virtual void PostFrameTick() = 0;
};

/// When the container ends: its routines and its scene's nodes are gone, all its services still exist.
class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

}  // namespace runtime
