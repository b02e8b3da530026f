// The players list of the page: under the list key, the pages its drawn rows need are asked
// (`playersPage`, once per key; a failure is logged and may be asked again), answers of an
// older key dropped, and the list last shown drawn until the new key's first page comes.
import { useCallback, useEffect, useReducer } from 'react';
import { logFailure } from '../platform/logging';
import { queryLayer } from '../query/useAsk';
import type { ListPages, ShownList } from './listPages';
import { pageArgs, type PlayerQuery } from './playersQuery';
import { readPlayersPage } from './playerRecords';

export interface ListRequest {
  key: string;
  query: PlayerQuery;
  seats: number | null;
  version: number;
}

export function usePlayersList(pages: ListPages, request: ListRequest | null, wanted: readonly number[]) {
  const [, redraw] = useReducer((n: number) => n + 1, 0);

  const ask = useCallback(
    (numbers: readonly number[]) => {
      if (!request) return;
      pages.setKey(request.key);
      for (const page of pages.toAsk(numbers)) {
        queryLayer.fetch('playersPage', pageArgs(request.query, request.seats, page, pages.pageSize), request.version).then(
          (answer) => {
            const read = readPlayersPage(answer);
            if (read ? pages.received(request.key, page, read) : false) redraw();
          },
          (error) => {
            logFailure('Could not ask for playersPage', error);
            pages.failed(request.key, page);
          },
        );
      }
    },
    [pages, request],
  );

  const wantedText = wanted.join(',');
  useEffect(() => {
    ask(wantedText === '' ? [] : wantedText.split(',').map(Number));
  }, [ask, wantedText]);

  const shown: ShownList | null = pages.shown;
  return { shown, ask };
}
