/*
 * Tallies faults in a map from kind and text to a count and the first place seen. A slice fills
 * its tally with Add and hands it over through Serialise; the parent rebuilds it with Parse, joins
 * it to its own with Merge and shows the sum with Print. A count of 0 marks an entry that
 * operator[] has just made, and only then is a place stored.
 */
#include "soak/findings.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <vector>

namespace {

// Fields travel one line per fault, separated by tabs; both are stripped from the texts.
std::string OneLine(std::string text) {
  std::ranges::replace(text, '\n', ' ');
  std::ranges::replace(text, '\t', ' ');
  return text;
}

}  // namespace

bool Findings::Add(const std::string& kind, const std::string& what, const std::string& where) {
  Seen& seen = faults_[{OneLine(kind), OneLine(what)}];
  if (seen.count++ > 0) return false;
  seen.where = OneLine(where);
  return true;
}

std::int64_t Findings::Count() const {
  std::int64_t count = 0;
  for (const auto& entry : faults_) count += entry.second.count;
  return count;
}

void Findings::Print() const {
  std::vector<const decltype(faults_)::value_type*> order;
  for (const auto& entry : faults_) order.push_back(&entry);
  // The map yields its entries sorted by kind and text, and the stable sort keeps that order among
  // equal counts.
  std::ranges::stable_sort(order, [](auto* a, auto* b) { return a->second.count > b->second.count; });
  for (const auto* entry : order) {
    std::printf("  %-9s %6lld×  %s\n            first: %s\n", entry->first.first.c_str(),
                static_cast<long long>(entry->second.count), entry->first.second.c_str(), entry->second.where.c_str());
  }
}

void Findings::Merge(const Findings& other) {
  for (const auto& [key, seen] : other.faults_) {
    Seen& mine = faults_[key];
    // Must come before the addition: once the count is above 0, a new entry can't be told from an
    // old one and would keep an empty place.
    if (mine.count == 0) mine.where = seen.where;
    mine.count += seen.count;
  }
}

std::string Findings::Serialise() const {
  std::string text;
  for (const auto& [key, seen] : faults_) {
    text += key.first + '\t' + key.second + '\t' + std::to_string(seen.count) + '\t' + seen.where + '\n';
  }
  return text;
}

void Findings::Parse(const std::string& text) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> fields;
    std::istringstream parts(line);
    for (std::string field; std::getline(parts, field, '\t');) fields.push_back(field);
    if (fields.size() != 4) continue;
    Seen& seen = faults_[{fields[0], fields[1]}];
    if (seen.count == 0) seen.where = fields[3];
    seen.count += std::stoll(fields[2]);
  }
}
