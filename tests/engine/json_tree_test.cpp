/*
 * Checks that JSON trees keep their contents when several TreeMemory objects exist, nested on one
 * thread or one on each of several threads, by comparing dumps with freshly built text.
 */
#include "engine/resources/json_tree.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

std::string Text(int seed) {
  JsonTree tree;
  for (int i = 0; i < 200; ++i)
    tree[fmt::format("member {} of {}", i, seed)] = {i, seed, "a string too long to be short"};
  return tree.dump();
}

TEST(JsonTreeTest, ATreeMadeInsideAnotherMemoryLeavesTheOuterTreeWhole) {
  const TreeMemory outer;
  const JsonTree first = JsonTree::parse(Text(1));
  {
    // Declared before the tree, so that it is destroyed after it.
    const TreeMemory inner;
    const JsonTree second = JsonTree::parse(Text(2));
    EXPECT_EQ(second.dump(), Text(2));
  }
  const JsonTree third = JsonTree::parse(Text(3));
  EXPECT_EQ(first.dump(), Text(1));
  EXPECT_EQ(third.dump(), Text(3));
}

TEST(JsonTreeTest, TreesMadeOnSeveralThreadsAtOnceAreEachWhole) {
  std::vector<std::string> texts, made(4);
  // `made` already has its full size, so each thread writes its own element without a lock.
  for (int seed = 0; seed < 4; ++seed) texts.push_back(Text(seed));
  std::vector<std::jthread> threads;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    threads.emplace_back([&, i] {
      for (int round = 0; round < 20; ++round) {
        const TreeMemory memory;
        made[i] = JsonTree::parse(texts[i]).dump();
      }
    });
  }
  // Joins the threads, so `made` is complete before it is read.
  threads.clear();
  EXPECT_EQ(made, texts);
}

}  // namespace
