// The simulator's page: the table area of the PokerStars proportions, the largest that fits
// the window, centred on black; in it the simulated table with the picture of the client's
// style, and the dressing over the PokerStars picture. Drawn again on every resize.
import { useEffect, useState } from 'react';
import { tableAreaInWindow, type Size } from '../hud/geometry';
import { SimTable } from '../table';
import { DESIGN_WIDTH } from './dressing';
import pokerstarsPicture from './pictures/pokerstars-6.svg';
import winamaxPicture from './pictures/winamax-6.svg';
import { pictureOf, readSimQuery, type SimPicture, type SimQuery } from './query';
import { SimDressing } from './SimDressing';

const PICTURE_FILES: Record<SimPicture, string> = { 'pokerstars-6': pokerstarsPicture, 'winamax-6': winamaxPicture };

export function SimPage({ query, window: inner }: { query: SimQuery; window: Size }) {
  const area = tableAreaInWindow(inner, 'pokerstars');
  const picture = pictureOf(query);
  return (
    <div data-sim-page="" style={{ position: 'fixed', inset: 0, overflow: 'hidden', background: '#000' }}>
      <div
        data-sim-area=""
        style={{ position: 'absolute', left: area.left, top: area.top, width: area.width, height: area.height, overflow: 'hidden' }}
      >
        <SimTable size={query.seats} picture={picture ? PICTURE_FILES[picture] : null} />
        {picture === 'pokerstars-6' && <SimDressing scale={area.width / DESIGN_WIDTH} />}
      </div>
    </div>
  );
}

const windowSize = (): Size => ({ width: window.innerWidth, height: window.innerHeight });

export function SimApp() {
  const [query] = useState(() => readSimQuery(window.location.search));
  const [size, setSize] = useState(windowSize);
  useEffect(() => {
    const resized = () => setSize(windowSize());
    window.addEventListener('resize', resized);
    return () => window.removeEventListener('resize', resized);
  }, []);
  return <SimPage query={query} window={size} />;
}
