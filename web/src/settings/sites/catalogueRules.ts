// The two catalogue tables of the Poker sites page, pure: the supported sites (the detected
// ones, in detection order) and the other sites (the catalogue without the names the registry
// and the detected sites' other names cover, by plan), their columns, which columns the
// table's width leaves out, and how a fact reads.
import {
  RULE_PLAN_LABELS,
  siteRules,
  siteUses,
  type RuleFact,
  type RuleFacts,
  type RulePlan,
  type SiteRule,
  type SiteUse,
} from '../../hud/siteRules';
import { siteEntry, siteRegistry } from '../../hud/sites';
import { msg } from '../../i18n/msg';

export interface CatalogueColumn {
  id: 'site' | 'hands' | 'opponents' | 'review' | 'import' | 'last';
  label: string;
  tooltip: string;
  // Shown only when the table is at least this wide, in rem.
  fromRem?: number;
  // The index of the column's fact.
  fact?: number;
}

export const FACT_COLUMNS: readonly CatalogueColumn[] = [
  {
    id: 'hands',
    label: msg('Hands'),
    tooltip: msg('Whether its client saves hand histories you can download. Without them there is nothing to read.'),
    fact: 0,
  },
  {
    id: 'opponents',
    label: msg('Opponents'),
    tooltip: msg('Whether stats on your opponents may be kept, as a HUD and the Players page keep them.'),
    fact: 1,
  },
  {
    id: 'review',
    label: msg('Review'),
    tooltip: msg('Whether you may review your own hands after play: your stats and the replayer.'),
    fromRem: 49,
    fact: 2,
  },
  {
    id: 'import',
    label: msg('Import'),
    tooltip: msg('Whether a tool of another company, such as Tarvo HUD, may import its hand histories.'),
    fromRem: 58,
    fact: 3,
  },
];

export const SITE_COLUMN: CatalogueColumn = {
  id: 'site',
  label: msg('Site'),
  tooltip: msg('The poker room, or the network and the rooms on it. Open a row for where it is played and what its rules say.'),
};

export const USE_COLUMN: CatalogueColumn = {
  id: 'last',
  label: msg('Use'),
  tooltip: msg('What Tarvo HUD does there: a HUD at its tables and your hands to review, or your hands to review after play only.'),
};

export const PLAN_COLUMN: CatalogueColumn = {
  id: 'last',
  label: msg('Plan'),
  tooltip: msg(
    'Where it stands with Tarvo HUD: coming later, coming once the site says yes in writing, for reviewing hands after play only, or not supported.',
  ),
};

export const FACT_WORDS: Record<RuleFact, string> = {
  yes: msg('Allowed'),
  partly: msg('In part, or with its approval'),
  no: msg('Not allowed'),
};

// The fact columns shown at a table width, and those left for the open row.
export function factColumns(widthRem: number): { shown: CatalogueColumn[]; hidden: CatalogueColumn[] } {
  const fits = (column: CatalogueColumn) => column.fromRem === undefined || widthRem >= column.fromRem;
  return { shown: FACT_COLUMNS.filter(fits), hidden: FACT_COLUMNS.filter((column) => !fits(column)) };
}

export function factOf(facts: RuleFacts | null, column: CatalogueColumn): RuleFact | null {
  return facts && column.fact !== undefined ? facts[column.fact] : null;
}

// The supported sites' entries, in the order of the detected sites.
export function supportedEntries(detected: readonly string[]): SiteUse[] {
  return detected.flatMap((site) => siteUses.filter((use) => use.key === site));
}

const PLAN_ORDER: readonly RulePlan[] = ['planned', 'approval', 'afterSession', 'never'];

// The catalogue of other sites without the names already covered: the registry's sites
// listed under their own names, and the other names of the detected sites. By plan, in the
// catalogue's order within a plan.
export function otherEntries(detected: readonly string[], catalogue: readonly SiteRule[] = siteRules): SiteRule[] {
  const covered = new Set([
    ...siteRegistry.filter((entry) => entry.listedAs === undefined).map((entry) => entry.name),
    ...detected.flatMap((site) => siteEntry(site)?.listedAs ?? []),
  ]);
  const rest = catalogue.filter((rule) => !covered.has(rule.name.text));
  return PLAN_ORDER.flatMap((plan) => rest.filter((rule) => rule.plan === plan));
}

export function planLabel(plan: RulePlan): string {
  return RULE_PLAN_LABELS[plan];
}
