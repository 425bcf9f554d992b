// Which line the goddess says next. Spoken to often enough in one visit, she joins as an operator.
#pragma once

namespace happo {

class Random;
class UserData;

class GoddessTalk {
 public:
  static constexpr int AnyLine = 999, SummonHint = 50;

  GoddessTalk(UserData& userData, Random& random) : userData_(userData), random_(random) {}

  // Counts one more word with her, and gives the key of her line in DB::GoddesMassageLine.
  int GoddesTouch(int num);

 private:
  int ChooseLine();

  UserData& userData_;
  Random& random_;
  int GoddesFlagCount = 0;
};

}  // namespace happo
