// The pots of an all-in as lists of player indexes: the first holds everybody; then, for
// every distinct amount put in from the smallest, the players who put in at least that much
// form a further pot when they are at least two and no pot of that many players exists yet.

export function potStructure(putIn: readonly number[]): number[][] {
  const everybody = putIn.map((_, i) => i);
  const pots = [everybody];
  const levels = [...new Set(putIn)].sort((a, b) => a - b);
  for (const level of levels) {
    const members = everybody.filter((i) => putIn[i] >= level);
    if (members.length >= 2 && !pots.some((pot) => pot.length === members.length)) pots.push(members);
  }
  return pots;
}
