// The statistic picker's search: a statistic matches when its label, name and description,
// joined by spaces and in lower case, hold the trimmed lower-case query.

export function statMatches(texts: { label: string; name: string; description: string }, query: string): boolean {
  const wanted = query.trim().toLowerCase();
  if (wanted === '') return true;
  return `${texts.label} ${texts.name} ${texts.description}`.toLowerCase().includes(wanted);
}
