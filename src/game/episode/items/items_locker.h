#pragma once

namespace game::episode {

/// Switches off taps on items and producers. Decorations still play.
class IItemsLocker {
 public:
  virtual ~IItemsLocker() = default;
  virtual bool IsLocked() const = 0;
  virtual void SetLocked(bool isLocked) = 0;
};

class ItemsLocker final : public IItemsLocker {
 public:
  bool IsLocked() const override { return _isLocked; }
  void SetLocked(bool isLocked) override { _isLocked = isLocked; }

 private:
  bool _isLocked = false;
};

}  // namespace game::episode
