#pragma once
// Named game values that compute themselves from a default formula on first use,
// cache the result, and remember which other values were computed from them, so that
// setting one makes everything derived from it recompute on its next read.
//
//   Parameter<float> court_length("court_length", [](Dependent*) { return 23.78f; }, 0.5f, 50);
//   Parameter<float> half_court_length("half_court_length",
//       [](Dependent* self) { return court_length.GetValue(self) / 2; }, 0, 25);
//   float half = half_court_length;  // 11.89, and court_length now knows who read it
//   court_length = 20;               // half_court_length reads 10 from now on

#include <box2d/b2_math.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "kit/math/math.h"

// Anything that caches a value that can go out of date.
class Dependent {
 public:
  Dependent() = default;
  Dependent(const Dependent&) = delete;
  Dependent& operator=(const Dependent&) = delete;
  virtual ~Dependent() = default;

  void SetStale(bool stale) { this->stale = stale; }
  // Everything that has read this value with tracking; entries are never removed.
  const std::set<Dependent*>& GetDependents() const { return dependents; }

 protected:
  // Marks the dependents stale, and their dependents in turn: a value computed through
  // others must never outlive any of its inputs.
  void MarkDependentsStale();

  bool stale = true;
  std::set<Dependent*> dependents;
};

// What each value type a parameter may hold needs: its name in listings, its text, and
// its value before the first computation.
template <typename T>
struct ParameterType;

template <>
struct ParameterType<int> {
  static const char* Name() { return "int"; }
  static std::string Format(int value);
  static int Initial() { return 0; }
};

template <>
struct ParameterType<float> {
  static const char* Name() { return "float"; }
  static std::string Format(float value);
  static float Initial() { return 0; }
};

template <>
struct ParameterType<ofVec2f> {
  static const char* Name() { return "ofVec2f"; }
  static std::string Format(const ofVec2f& value);
  static ofVec2f Initial() { return ofVec2f(0, 0); }
};

template <>
struct ParameterType<b2Vec2> {
  static const char* Name() { return "b2Vec2"; }
  static std::string Format(const b2Vec2& value);
  // Box2D's default constructor leaves the components undefined.
  static b2Vec2 Initial() { return b2Vec2(0, 0); }
};

template <>
struct ParameterType<std::string> {
  static const char* Name() { return "string"; }
  static std::string Format(const std::string& value) { return value; }
  static std::string Initial() { return std::string(); }
};

template <>
struct ParameterType<ofMatrix4x4> {
  static const char* Name() { return "ofMatrix4x4"; }
  // Sixteen numbers, row by row.
  static std::string Format(const ofMatrix4x4& value);
  static ofMatrix4x4 Initial() { return ofMatrix4x4(); }
};

// Every parameter of every type in construction order, for the command line's listing.
// A parameter enters itself here when constructed and leaves when destroyed.
namespace parameter_listing {
using Describe = std::string (*)(Dependent* parameter);
void Add(Dependent* parameter, Describe describe);
void Remove(Dependent* parameter);
// Writes "NAME TYPE VALUE", one line per parameter, in construction order.
void Print(std::ostream& out);
}  // namespace parameter_listing

template <typename T>
class Parameter : public Dependent {
 public:
  using Formula = std::function<T(Dependent*)>;

  // Types without a slider need no range.
  Parameter(std::string name, Formula compute, T minimum = ParameterType<T>::Initial(),
            T maximum = ParameterType<T>::Initial())
      : minimum(std::move(minimum)),
        maximum(std::move(maximum)),
        name(std::move(name)),
        compute(std::move(compute)),
        value(ParameterType<T>::Initial()) {
    AddParameter(this);
    parameter_listing::Add(this, &Parameter::Describe);
  }

  ~Parameter() override;

  static void AddParameter(Parameter* parameter) { Registry().push_back(parameter); }
  static const std::vector<Parameter*>& GetParameters() { return Registry(); }

  const std::string& GetName() const { return name; }
  const T& GetMinimum() const { return minimum; }
  const T& GetMaximum() const { return maximum; }

  // The tracked read of a formula: `dependent` (when not null) recomputes whenever this
  // parameter changes.
  T GetValue(Dependent* dependent) {
    if (dependent != nullptr) {
      dependents.insert(dependent);
    }
    return Fresh();
  }

  // The plain read everything outside the formulas uses.
  operator T() { return Fresh(); }

  // The set value holds until one of the parameter's inputs changes.
  void Set(const T& new_value) {
    // Only the formula tells which values are the inputs: it runs once to record them.
    if (!inputs_recorded) {
      compute(this);
      inputs_recorded = true;
    }
    value = new_value;
    stale = false;
    NotifyDependents();
  }

  Parameter& operator=(const T& new_value) {
    Set(new_value);
    return *this;
  }

  void NotifyDependents() { MarkDependentsStale(); }

 private:
  static std::vector<Parameter*>& Registry() {
    // Built on first use: parameters of other files may register before this file's
    // static objects exist.
    static std::vector<Parameter*> parameters;
    return parameters;
  }

  const T& Fresh() {
    if (stale) {
      value = compute(this);
      stale = false;
      inputs_recorded = true;
    }
    return value;
  }

  static std::string Describe(Dependent* parameter) {
    auto& self = static_cast<Parameter&>(*parameter);
    return self.name + " " + ParameterType<T>::Name() + " " +
           ParameterType<T>::Format(self.Fresh());
  }

  T minimum;
  T maximum;
  std::string name;
  Formula compute;
  T value;
  bool inputs_recorded = false;
};

template <typename T>
Parameter<T>::~Parameter() {
  auto& registry = Registry();
  registry.erase(std::remove(registry.begin(), registry.end(), this), registry.end());
  parameter_listing::Remove(this);
}

extern template class Parameter<int>;
extern template class Parameter<float>;
extern template class Parameter<ofVec2f>;
extern template class Parameter<b2Vec2>;
extern template class Parameter<std::string>;
extern template class Parameter<ofMatrix4x4>;
