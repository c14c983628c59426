// Short words to the player during an expedition: a timed warning line, a log of recent lines, and what is left to do
// before the exit opens.
#pragma once

#include <string>
#include <vector>

#include "engine/object.h"

class Label;

class TextWarning : public Widget {
 public:
  static inline Handle<TextWarning> main;

  float time = 0;

  // Replaces the text and restarts the time.
  void Show(const std::string& text, float time);

  void Build() override;
  void Start() override;
  void Update() override;

 private:
  Handle<Label> goText;
};

class TextLog : public Widget {
 public:
  static inline Handle<TextLog> main;
  static inline std::vector<std::string> list;  // One run's lines; the panel keeps the last 15.

  static void Log(const std::string& str);

  void Build() override;
  void Start() override;
  void Update() override;

 private:
  Handle<Label> goText;
};

// "To open the exit: 1 × elite, 3 × monster", or that the exit is open.
class StageTargetList : public Widget {
 public:
  void Build() override;
  void Update() override;

 private:
  Handle<Label> goTextTitle;
  Handle<Label> goTextBoss;
  Handle<Label> goTextElite;
  Handle<Label> goTextMonster;
  Handle<Label> goTextInteraction;
};
