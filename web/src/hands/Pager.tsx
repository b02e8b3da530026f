// The pager under a list: "{{first}}–{{last}} of {{total}} {{noun}}", and with more than one
// page, "Previous page", "Next page" and the page buttons with gaps where numbers are skipped.
import { ChevronLeft, ChevronRight } from 'lucide-react';
import { whole } from '../format/numbers';
import { usePageI18n, useT } from '../i18n';
import { numberLocale } from '../i18n/languages';
import { msg } from '../i18n/msg';
import { IconButton } from '../kit/Button';
import { lastPage, pageRows, pagerItems } from './paging';

// The noun after the total, in the form it takes after "of" and a number.
export const PAGER_NOUNS = {
  hands: msg('hands'),
  sessions: msg('sessions'),
  matchingHands: msg('matching hands'),
} as const;

export function Pager({
  page,
  size,
  total,
  noun,
  onPage,
}: {
  page: number;
  size: number;
  total: number;
  noun: keyof typeof PAGER_NOUNS;
  onPage: (page: number) => void;
}) {
  const t = useT();
  const i18n = usePageI18n();
  const locale = numberLocale(i18n.language);
  const { first, last } = pageRows(page, size, total);
  const pages = lastPage(total, size) + 1;
  return (
    <nav className="flex flex-wrap items-center justify-between gap-2 text-sm" aria-label={t('Pages')} data-pager>
      <span className="tabular-nums text-muted" data-pager-text>
        {t('{{first}}–{{last}} of {{total}} {{noun}}', {
          first: whole(first, locale),
          last: whole(last, locale),
          total: whole(total, locale),
          noun: t(PAGER_NOUNS[noun]),
        })}
      </span>
      {pages > 1 && (
        <div className="flex items-center gap-1">
          <IconButton
            label={t('Previous page')}
            icon={<ChevronLeft size={16} />}
            disabled={page === 0}
            className="disabled:opacity-40"
            onClick={() => onPage(page - 1)}
          />
          {pagerItems(page, pages).map((item, i) =>
            item === 'gap' ? (
              <span key={`gap${i}`} className="px-1 text-muted" aria-hidden>
                …
              </span>
            ) : (
              <button
                key={item}
                type="button"
                aria-current={item === page ? 'page' : undefined}
                onClick={() => onPage(item)}
                className={`h-8 min-w-8 rounded-md px-2 tabular-nums ${item === page ? 'bg-accent text-white' : 'text-muted hover:bg-raised hover:text-ink'}`}
                data-page-button={item}
              >
                {whole(item + 1, locale)}
              </button>
            ),
          )}
          <IconButton
            label={t('Next page')}
            icon={<ChevronRight size={16} />}
            disabled={page >= pages - 1}
            className="disabled:opacity-40"
            onClick={() => onPage(page + 1)}
          />
        </div>
      )}
    </nav>
  );
}
