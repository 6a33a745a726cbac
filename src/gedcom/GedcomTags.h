#pragma once

// The program's own tags for what GEDCOM has no tag for, written on export and read on import. Other
// genealogy programs keep or drop them as they keep or drop any tag beginning with an underscore.
namespace GedcomTags {

// Under INDI.
inline constexpr char personNumber[] = "_KISINO";   // the person's number in the case
inline constexpr char causedDeath[] = "_OLUMSEBEP"; // a pointer to the person whose death he caused
inline constexpr char laterDeathRank[] = "_OLUMSIRASI";
inline constexpr char placeholder[] = "_YERTUTUCU";
inline constexpr char presumedAlive[] = "_SAGKABUL";
inline constexpr char unborn[] = "_CENIN";
inline constexpr char missing[] = "_GAIP";
inline constexpr char sexUnsettled[] = "_HUNSA";
// Under FAM: the two partners were not married to each other (the record only joins them as parents).
inline constexpr char notMarried[] = "_EVLILIKYOK";
// Under FAM.CHIL: the child was born outside marriage, to the partners named (HUSB, WIFE or BOTH).
inline constexpr char outsideMarriage[] = "_EVLILIKDISI";

// Common tags of other programs that the reader understands.
inline constexpr char fatherRelation[] = "_FREL";
inline constexpr char motherRelation[] = "_MREL";
inline constexpr char brothersKeeperNotMarried[] = "_NMR";
inline constexpr char marriageStatus[] = "_STAT";

} // namespace GedcomTags
