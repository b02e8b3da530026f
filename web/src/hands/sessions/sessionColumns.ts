// The optional columns of the sessions list by the list's width: Site from 46.5 rem, bb/100
// from 40.5, Time from 35.5 and Hands from 30.5.
export type SessionColumn = 'site' | 'bb100' | 'time' | 'hands';

const FROM_REM: readonly [SessionColumn, number][] = [
  ['site', 46.5],
  ['bb100', 40.5],
  ['time', 35.5],
  ['hands', 30.5],
];

export function sessionColumns(widthPx: number, remPx = 16): Set<SessionColumn> {
  return new Set(FROM_REM.filter(([, rem]) => widthPx >= rem * remPx).map(([column]) => column));
}
