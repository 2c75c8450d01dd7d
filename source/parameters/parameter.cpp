/*
 * Spreads staleness through the graph of derived values and turns values into text for the
 * listing. Marking only sets flags; formulas run again on the next read. Parameters join one
 * shared list when constructed and leave it when destroyed.
 */
#include "parameters/parameter.h"

#include <cstdio>
#include <utility>

namespace {

// Six significant digits, the way the command line lists numbers; -0 (which matrix
// inversion leaves behind) reads as 0.
std::string Number(double value) {
  char text[32];
  // Adding 0.0 turns -0 into 0; a float 0.1, widened to 0.100000001, prints as 0.1.
  std::snprintf(text, sizeof text, "%g", value + 0.0);
  return text;
}

using Listing = std::vector<std::pair<Dependent*, parameter_listing::Describe>>;

Listing& Listed() {
  // Built inside the first parameter's constructor, so it outlives static parameters, whose
  // destructors still call Remove.
  static Listing listed;
  return listed;
}

}  // namespace

void Dependent::MarkDependentsStale() {
  // Walks the whole graph below this value; a dependent reached along two paths is
  // visited once.
  std::set<Dependent*> visited;
  std::vector<Dependent*> pending(dependents.begin(), dependents.end());
  while (!pending.empty()) {
    Dependent* dependent = pending.back();
    pending.pop_back();
    if (!visited.insert(dependent).second) {
      continue;
    }
    // Once read, court_height goes stale after court_length is set, and half_court_height through
    // it.
    dependent->SetStale(true);
    pending.insert(pending.end(), dependent->dependents.begin(), dependent->dependents.end());
  }
}

std::string ParameterType<int>::Format(int value) {
  return std::to_string(value);
}

std::string ParameterType<float>::Format(float value) {
  return Number(value);
}

std::string ParameterType<ofVec2f>::Format(const ofVec2f& value) {
  return Number(value.x) + " " + Number(value.y);
}

std::string ParameterType<b2Vec2>::Format(const b2Vec2& value) {
  return Number(value.x) + " " + Number(value.y);
}

std::string ParameterType<ofMatrix4x4>::Format(const ofMatrix4x4& value) {
  std::string text;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      if (!text.empty()) {
        text += ' ';
      }
      text += Number(value(row, column));
    }
  }
  return text;
}

void parameter_listing::Add(Dependent* parameter, Describe describe) {
  Listed().emplace_back(parameter, describe);
}

// Erasing keeps the others in construction order; an unlisted parameter changes nothing.
void parameter_listing::Remove(Dependent* parameter) {
  Listing& listed = Listed();
  for (auto entry = listed.begin(); entry != listed.end(); ++entry) {
    if (entry->first == parameter) {
      listed.erase(entry);
      return;
    }
  }
}

void parameter_listing::Print(std::ostream& out) {
  for (const auto& [parameter, describe] : Listed()) {
    // Describing a stale parameter computes it first, so printing can run formulas.
    out << describe(parameter) << '\n';
  }
}

// The header declares these instantiations extern, so a new value type needs its line in both
// places.
template class Parameter<int>;
template class Parameter<float>;
template class Parameter<ofVec2f>;
template class Parameter<b2Vec2>;
template class Parameter<std::string>;
template class Parameter<ofMatrix4x4>;
