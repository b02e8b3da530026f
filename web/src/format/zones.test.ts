import { describe, expect, it } from 'vitest';
import { computerZone, dayKey, effectiveZone, offsetLabel, playedAtInstant, startOfDay, zoneDisplayName, zoneOffset } from './zones';

describe('played-at times', () => {
  it.each([
    ['ET in summer, four hours behind', { local: '2026-07-01T12:00:00', zone: 'ET' }, '2026-07-01T16:00:00.000Z'],
    ['ET in winter, five hours behind', { local: '2026-01-15T12:00:00', zone: 'ET' }, '2026-01-15T17:00:00.000Z'],
    ['CET in summer', { local: '2026-07-01T12:00:00', zone: 'CET' }, '2026-07-01T10:00:00.000Z'],
    ['GMT', { local: '2026-07-01T12:00:00', zone: 'GMT' }, '2026-07-01T12:00:00.000Z'],
    ['an unknown zone name, taken as it is', { local: '2026-07-01T12:00:00', zone: 'XYZ' }, '2026-07-01T12:00:00.000Z'],
  ])('%s', (_, playedAt, iso) => {
    expect(new Date(playedAtInstant(playedAt)).toISOString()).toBe(iso);
  });

  it('agree with the runtime for every hour of a year in New York and Paris, outside the clock changes', () => {
    const check = (siteZone: string, zone: string) => {
      const wall = new Intl.DateTimeFormat('en-CA', {
        timeZone: zone,
        hourCycle: 'h23',
        year: 'numeric',
        month: '2-digit',
        day: '2-digit',
        hour: '2-digit',
        minute: '2-digit',
        second: '2-digit',
      });
      let wrong = 0;
      for (let ms = Date.UTC(2026, 0, 1); ms < Date.UTC(2027, 0, 1); ms += 3_600_000) {
        const p = Object.fromEntries(wall.formatToParts(ms).map((x) => [x.type, x.value]));
        const local = `${p.year}-${p.month}-${p.day}T${p.hour}:${p.minute}:${p.second}`;
        // A repeated wall time (the autumn change) has two instants; the runtime's own answer
        // for it is the earlier one only when it is the first.
        const back = playedAtInstant({ local, zone: siteZone });
        const repeated =
          zoneOffset(zone, ms - 3_600_000) !== zoneOffset(zone, ms) || zoneOffset(zone, ms + 3_600_000) !== zoneOffset(zone, ms);
        if (back !== ms && !repeated) wrong++;
      }
      return wrong;
    };
    expect(check('ET', 'America/New_York')).toBe(0);
    expect(check('CET', 'Europe/Paris')).toBe(0);
  }, 60_000);
});

describe('zones', () => {
  it.each([
    ['Asia/Kathmandu', 'UTC+5:45'],
    ['America/Sao_Paulo', 'UTC-3'],
    ['UTC', 'UTC'],
    ['Asia/Kolkata', 'UTC+5:30'],
    ['America/St_Johns', 'UTC-3:30'],
  ])('labels the offset of %s in January as %s', (zone, label) => {
    expect(offsetLabel(zoneOffset(zone, Date.UTC(2026, 0, 10)))).toBe(label);
  });

  it.each([
    ['America/Argentina/Buenos_Aires', 'Argentina / Buenos Aires (America)'],
    ['Europe/Isle_of_Man', 'Isle of Man (Europe)'],
    ['UTC', 'UTC'],
  ])('shows %s as %s', (name, shown) => {
    expect(zoneDisplayName(name)).toBe(shown);
  });

  it('counts a zone name the runtime refuses as none', () => {
    expect(effectiveZone('Mars/Olympus', 0)).toBe(computerZone(0));
    expect(effectiveZone('Europe/Warsaw')).toBe('Europe/Warsaw');
  });

  it('starts a day at the local midnight and keys instants by their local day', () => {
    expect(new Date(startOfDay('2026-03-08', 'America/New_York')).toISOString()).toBe('2026-03-08T05:00:00.000Z');
    expect(new Date(startOfDay('2026-03-09', 'America/New_York')).toISOString()).toBe('2026-03-09T04:00:00.000Z');
    expect(dayKey(Date.UTC(2026, 8, 20, 23, 30), 'Europe/Paris')).toBe('2026-09-21');
    expect(dayKey(Date.UTC(2026, 8, 20, 23, 30), null, 'America/New_York')).toBe('2026-09-20');
  });
});
