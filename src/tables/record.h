// What the records of all tables have in common.
#pragma once

#include <memory>
#include <string>

// Null when a lookup misses. A record in someone's hand outlives a reload of its table and keeps its old values.
template <class Data>
using RecordPtr = std::shared_ptr<const Data>;

// A record's id, and its name and description in the three languages.
struct LocalisedRecord {
  std::string id;
  std::string name_zhs;
  std::string name_zht;
  std::string name_en;
  std::string desc_zhs;
  std::string desc_zht;
  std::string desc_en;

  // In the language of the options at the moment of the call.
  const std::string& name() const;
  const std::string& desc() const;
};
