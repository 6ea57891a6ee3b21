#pragma once

#include <memory>

namespace engine {

// Owned by an object; weak handles made from it go null when the object is destroyed.
class Lifetime {
public:
  Lifetime();
  Lifetime(const Lifetime&);
  Lifetime& operator=(const Lifetime&) { return *this; }
  ~Lifetime();
  std::weak_ptr<void> Token() const { return token_; }
  void End() { token_.reset(); }

private:
  std::shared_ptr<void> token_;
};

// A pointer that answers nullptr once its target is destroyed.
template <typename T>
class Weak {
public:
  Weak() = default;
  Weak(T* target, std::weak_ptr<void> token) : target_(target), token_(std::move(token)) {}
  T* Get() const { return token_.expired() ? nullptr : target_; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return Get(); }

private:
  T* target_ = nullptr;
  std::weak_ptr<void> token_;
};

}  // namespace engine
