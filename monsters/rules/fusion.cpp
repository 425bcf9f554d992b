#include "monsters/rules/fusion.h"

#include <vector>

#include "monsters/rules/fusion_pairs.h"
#include "platform/rules/numbers.h"
#include "savedata/keys.h"

namespace happo {
namespace {

constexpr int MegamiBonus = 10, CoreBonus = 30;

int DrawKind(const Parents& parents, DB& db, Random& random) {
  const int a = parents[0].ID, b = parents[1].ID;
  const auto shares = [=](const auto& trait, int kind) {
    return trait[kind] == trait[a] || trait[kind] == trait[b];
  };
  db.Dic_MonsterLoteNull();
  for (int kind = 0; kind < CatalogueMonsterCount; ++kind) {
    if (shares(DB::MonsterElement, kind) && shares(DB::MonsterFamily, kind)) {
      db.MonsterLoteNull[kind] = db.MonsterRare[kind];
    }
  }
  return FormulationOnlryMonsterCheck(a, b, db.FormulationMonsterLottery(random));
}

// Fills the pool with the skills that the parents inherited themselves, less the locked one. A
// skill that is there twice weighs 2, or 1 if `once_each`.
void PoolSkills(const Parents& parents, FusionLock lock, bool once_each, DB& db) {
  db.Dic_SkillLoteNull();
  for (int parent = 0; parent < ParentCount; ++parent) {
    for (int place = 1; place < parents[parent].SkillCount; ++place) {
      const int skill = parents[parent].SKILL[place];
      const bool locked =
          parent == lock.Formulation_LockNumber && place == lock.Formulation_LockSkillNumber;
      if (locked || !db.SkillLoteNull.contains(skill)) continue;
      db.SkillLoteNull[skill] = once_each ? 1 : db.SkillLoteNull[skill] + 1;
    }
  }
}

// The skills that are certain, in the order in which they take the child's places.
std::vector<int> CertainSkills(const Parents& parents, FusionLock lock) {
  if (!lock.engaged()) return {parents[0].SKILL[0], parents[1].SKILL[0]};
  const Monster& locked = parents[lock.Formulation_LockNumber];
  const Monster& other = parents[1 - lock.Formulation_LockNumber];
  if (lock.Formulation_LockSkillNumber == FusionLock::NoSkill) return {other.SKILL[0]};
  return {locked.SKILL[lock.Formulation_LockSkillNumber], other.SKILL[0]};
}

// After its own skill the child takes the certain ones, and then draws, while it has places left
// and the parents have skills left. A locked parent's own skill is the child's own already.
void InheritSkills(Monster& child, const Parents& parents, FusionLock lock, DB& db,
                   Random& random) {
  const int inherited_places = DB::MonsterSkillSlot[child.ID];
  const int places = 1 + inherited_places;
  const int available = parents[0].SkillCount + parents[1].SkillCount + (lock.engaged() ? 0 : 1);

  child.SKILL.fill(0);
  child.SKILL[child.SkillCount++] = child.ID;
  for (int skill : CertainSkills(parents, lock)) {
    if (child.SkillCount < places) child.SKILL[child.SkillCount++] = skill;
  }

  PoolSkills(parents, lock, /*once_each=*/!lock.engaged() || inherited_places < 3, db);
  while (child.SkillCount < std::min(places, available)) {
    const int skill = db.FormulationSkillLottery(random);
    db.SkillLoteNull[skill] = std::max(0, db.SkillLoteNull[skill] - 1);
    child.SKILL[child.SkillCount++] = skill;
  }
}

std::vector<int> HeldDNA(const Monster& monster) {
  std::vector<int> held(monster.DNA.begin(), monster.DNA.begin() + ActiveDNAPlaces);
  std::erase(held, EmptyMarker);
  return held;
}

// Both parents' DNA, unless the locked parent has enough to fill the child alone.
std::vector<int> DNAOnOffer(const Parents& parents, FusionLock lock) {
  std::vector<int> offer;
  for (int parent = 0; parent < ParentCount; ++parent) {
    const std::vector<int> held = HeldDNA(parents[parent]);
    if (parent == lock.Formulation_LockNumber && std::ssize(held) == ActiveDNAPlaces) return held;
    offer.insert(offer.end(), held.begin(), held.end());
  }
  return offer;
}

void InheritDNA(Monster& child, const Parents& parents, FusionLock lock, DB& db, Random& random) {
  const std::vector<int> offer = DNAOnOffer(parents, lock);
  db.Dic_DNALoteNull();
  for (int dna : offer) ++db.DNALoteNull[dna];
  for (int place = 0; place < ActiveDNAPlaces && place < std::ssize(offer); ++place) {
    const int dna = db.FormulationDNALottery(random);
    db.DNALoteNull[dna] = std::max(0, db.DNALoteNull[dna] - 1);
    child.DNA[place] = dna;
  }
  child.DNA[ActiveDNAPlaces] = 0;  // never read, but stored as 0 for a fused monster
}

int ChildBonus(const Parents& parents, Stat stat, const ItemData& items, Operator who) {
  int bonus = 0;
  for (const Monster& parent : parents) {
    bonus += parent.BONUS[stat] + DB::MonsterStatusRank[Code(stat)][parent.ID];
  }
  if (who == Operator::Megami) bonus += MegamiBonus;
  if (items.Holds(CoreOf(stat))) bonus += CoreBonus;
  return std::min(bonus, MaxBonus(stat));
}

int ChildLevel(const Parents& parents, const ItemData& items, Operator who) {
  auto level = static_cast<float>((parents[0].LEVEL + parents[1].LEVEL) / 2 + 1);
  if (items.Holds(Item::RedBerry)) level += level / 20;
  if (who == Operator::Megami) level *= 1.1f;
  return std::min(RoundToInt(level), MaxLevel);
}

}  // namespace

Monster Fuse(const Parents& parents, FusionLock lock, const ItemData& items, Operator who, DB& db,
             Random& random) {
  Monster child;
  child.ID =
      lock.engaged() ? parents[lock.Formulation_LockNumber].ID : DrawKind(parents, db, random);
  InheritSkills(child, parents, lock, db, random);
  InheritDNA(child, parents, lock, db, random);
  child.LEVEL = ChildLevel(parents, items, who);
  for (Stat stat : Stats) {
    child.BONUS[stat] = ChildBonus(parents, stat, items, who);
    // The sum may pass MaxRank, but not what a save can hold.
    child.AddRank[stat] =
        std::min(parents[0].AddRank[stat] + parents[1].AddRank[stat], allowed::Tally.max);
  }
  return child;
}

}  // namespace happo
