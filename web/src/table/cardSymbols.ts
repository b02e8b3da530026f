// The vector symbols of our own card drawings: the ranks (stroked glyphs in a box 820 units
// high whose cap runs from 60 to 760), the four suits (in a 100 x 100 box) and the pictures of
// jack, queen and king (100 x 140, a line layer and a tint layer).

export interface RankGlyph {
  // The glyph's box width in units of its 820-unit height.
  width: number;
  // The ink's visual centre against the box's centre, in fractions of the box width (positive:
  // the ink leans right), so that the pip goes under what the eye sees as the rank's middle.
  shift: number;
  path: string;
}

export const RANK_BOX = 820;
export const RANK_CAP = 700;
export const RANK_STROKE = 100;

export const RANK_GLYPHS: Record<string, RankGlyph> = {
  A: { width: 560 / 820, shift: 0, path: 'M60 710L280 110L500 710M140 500H420' },
  K: { width: 560 / 820, shift: 0.02, path: 'M100 110V710M470 110L110 480M240 370L490 710' },
  Q: {
    width: 580 / 820,
    shift: 0.01,
    path: 'M290 110C135 110 80 250 80 410C80 570 135 710 290 710C445 710 500 570 500 410C500 250 445 110 290 110ZM340 560L520 740',
  },
  J: { width: 500 / 820, shift: 0.05, path: 'M190 110H450M380 110V560C380 660 330 710 240 710C160 710 100 670 80 590' },
  T: {
    width: 800 / 820,
    shift: -0.02,
    path: 'M70 210L200 110V710M540 110C400 110 350 250 350 410C350 570 400 710 540 710C680 710 730 570 730 410C730 250 680 110 540 110Z',
  },
  '9': {
    width: 540 / 820,
    shift: 0,
    path: 'M460 300C460 180 380 110 270 110C160 110 80 180 80 300C80 420 160 480 270 480C380 480 460 420 460 300V500C460 640 390 710 270 710C180 710 120 670 90 610',
  },
  '8': {
    width: 540 / 820,
    shift: 0,
    path: 'M270 385C170 385 110 330 110 250C110 165 180 110 270 110C360 110 430 165 430 250C430 330 370 385 270 385ZM270 385C160 385 90 450 90 545C90 645 170 710 270 710C370 710 450 645 450 545C450 450 380 385 270 385Z',
  },
  '7': { width: 540 / 820, shift: -0.04, path: 'M80 110H470L210 710' },
  '6': {
    width: 540 / 820,
    shift: 0,
    path: 'M440 170C400 130 340 110 280 110C150 110 80 240 80 420V510C80 640 160 710 270 710C380 710 460 640 460 520C460 400 380 330 270 330C180 330 110 380 80 460',
  },
  '5': {
    width: 540 / 820,
    shift: 0,
    path: 'M450 110H130L105 390C150 350 210 330 270 330C390 330 460 410 460 520C460 640 380 710 270 710C190 710 120 680 80 620',
  },
  '4': { width: 560 / 820, shift: 0.03, path: 'M390 710V110L70 530H500' },
  '3': {
    width: 540 / 820,
    shift: -0.01,
    path: 'M90 180C130 130 190 110 270 110C380 110 440 170 440 255C440 345 370 395 250 395C380 395 460 450 460 555C460 650 380 710 270 710C180 710 120 680 80 630',
  },
  '2': {
    width: 540 / 820,
    shift: 0,
    path: 'M90 240C100 160 170 110 270 110C380 110 450 175 450 270C450 360 390 420 300 490L90 710H470',
  },
};

export const SUIT_PATHS: Record<string, string> = {
  h: 'M50 92C22 68 4 50 4 30C4 14 16 4 29 4C39 4 46 10 50 19C54 10 61 4 71 4C84 4 96 14 96 30C96 50 78 68 50 92Z',
  d: 'M50 2C60 20 74 36 90 50C74 64 60 80 50 98C40 80 26 64 10 50C26 36 40 20 50 2Z',
  s: 'M50 3C36 24 6 38 6 60C6 75 18 84 30 84C37 84 43 81 47 76C46 86 41 92 32 97H68C59 92 54 86 53 76C57 81 63 84 70 84C82 84 94 75 94 60C94 38 64 24 50 3Z',
  c: 'M50 6A21 21 0 0 0 35 42A21 21 0 1 0 46 74C45 85 41 92 32 97H68C59 92 55 85 54 74A21 21 0 1 0 65 42A21 21 0 0 0 50 6Z',
};

// The face pictures: a bust of each figure, the line layer stroked in the suit's colour and the
// tint layer filled in it at the deck's tint strength.
export interface FacePicture {
  lines: string;
  tint: string;
}

export const FACE_PICTURES: Record<'J' | 'Q' | 'K', FacePicture> = {
  K: {
    // A crown of three points, a bearded head, a robe with a collar and a sceptre.
    lines:
      'M30 32L34 10L44 24L50 6L56 24L66 10L70 32Z M33 32H67 M36 32C34 46 36 58 42 64 M64 32C66 46 64 58 58 64 M42 64C44 74 56 74 58 64 M40 44H46 M54 44H60 M47 54H53 M38 58C42 70 58 70 62 58 M42 64L14 84V140 M58 64L86 84V140 M36 80L50 96L64 80 M50 96V140 M82 40V132 M76 40H88',
    tint: 'M30 32L34 10L44 24L50 6L56 24L66 10L70 32Z M14 84L42 64L50 96L58 64L86 84V140H14Z',
  },
  Q: {
    // A crown of rounded points, a head framed by long hair, a gown and a flower.
    lines:
      'M32 30L36 14L43 24L50 10L57 24L64 14L68 30Z M36 14A3 3 0 1 0 36.1 14 M50 10A3 3 0 1 0 50.1 10 M64 14A3 3 0 1 0 64.1 14 M34 30C30 50 28 66 22 80 M66 30C70 50 72 66 78 80 M38 32C36 48 40 60 50 64C60 60 64 48 62 32 M42 44H47 M53 44H58 M46 55C48 57 52 57 54 55 M50 64V74 M22 80C30 76 40 74 50 74C60 74 70 76 78 80L86 140 M22 80L14 140 M38 90C42 104 58 104 62 90 M30 112C24 108 24 100 30 98C36 100 36 108 30 112Z M30 112V132',
    tint: 'M32 30L36 14L43 24L50 10L57 24L64 14L68 30Z M22 80C30 76 40 74 50 74C60 74 70 76 78 80L86 140H14Z',
  },
  J: {
    // A soft cap with a feather, a young head, a doublet with buttons and a halberd.
    lines:
      'M30 30C30 16 40 10 52 10C64 10 72 18 72 30Z M72 22C82 14 90 10 96 6 M72 26C82 22 88 20 94 18 M36 30C36 48 40 60 50 64C60 60 64 48 64 30 M41 42H47 M53 42H59 M46 54H54 M50 64V72 M50 72C36 72 22 76 16 84V140 M50 72C64 72 78 76 84 84V140 M50 80V140 M46 88H54 M46 102H54 M46 116H54 M22 50V136 M16 50L22 40L28 50Z',
    tint: 'M30 30C30 16 40 10 52 10C64 10 72 18 72 30Z M50 72C36 72 22 76 16 84V140H84V84C78 76 64 72 50 72Z',
  },
};

// The back of a face-down card: a violet field with a lattice and an inner frame.
export const BACK = { field: '#3b2f7a', lattice: '#6c5bd4', frame: '#d9d3ff' };
