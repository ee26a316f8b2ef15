#pragma once

namespace ZAN {

template <class SIGNATURE>
struct Closure;

// A delegate: an object pointer and a stub that calls one method of that
// object. Plain data, so it can be stored and copied anywhere.
template <class R, class... A>
struct Closure<R(A...)> {
  void* object = nullptr;
  R (*function)(void* object, A... arguments) = nullptr;

  // The closure that calls (object->*METHOD)(arguments...).
  template <auto METHOD, class T>
  static Closure fBind(T* object) {
    return Closure{object, [](void* self, A... arguments) -> R {
                     return (static_cast<T*>(self)->*METHOD)(arguments...);
                   }};
  }

  R operator()(A... arguments) const { return function(object, arguments...); }
};

}  // namespace ZAN
