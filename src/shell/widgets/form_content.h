// Tables of labelled values: as they are, and before and after an upgrade.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"

class Label;

class FormItem : public Widget {
 public:
  std::string label;
  std::string value;

  void Build() override;
  void Update() override;

 private:
  Handle<Label> goLabel;
  Handle<Label> goValue;
};

// Its rows are its own children, one for each value. SetData is cheap enough to call every frame.
class FormContent : public Component {
 public:
  void SetData(const std::vector<std::string>& listLabels, const std::vector<std::string>& listValues);

  void Build() override;
};

class FormUpgradeItem : public Widget {
 public:
  std::string label;
  std::string valueOld;
  std::string valueNew;

  void Build() override;
  void Update() override;

 private:
  Handle<Label> goLabel;
  Handle<Label> goValueOld;
  Handle<Label> goValueNew;
};

class FormUpgradeContent : public Component {
 public:
  void SetData(const std::vector<std::string>& listLabels, const std::vector<std::string>& listValues,
               const std::vector<std::string>& listNewValues);

  void Build() override;
};
