/*
 * Tests the parameter type on its own with a small graph of formulas that count how often they
 * run. A first read computes a value and keeps it, a tracked read tells the input who depends on
 * it, and setting an input makes everything derived from it compute again on its next read. The
 * last test covers the registry and the printed listing, which follow the lifetime of the
 * parameters.
 */
#include "parameters/parameter.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

namespace {

// a = 2; b = 3a; c = b + 1; d = a + c (reaches a directly and through b and c);
// untracked = a + 1 read without tracking. Each formula counts its runs.
struct Graph {
  // The formulas below capture `this`, so a Graph has to stay where it was built: in a copy they
  // would still count and read in the original.
  int runs_a = 0, runs_b = 0, runs_c = 0, runs_d = 0;
  Parameter<float> a{"test_a",
                     [this](Dependent*) {
                       ++runs_a;
                       return 2.0f;
                     },
                     0, 10};
  Parameter<float> b{"test_b", [this](Dependent* self) {
                       ++runs_b;
                       // Passing `self` is what records b as a dependent of a.
                       return 3 * a.GetValue(self);
                     }};
  Parameter<float> c{"test_c", [this](Dependent* self) {
                       ++runs_c;
                       return b.GetValue(self) + 1;
                     }};
  Parameter<float> d{"test_d", [this](Dependent* self) {
                       ++runs_d;
                       return a.GetValue(self) + c.GetValue(self);
                     }};
  // Uses the plain conversion to float, which passes no reader on, so a never learns of this one.
  Parameter<float> untracked{"test_untracked", [this](Dependent*) { return a + 1; }};
};

std::set<Dependent*> Set(std::initializer_list<Dependent*> dependents) {
  return dependents;
}

TEST(ParameterTest, ComputesOnFirstReadOnly) {
  Graph graph;
  EXPECT_EQ(graph.runs_a + graph.runs_b + graph.runs_c + graph.runs_d, 0);

  // a = 2, b = 6, c = 7, so d = 2 + 7 = 9. Reading d pulls in the other three.
  EXPECT_EQ(float(graph.d), 9);
  for (int read = 0; read < 5; ++read) {
    EXPECT_EQ(float(graph.d), 9);
    EXPECT_EQ(float(graph.b), 6);
  }
  EXPECT_EQ(graph.runs_a, 1);
  EXPECT_EQ(graph.runs_b, 1);
  EXPECT_EQ(graph.runs_c, 1);
  EXPECT_EQ(graph.runs_d, 1);
}

TEST(ParameterTest, TrackedReadsRecordEachReaderOnce) {
  Graph graph;
  graph.d.GetValue(nullptr);
  graph.untracked.GetValue(nullptr);
  for (int read = 0; read < 3; ++read) {
    // Repeats a link that b's own formula has already made; the set of dependents must not grow.
    graph.a.GetValue(&graph.b);
  }
  EXPECT_EQ(graph.a.GetDependents(), Set({&graph.b, &graph.d}));
  EXPECT_EQ(graph.b.GetDependents(), Set({&graph.c}));
  EXPECT_EQ(graph.c.GetDependents(), Set({&graph.d}));
  EXPECT_TRUE(graph.d.GetDependents().empty());
}

// With a = 4 the chain gives b = 12, c = 13 and d = 4 + 13 = 17. Although d depends on a along two
// paths, it runs only once more.
TEST(ParameterTest, SetRecomputesEverythingDerivedOnceOnNextRead) {
  Graph graph;
  graph.d.GetValue(nullptr);
  graph.untracked.GetValue(nullptr);
  graph.a = 4;
  graph.a = 4;  // a second mark changes nothing

  // a keeps what was set; b, c and d each run again, once.
  EXPECT_EQ(float(graph.d), 17);
  EXPECT_EQ(float(graph.c), 13);
  EXPECT_EQ(graph.runs_a, 1);
  EXPECT_EQ(graph.runs_b, 2);
  EXPECT_EQ(graph.runs_c, 2);
  EXPECT_EQ(graph.runs_d, 2);
  EXPECT_EQ(float(graph.untracked), 3) << "an untracked read keeps the old input";
}

TEST(ParameterTest, ValueSetByHandHoldsUntilAnInputChanges) {
  Graph graph;
  graph.d.GetValue(nullptr);
  // Replaces the formula's result: c becomes 11 and d = 2 + 11 = 13, without b's formula running
  // again.
  graph.b = 10;
  EXPECT_EQ(float(graph.d), 13);
  EXPECT_EQ(float(graph.b), 10);
  EXPECT_EQ(graph.runs_b, 1);

  // Setting an input ends the hold on b: b = 3, c = 4 and d = 1 + 4 = 5.
  graph.a = 1;
  EXPECT_EQ(float(graph.b), 3);
  EXPECT_EQ(float(graph.d), 5);
}

TEST(ParameterTest, ValueSetBeforeTheFirstReadHoldsUntilAnInputChanges) {
  Graph graph;
  graph.b = 10;
  // By the end of this read a must know b as its dependent, even though b got its value before its
  // formula was ever needed; otherwise the change below would not reach it.
  EXPECT_EQ(float(graph.c), 11);
  EXPECT_EQ(float(graph.b), 10);

  graph.a = 1;
  EXPECT_EQ(float(graph.b), 3) << "the input changed after the set still reaches it";
  EXPECT_EQ(float(graph.c), 4);
}

TEST(ParameterTest, RegistryAndListingFollowConstruction) {
  // Sizes are compared with this one, so the test holds even if the program has registered other
  // parameters.
  const std::size_t floats = Parameter<float>::GetParameters().size();
  std::ostringstream before;
  parameter_listing::Print(before);
  {
    // Both parameters live only in this block, and leaving it must take them out of the registry
    // and the listing again.
    Parameter<float> first(
        "test_first", [](Dependent*) { return 0.125f; }, -1, 1);
    Parameter<ofVec2f> second("test_second", [](Dependent*) { return ofVec2f(1.5f, -2); });
    ASSERT_EQ(Parameter<float>::GetParameters().size(), floats + 1);
    EXPECT_EQ(Parameter<float>::GetParameters().back(), &first);
    EXPECT_EQ(Parameter<ofVec2f>::GetParameters().back(), &second);
    EXPECT_EQ(first.GetName(), "test_first");
    EXPECT_EQ(first.GetMinimum(), -1);
    EXPECT_EQ(first.GetMaximum(), 1);

    std::ostringstream during;
    parameter_listing::Print(during);
    EXPECT_EQ(during.str(), before.str() + "test_first float 0.125\ntest_second ofVec2f 1.5 -2\n");
  }
  EXPECT_EQ(Parameter<float>::GetParameters().size(), floats);
  std::ostringstream after;
  parameter_listing::Print(after);
  EXPECT_EQ(after.str(), before.str());
}

}  // namespace
