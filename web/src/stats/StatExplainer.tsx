// The explanation of one statistic, opened from any page that shows it: its name and meaning,
// its three bands under the thresholds in force with their tones and the advice at each end,
// and sections on how it is calculated, how it is counted beside other trackers, how to use it
// and what the colours mean. While any poker client is open (or before the first check) the
// advice and the use are hidden: the clients allow no strategy advice beside their tables.
import { ReactNode } from 'react';
import { Button } from '../kit/Button';
import { Dialog } from '../kit/Dialog';
import { useLongTexts, usePageI18n, useT } from '../i18n';
import { numberLocale } from '../i18n/languages';
import { bandsIn, BandsByStat, StatKey, statDef, statDescription, statFormula, statName, Tone, toneRanges } from '../hud/stats';
import { msg } from '../i18n/msg';
import { useRestrictions } from '../shell/restrictions';
import { adviceOf, countingNoteOf, howToUseOf } from './explainTexts';

export interface ToneColors {
  cold: string;
  hot: string;
}

export interface ExplainedBand {
  text: string;
  tone: Tone;
  word: string;
  advice: string | null;
}

// The three bands of a statistic under the thresholds in force, in the order of its values:
// "< low", "low–high", "high+", each with its tone, its word and (at the two ends) its advice.
export function explainedBands(key: StatKey, inForce: BandsByStat | undefined, locale: string, adviceShown: boolean): ExplainedBand[] {
  const def = statDef(key)!;
  const [lowAdvice, highAdvice] = adviceOf(key);
  const words = [def.scaleLabels[0], msg('Usual'), def.scaleLabels[1]];
  const advice = [lowAdvice, null, highAdvice];
  return toneRanges(def, bandsIn(def, inForce), locale).map(([text, tone], i) => ({
    text,
    tone,
    word: words[i],
    advice: adviceShown ? advice[i] : null,
  }));
}

function Section({ title, children }: { title: string; children: ReactNode }) {
  return (
    <details className="group rounded-md border border-line px-3 py-2" data-section={title}>
      <summary className="cursor-pointer select-none text-sm font-semibold">{title}</summary>
      <div className="mt-2 text-sm text-muted">{children}</div>
    </details>
  );
}

export function StatExplainer({
  stat,
  bands,
  colors,
  onClose,
}: {
  stat: StatKey | null;
  // The thresholds in force where it was opened (the catalogue's where none are given).
  bands?: BandsByStat;
  // The colours of the two tones; the theme's where none are given.
  colors?: ToneColors;
  onClose: () => void;
}) {
  const t = useT();
  const i18n = usePageI18n();
  const restrictions = useRestrictions();
  const longReady = useLongTexts('lessons');
  const def = stat ? statDef(stat) : undefined;
  if (!stat || !def) return null;
  const locale = numberLocale(i18n.language);
  const clientOpen = restrictions.anyClientOpen;
  const shown = explainedBands(stat, bands, locale, !clientOpen);
  const toneStyle = (tone: Tone) =>
    tone === 'neutral' ? undefined : colors ? { color: colors[tone], borderColor: colors[tone] } : undefined;
  const toneClass = (tone: Tone) =>
    colors || tone === 'neutral' ? 'border-line' : tone === 'cold' ? 'border-cold text-cold' : 'border-hot text-hot';
  const use = howToUseOf(stat, locale);
  const note = countingNoteOf(stat);
  return (
    <Dialog title={`${def.label} · ${statName(def, t)}`} width="md" onDismiss={onClose} closeButton>
      <div className="flex flex-col gap-4" data-explainer={stat}>
        <p className="text-sm">{statDescription(def, t)}</p>
        <div className="grid grid-cols-3 gap-2">
          {shown.map((band) => (
            <div key={band.text} className="flex flex-col gap-1" data-band={band.tone}>
              <div
                className={`rounded-md border-2 px-2 py-1.5 text-center font-semibold tabular-nums ${toneClass(band.tone)}`}
                style={toneStyle(band.tone)}
              >
                {band.text}
              </div>
              <div className="text-center text-xs text-muted">{t(band.word)}</div>
              {band.advice && (
                <div className="text-xs" data-advice="">
                  {'→ '}
                  {t(band.advice)}
                </div>
              )}
            </div>
          ))}
        </div>
        <div className="flex flex-col gap-2">
          <Section title={t('How it is calculated')}>{statFormula(def, t)}</Section>
          {note && longReady && <Section title={t('Beside other trackers')}>{t(note)}</Section>}
          <Section title={t('How to use it')}>
            {clientOpen ? (
              <span data-hidden-advice="">
                {t(
                  'Hidden while a poker client is open: PokerStars, Winamax and Party Poker allow no strategy advice beside their tables. Close the client to see it.',
                )}
              </span>
            ) : (
              longReady && `${t(use.paragraph, use.values)} ${t(use.range)}`
            )}
          </Section>
          <Section title={t('What the colors mean')}>
            {t(
              'One color always means tight or passive play, the other loose or aggressive; a number in between keeps the plain text color. Where the colors change is yours to set, under Customize → Color thresholds. On the Players and Statistics pages a number stays dim until there are enough hands to trust it; in the HUD it never does.',
            )}
          </Section>
        </div>
        <div className="flex justify-end">
          <Button variant="primary" onClick={onClose}>
            {t('Got it')}
          </Button>
        </div>
      </div>
    </Dialog>
  );
}
